#include "base/RegKey.h"

#include "base/Text.h"

namespace
{

template <typename Number>
std::optional<Number> ReadNumber(HKEY key, const char* name)
{
    Number number{};
    DWORD size = sizeof number;
    if (!key ||
        RegQueryValueExA(key, name, nullptr, nullptr, reinterpret_cast<BYTE*>(&number), &size) != ERROR_SUCCESS ||
        size != sizeof number)
        return std::nullopt;
    return number;
}

template <typename ReadName>
std::vector<std::string> ListNames(ReadName readName)
{
    std::vector<std::string> names;
    for (DWORD index = 0;; ++index)
    {
        char name[MAX_PATH];
        DWORD length = sizeof name;
        const LSTATUS status = readName(index, name, &length);
        if (status == ERROR_SUCCESS)
            names.emplace_back(name, length);
        // A long name is the one failure that concerns an entry. Any other concerns the key, and would repeat for ever.
        else if (status != ERROR_MORE_DATA)
            return names;
    }
}

} // namespace

RegKey RegKey::Open(HKEY parent, const std::string& path, REGSAM access)
{
    HKEY key = nullptr;
    const LSTATUS status = parent ? RegOpenKeyExA(parent, path.c_str(), 0, access, &key) : ERROR_INVALID_HANDLE;
    return {key, status};
}

RegKey RegKey::Create(HKEY parent, const std::string& path, REGSAM access, SECURITY_ATTRIBUTES* security)
{
    HKEY key = nullptr;
    const LSTATUS status = parent ? RegCreateKeyExA(parent, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, access,
                                                    security, &key, nullptr)
                                  : ERROR_INVALID_HANDLE;
    return {key, status};
}

RegKey RegKey::OpenCurrentUser(REGSAM access)
{
    HKEY key = nullptr;
    const LSTATUS status = RegOpenCurrentUser(access, &key);
    return {key, status};
}

std::optional<uint32_t> RegKey::ReadDword(const char* name) const
{
    return ReadNumber<uint32_t>(Get(), name);
}

std::optional<double> RegKey::ReadDouble(const char* name) const
{
    return ReadNumber<double>(Get(), name);
}

std::optional<Bytes> RegKey::ReadBytes(const char* name) const
{
    Bytes data;
    if (Read(name, data) != ERROR_SUCCESS)
        return std::nullopt;
    return data;
}

std::optional<std::string> RegKey::ReadString(const char* name) const
{
    const std::optional<Bytes> data = ReadBytes(name);
    if (!data)
        return std::nullopt;
    return std::string(UpToTerminator(AsText(*data)));
}

std::vector<std::string> RegKey::ReadStringList(const char* name) const
{
    const Bytes data = ReadBytes(name).value_or(Bytes{});
    std::vector<std::string> list;
    for (size_t start = 0; start < data.size() && data[start] != 0; start += list.back().size() + 1)
        list.emplace_back(UpToTerminator(AsText(data).substr(start)));
    return list;
}

LSTATUS RegKey::Read(const char* name, Bytes& data, DWORD* type) const
{
    // Most values fit the first guess, which saves asking for the size. A writer may grow the value between two tries.
    DWORD size = 256;
    LSTATUS status = m_key ? ERROR_MORE_DATA : ERROR_INVALID_HANDLE;
    while (status == ERROR_MORE_DATA)
    {
        data.resize(size);
        status = RegQueryValueExA(Get(), name, nullptr, type, data.data(), &size);
    }
    data.resize(status == ERROR_SUCCESS ? size : 0);
    return status;
}

bool RegKey::WriteDword(const char* name, uint32_t value) const
{
    return Write(name, REG_DWORD, BytesOf(value)) == ERROR_SUCCESS;
}

bool RegKey::WriteDouble(const char* name, double value) const
{
    return WriteBytes(name, BytesOf(value));
}

bool RegKey::WriteBytes(const char* name, ByteView data) const
{
    return Write(name, REG_BINARY, data) == ERROR_SUCCESS;
}

bool RegKey::WriteString(const char* name, const std::string& text) const
{
    return Write(name, REG_SZ, ViewBytes(text.c_str(), text.size() + 1)) == ERROR_SUCCESS;
}

LSTATUS RegKey::Write(const char* name, DWORD type, ByteView data) const
{
    if (!m_key)
        return ERROR_INVALID_HANDLE;
    return RegSetValueExA(Get(), name, 0, type, data.data(), static_cast<DWORD>(data.size()));
}

bool RegKey::DeleteValue(const char* name) const
{
    return m_key && RegDeleteValueA(Get(), name) == ERROR_SUCCESS;
}

std::vector<std::string> RegKey::SubKeyNames() const
{
    return ListNames([this](DWORD index, char* name, DWORD* length) {
        return RegEnumKeyExA(Get(), index, name, length, nullptr, nullptr, nullptr, nullptr);
    });
}

std::vector<std::string> RegKey::ValueNames() const
{
    return ListNames([this](DWORD index, char* name, DWORD* length) {
        return RegEnumValueA(Get(), index, name, length, nullptr, nullptr, nullptr, nullptr);
    });
}
