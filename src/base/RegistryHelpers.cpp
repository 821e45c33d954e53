#include "base/RegistryHelpers.h"

#include "base/Text.h"

namespace
{

constexpr REGSAM WriteAccess = KEY_READ | KEY_SET_VALUE | KEY_CREATE_SUB_KEY;

RegKey OpenForReading(const std::string& path)
{
    return RegKey::Open(HKEY_LOCAL_MACHINE, path, KEY_READ);
}

RegKey OpenForWriting(const std::string& path)
{
    return RegKey::Create(HKEY_LOCAL_MACHINE, path, WriteAccess);
}

bool DeleteKey(const std::string& path)
{
    return NamesSubKey(path) && RegDeleteKeyA(HKEY_LOCAL_MACHINE, path.c_str()) == ERROR_SUCCESS;
}

} // namespace

bool RegSetStringValue(const std::string& path, const char* name, const char* text)
{
    if (!name)
        return DeleteKey(path);
    return text ? OpenForWriting(path).WriteString(name, text) : OpenForWriting(path).DeleteValue(name);
}

std::string RegGetStringValue(HKEY root, const std::string& path, const char* name, std::string_view defaultText)
{
    const Bytes data = RegKey::Open(root, path, KEY_READ).ReadBytes(name).value_or(Bytes{});
    return std::string(data.empty() ? defaultText : UpToTerminator(AsText(data)));
}

bool RegSetDWORDValue(const std::string& path, const char* name, uint32_t value)
{
    return name ? OpenForWriting(path).WriteDword(name, value) : DeleteKey(path);
}

uint32_t RegGetDWORDValue(const std::string& path, const char* name, uint32_t defaultValue)
{
    return OpenForReading(path).ReadDword(name).value_or(defaultValue);
}

LSTATUS RegQueryValueRaw(HKEY root, const std::string& path, const char* name, std::span<uint8_t> buffer,
                         uint32_t* sizeRead, REGSAM extraAccess)
{
    const RegKey key = RegKey::Open(root, path, KEY_READ | extraAccess);
    if (!key)
        return key.Status();

    if (!buffer.empty())
        buffer.front() = 0;
    DWORD size = static_cast<DWORD>(buffer.size());
    const LSTATUS status = RegQueryValueExA(key.Get(), name, nullptr, nullptr, buffer.data(), &size);
    if (sizeRead)
        *sizeRead = status == ERROR_SUCCESS || status == ERROR_MORE_DATA ? size : 0;
    return status;
}

LSTATUS RegGetBinaryValue(const std::string& path, const char* name, Bytes& data)
{
    const RegKey key = OpenForReading(path);
    return key ? key.Read(name, data) : key.Status();
}

LSTATUS RegSetStringListValue(const std::string& path, const char* name, std::span<const std::string> list)
{
    const RegKey key = OpenForWriting(path);
    if (!key)
        return E_FAIL;

    std::string joined;
    for (const std::string& text : list)
        joined += text + '\0';
    return key.Write(name, REG_MULTI_SZ, AsBytes(joined + '\0'));
}

std::vector<std::string> RegGetStringListValue(const std::string& path, const char* name)
{
    return OpenForReading(path).ReadStringList(name);
}

std::vector<std::string> RegEnumSubKeyNames(RegKey key)
{
    return key.SubKeyNames();
}

std::vector<std::string> RegEnumValueNames(RegKey key)
{
    return key.ValueNames();
}

LSTATUS RegDeleteKeyTree(HKEY root, const std::string& path, REGSAM extraAccess)
{
    if (!NamesSubKey(path))
        return ERROR_INVALID_PARAMETER;

    const RegKey key = RegKey::Open(root, path, WriteAccess | DELETE | extraAccess);
    if (!key)
        return key.Status() == ERROR_FILE_NOT_FOUND ? ERROR_SUCCESS : key.Status();
    if (const LSTATUS status = RegDeleteTreeA(key.Get(), nullptr); status != ERROR_SUCCESS)
        return status;
    return RegDeleteKeyExA(root, path.c_str(), extraAccess & KEY_WOW64_RES, 0);
}

bool RegValueExists(const std::string& path, const char* name)
{
    const RegKey key = OpenForReading(path);
    return key && RegQueryValueExA(key.Get(), name, nullptr, nullptr, nullptr, nullptr) != ERROR_FILE_NOT_FOUND;
}

std::string RegGetStringValueA(HKEY key, const char* name)
{
    uint8_t buffer[MAX_PATH];
    DWORD size = sizeof buffer;
    if (RegQueryValueExA(key, name, nullptr, nullptr, buffer, &size) != ERROR_SUCCESS)
        return {};
    return std::string(UpToTerminator(AsText({buffer, size})));
}

LSTATUS RegSetStringValueA(HKEY key, const char* name, const std::string& text)
{
    return RegSetValueExA(key, name, 0, REG_SZ, AsBytes(text).data(), static_cast<DWORD>(text.size() + 1));
}
