#include "catalog/SignalProcessingModes.h"

#include "base/RegistryHelpers.h"
#include "base/Table.h"
#include "base/Text.h"
#include "catalog/KeyPaths.h"

namespace
{

struct Mode
{
    uint32_t bit;
    const char* name;
    const char* guidText;
};

constexpr Mode SignalProcessingModes[] = {
    {MODE_DEFAULT, "DEFAULT", "{C18E2F7E-933D-4965-B7D1-1EEF228D2AF3}"},
    {MODE_RAW, "RAW", "{9E90EA20-B493-4FD1-A1A8-7E1361A956CF}"},
    {MODE_COMMUNICATION, "COMMUNICATION", "{98951333-B9CD-48B1-A0A3-FF40682D73F7}"},
    {MODE_SPEECH, "SPEECH", "{FC1CFC9B-B9D6-4CFA-B5E0-4BB2166878B2}"},
    {MODE_NOTIFICATION, "NOTIFICATION", "{9CF2A70B-F377-403B-BD6B-360863E0355C}"},
    {MODE_MEDIA, "MEDIA", "{4780004E-7133-41D8-8C74-660DADD2C0EE}"},
    {MODE_MOVIE, "MOVIE", "{B26FEB0D-EC94-477C-9494-D1AB8E753F6E}"},
};

const Mode* FindByText(const char* Mode::*column, const char* text)
{
    return FindRow(SignalProcessingModes,
                   [&](const Mode& mode) { return EqualsNoCase(mode.*column, TextOrEmpty(text)); });
}

const Mode* FindByGUID(const GUID& guid)
{
    const unsigned char* tail = guid.Data4;
    const std::string text = Format("{%08lX-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}", guid.Data1, guid.Data2,
                                    guid.Data3, tail[0], tail[1], tail[2], tail[3], tail[4], tail[5], tail[6], tail[7]);
    return FindByText(&Mode::guidText, text.c_str());
}

const char* NameOf(const Mode* mode)
{
    return mode ? mode->name : nullptr;
}

std::optional<uint32_t> BitOf(const Mode* mode)
{
    return mode ? std::optional(mode->bit) : std::nullopt;
}

std::vector<std::string> ListTexts(const char* Mode::*column, uint32_t bits)
{
    std::vector<std::string> texts;
    for (const Mode& mode : SignalProcessingModes)
    {
        if (bits & mode.bit)
            texts.emplace_back(mode.*column);
    }
    return texts;
}

std::optional<std::string> SettingName(uint32_t bit, bool render)
{
    const char* mode = GetModeNameByBit(bit);
    if (!mode)
        return std::nullopt;
    return Format("SoundMode_%s_%s", mode, render ? "Render" : "Capture");
}

} // namespace

uint32_t GetModeCount()
{
    return std::size(SignalProcessingModes);
}

const char* GetModeNameByIndex(int index)
{
    return static_cast<uint32_t>(index) < GetModeCount() ? SignalProcessingModes[index].name : nullptr;
}

const char* GetModeNameByBit(uint32_t bit)
{
    return NameOf(FindRow(SignalProcessingModes, &Mode::bit, bit));
}

const char* GetModeNameByGUID(const GUID& guid)
{
    return NameOf(FindByGUID(guid));
}

std::optional<uint32_t> GetModeIndexByName(const char* name)
{
    const Mode* mode = FindByText(&Mode::name, name);
    return mode ? std::optional(static_cast<uint32_t>(mode - SignalProcessingModes)) : std::nullopt;
}

std::optional<uint32_t> GetModeBitByName(const char* name)
{
    return BitOf(FindByText(&Mode::name, name));
}

bool IsDefaultMode(const char* name)
{
    return GetModeBitByName(name) == MODE_DEFAULT;
}

bool IsRawMode(const char* name)
{
    return GetModeBitByName(name) == MODE_RAW;
}

std::optional<uint32_t> GetModeBitByGUID(const GUID& guid)
{
    return BitOf(FindByGUID(guid));
}

uint32_t GetModeBitByGUIDString(const char* text)
{
    return BitOf(FindByText(&Mode::guidText, text)).value_or(0);
}

uint32_t ModeBitsFromGUIDStrings(std::span<const std::string> texts)
{
    uint32_t bits = 0;
    for (const std::string& text : texts)
        bits |= GetModeBitByGUIDString(text.c_str());
    return bits;
}

std::vector<std::string> GetModeGUIDStrings(uint32_t bits)
{
    return ListTexts(&Mode::guidText, bits);
}

std::vector<std::string> GetModeNames(uint32_t bits)
{
    return ListTexts(&Mode::name, bits);
}

std::optional<uint32_t> ReadSoundModeSetting(uint32_t bit, bool render)
{
    const std::optional<std::string> name = SettingName(bit, render);
    return name ? RegKey::Open(HKEY_LOCAL_MACHINE, MainGeneralKeyPath, KEY_READ).ReadDword(name->c_str())
                : std::nullopt;
}

bool WriteSoundModeSetting(uint32_t bit, bool render, uint32_t value)
{
    const std::optional<std::string> name = SettingName(bit, render);
    return name && RegSetDWORDValue(MainGeneralKeyPath, name->c_str(), value);
}
