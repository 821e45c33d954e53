#pragma once

#include "base/Bytes.h"
#include "base/Handles.h"

#include <optional>
#include <string>
#include <vector>

/// An open registry key that closes itself. A key that failed to open is false; it reads as empty and refuses writes,
/// so that a caller with a default need not test it.
///
/// Reads go by a value's size, not by its type. No read depends on a stored terminator.
class RegKey
{
public:
    RegKey() = default;

    static RegKey Open(HKEY parent, const std::string& path, REGSAM access);
    /// Opens the key, creating it and the keys on its path when they are missing.
    static RegKey Create(HKEY parent, const std::string& path, REGSAM access, SECURITY_ATTRIBUTES* security = nullptr);
    /// The hive of the user that the calling thread acts for.
    static RegKey OpenCurrentUser(REGSAM access);

    explicit operator bool() const { return m_key != nullptr; }
    HKEY Get() const { return m_key.get(); }
    /// The Win32 result of opening the key.
    LSTATUS Status() const { return m_status; }

    /// A value of another size than the number's counts as absent.
    std::optional<uint32_t> ReadDword(const char* name) const;
    std::optional<double> ReadDouble(const char* name) const;
    std::optional<Bytes> ReadBytes(const char* name) const;
    /// The text before the first NUL.
    std::optional<std::string> ReadString(const char* name) const;
    /// The strings before the first empty one.
    std::vector<std::string> ReadStringList(const char* name) const;
    /// Reads a whole value; `data` is empty after a failure.
    LSTATUS Read(const char* name, Bytes& data, DWORD* type = nullptr) const;

    bool WriteDword(const char* name, uint32_t value) const;
    /// Stored as eight bytes of REG_BINARY.
    bool WriteDouble(const char* name, double value) const;
    bool WriteBytes(const char* name, ByteView data) const;
    bool WriteString(const char* name, const std::string& text) const;
    LSTATUS Write(const char* name, DWORD type, ByteView data) const;

    bool DeleteValue(const char* name) const;

    /// Names of 260 characters or more are passed over. The key needs KEY_ENUMERATE_SUB_KEYS to list its subkeys.
    std::vector<std::string> SubKeyNames() const;
    std::vector<std::string> ValueNames() const;

private:
    RegKey(HKEY key, LSTATUS status) : m_key(status == ERROR_SUCCESS ? key : nullptr), m_status(status) {}

    UniqueHandle<HKEY, RegCloseKey> m_key;
    LSTATUS m_status = ERROR_INVALID_HANDLE;
};

/// Whether a path leads below its parent. An empty one, or one of backslashes only, addresses the parent itself.
inline bool NamesSubKey(std::string_view path)
{
    return path.find_first_not_of('\\') != std::string_view::npos;
}
