#include "base/RegistryHelpers.h"
#include "catalog/KeyPaths.h"
#include "presets/PresetSet.h"
#include "presets/transports/ApoIndex.h"

namespace
{

constexpr const char* RegistryError = "Failed to read from registry";

std::vector<std::string> ListSuffixes(const std::string& keyPath)
{
    std::vector<std::string> suffixes;
    for (const std::string& name : RegEnumValueNames(RegKey::Open(HKEY_LOCAL_MACHINE, keyPath, KEY_READ)))
    {
        if (name.starts_with(DefaultPresetValue))
            suffixes.push_back(name.substr(DefaultPresetValue.size()));
    }
    return suffixes;
}

std::optional<Bytes> ReadValue(const std::string& keyPath, std::string_view suffix)
{
    const std::string name = std::string(DefaultPresetValue).append(suffix);
    Bytes data;
    if (RegGetBinaryValue(keyPath, name.c_str(), data) != ERROR_SUCCESS)
        return std::nullopt;
    return data;
}

} // namespace

bool CUltoAudioPresetSet::LoadRegistryKey(const std::string& keyPath)
{
    bool anyLoaded = false;
    bool anyCorrupt = false;
    for (const std::string& suffix : ListSuffixes(keyPath))
    {
        const auto data = ReadValue(keyPath, suffix);
        if (!data)
            continue;

        CUltoAudioPresetSet part;
        if (!part.Parse(*data, {}))
        {
            anyCorrupt = true;
            continue;
        }
        if (!anyLoaded)
            Clear();
        anyLoaded = true;
        AppendCopies(part);
        CopyDescription(part);
    }
    return anyCorrupt ? Fail(RegistryError) : anyLoaded;
}

bool CUltoAudioPresetSet::LoadDefaultPresetValue(const std::string& keyPath, std::string_view suffix)
{
    const auto data = ReadValue(keyPath, suffix);
    if (!data)
        return false;
    Clear();
    return Parse(*data, {}) || Fail(RegistryError);
}

bool CUltoAudioPresetSet::LoadDefaultPresets(uint32_t index)
{
    const auto keyPath = GetDefaultPresetsKeyOfApoIndex(index);
    return keyPath && LoadRegistryKey(*keyPath);
}

bool CUltoAudioPresetSet::LoadDefaultPresetValueOfIndex(uint32_t index, std::string_view suffix)
{
    const auto keyPath = GetDefaultPresetsKeyOfApoIndex(index);
    return keyPath && LoadDefaultPresetValue(*keyPath, suffix);
}

std::optional<std::vector<std::string>> CUltoAudioPresetSet::ListDefaultPresetSuffixes(EAPOType type)
{
    const auto keyPath = GetDefaultPresetsKeyPath(type, 0);
    if (!keyPath)
        return std::nullopt;
    return ListSuffixes(*keyPath);
}
