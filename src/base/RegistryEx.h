#pragma once

#include "base/RegKey.h"

#include <span>

/// Typed values in the subkeys of one product's key, "Software\<product path>[\<sub-path 1>][\<sub-path 2>]".
///
/// Each operation opens what it needs and closes it again. Missing keys are created, with the product's shared
/// security, by reads too. Without a product path, or with a path too long for 272 characters, everything fails.
class CRegistryEx
{
public:
    static constexpr REGSAM DefaultAccess = KEY_READ | KEY_WRITE;
    static constexpr REGSAM ProductAccess = DefaultAccess & ~KEY_ENUMERATE_SUB_KEYS;

    /// Without a root or a product path.
    CRegistryEx();
    virtual ~CRegistryEx() = default;

    /// On UltoAudio's own key in HKEY_LOCAL_MACHINE.
    static CRegistryEx ForProduct();

    /// Forgets the root and all paths. False when the security for new keys could not be built.
    bool Init(REGSAM access);
    void SetProductPath(HKEY root, std::string path);
    /// Takes the path from a string resource of the process's main module.
    void SetProductPathFromResource(HKEY root, UINT stringId);
    void SetSubPaths(std::string first, std::string second = {});
    void ClearSubPaths();

    RegKey OpenBaseKey() const;
    RegKey OpenSubKey(const std::string& name) const;

    bool SetDWORD(const std::string& subKey, const char* name, uint32_t value) const;
    std::optional<uint32_t> GetDWORD(const std::string& subKey, const char* name) const;
    bool SetDouble(const std::string& subKey, const char* name, double value) const;
    std::optional<double> GetDouble(const std::string& subKey, const char* name) const;
    bool SetBinary(const std::string& subKey, const char* name, ByteView data) const;
    std::optional<Bytes> GetBinary(const std::string& subKey, const char* name) const;

    /// A null text deletes the value; a null name deletes the subkey.
    bool SetString(const std::string& subKey, const char* name, const char* text) const;
    /// Never fails: where the value is missing or does not fit, the buffer gets what fits of the default.
    void GetString(const std::string& subKey, const char* name, const char* defaultText, std::span<char> buffer) const;
    bool SetStdString(const std::string& subKey, const char* name, const std::string& text) const;
    std::optional<std::string> GetStdString(const std::string& subKey, const char* name) const;

    /// The product's option bits.
    std::optional<uint32_t> GetOptions() const;

private:
    std::string m_productPath;
    std::string m_subPaths[2];
    HKEY m_root = nullptr;
    SECURITY_ATTRIBUTES* m_security = nullptr;
    REGSAM m_access = 0;
};
