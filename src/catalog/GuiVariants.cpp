#include "catalog/GuiVariants.h"

#include "base/Table.h"
#include "base/Text.h"

namespace
{

constexpr uint32_t LowestHighDpi = 120;

template <typename Id>
struct NamedId
{
    Id id;
    const char* name;
};

constexpr NamedId<EOemId> OemNameTable[] = {
    {EOemId::Harrun, "Harrun"},
    {EOemId::Mirrel, "Mirrel"},
    {EOemId::Brask, "Brask"},
    {EOemId::Ezo, "EZO"},
    {EOemId::Orvik, "ORVIK"},
    {EOemId::Cymel, "Cymel"},
    {EOemId::KorvaAudio, "Korva Audio"},
    {EOemId::Noravel, "Noravel"},
    {EOemId::Jessat, "Jessat"},
    {EOemId::Rnq, "RNQ"},
};

constexpr NamedId<ECodecVendorId> CodecVendorNameTable[] = {
    {ECodecVendorId::Gemmit, "Gemmit"},
    {ECodecVendorId::Sarvo, "Sarvo"},
    {ECodecVendorId::Yrl, "YRL"},
    {ECodecVendorId::PallonLogic, "Pallon Logic"},
    {ECodecVendorId::Zef, "ZEF"},
    {ECodecVendorId::Teskel, "Teskel"},
    {ECodecVendorId::TuningGui, "Tuning GUI"},
};

constexpr NamedId<EUltoProduct> ProductNameTable[] = {
    {EUltoProduct::UltoAudio, "UltoAudio"},
    {EUltoProduct::UltoVolumeSD, "UltoVolumeSD"},
    {EUltoProduct::UltoAudioLE, "UltoAudioLE"},
    {EUltoProduct::UltoVoicePro, "UltoVoicePro"},
    {EUltoProduct::UltoAudioLumo, "UltoAudioLumo"},
    {EUltoProduct::UltoSpeech, "UltoSpeech"},
    {EUltoProduct::UltoAudioMeters, "UltoAudioMeters"},
};

struct Series
{
    EOemId oem;
    uint32_t index;
    const char* name;
};

constexpr Series SeriesTable[] = {
    {EOemId::Brask, 0, "GKTW / Biz"},           {EOemId::Brask, 1, "White UltoAudio 3"},
    {EOemId::Brask, 2, "White UltoAudio 4"},    {EOemId::Brask, 3, "White UltoAudio 4.1"},
    {EOemId::Brask, 4, "White UltoAudioPro"},   {EOemId::Brask, 5, "White UltoVoicePro 1"},
    {EOemId::Brask, 6, "White UltoVoicePro 2"}, {EOemId::Brask, 7, "White UltoVolumePro"},
    {EOemId::Brask, 8, "White UltoVoicePro 3"}, {EOemId::Ezo, 0, "UltoAudio 3.0"},
    {EOemId::Ezo, 1, "UltoAudio 4.0"},          {EOemId::Ezo, 2, "UltoVolume SD"},
    {EOemId::Orvik, 0, "P-Line, Layer 3"},      {EOemId::Orvik, 1, "All In One, Layer 2"},
    {EOemId::Orvik, 2, "Value, Layer 1"},       {EOemId::Orvik, 3, "R-Line, Layer 1"},
    {EOemId::Orvik, 4, "R-Line, Layer 2"},      {EOemId::Cymel, 0, "Pelm 3"},
    {EOemId::Jessat, 0, "Mainstream"},          {EOemId::Jessat, 1, "Premium"},
};

template <typename Id, size_t Count>
const char* FindNameById(const NamedId<Id> (&table)[Count], Id id)
{
    const NamedId<Id>* row = FindRow(table, &NamedId<Id>::id, id);
    return row ? row->name : "";
}

std::optional<std::string> UnlessEmpty(std::string name)
{
    return name.empty() ? std::nullopt : std::optional(std::move(name));
}

} // namespace

const GuiVariantInfo* LookupGuiVariant(std::string_view subType)
{
    return FindRow(GuiVariantTable, &GuiVariantInfo::szSubType, subType);
}

int GetGuiVariantCount()
{
    return static_cast<int>(GuiVariantTable.size());
}

const GuiVariantInfo* GetGuiVariantByIndex(int index)
{
    return index >= 0 && index < GetGuiVariantCount() ? &GuiVariantTable[index] : nullptr;
}

bool GuiVariantHasFlag(const GuiVariantInfo& variant, uint32_t mask)
{
    return variant.nFlags & mask;
}

uint32_t GetGuiVariantDllCount(const GuiVariantInfo& variant)
{
    return static_cast<uint32_t>(variant.dllEntries.size());
}

const PluginDllEntry* GetGuiVariantDllEntry(const GuiVariantInfo& variant, uint32_t index)
{
    return index < variant.dllEntries.size() ? &variant.dllEntries[index] : nullptr;
}

WindowSize GetGuiVariantWindowSize(const GuiVariantInfo& variant, uint32_t dpi)
{
    if (dpi < LowestHighDpi)
        return {variant.nWidthLowDpi, variant.nHeightLowDpi};
    return {variant.nWidthHighDpi, variant.nHeightHighDpi};
}

std::optional<std::string> GetGuiVariantProductName(const GuiVariantInfo& variant)
{
    const std::optional<std::string> name = UnlessEmpty(GetProductName(variant.eProduct));
    return name && variant.Has(VariantFlag::MetersPanel) ? GetProductName(EUltoProduct::UltoAudioMeters) : name;
}

std::optional<std::string> GetProductNameByType(const GuiVariantInfo& variant)
{
    if (variant.eProduct == EUltoProduct::UltoAudioEQ)
        return "UltoAudioEQ";
    if (variant.eProduct == EUltoProduct::UltoVolumeSD &&
        (EqualsNoCase(variant.szSubType, "YB35") || EqualsNoCase(variant.szSubType, "YB83")))
        return "UltoVolumePro";
    return UnlessEmpty(GetProductName(variant.eProduct));
}

std::optional<std::string> FormatOemCodecName(EOemId oem, ECodecVendorId codecVendor)
{
    std::string name = GetOemName(oem);
    if (const std::string vendor = GetCodecVendorName(codecVendor); !vendor.empty())
        name += " - " + vendor;
    return UnlessEmpty(name);
}

const char* GetOemName(EOemId oem)
{
    return FindNameById(OemNameTable, oem);
}

const char* GetCodecVendorName(ECodecVendorId codecVendor)
{
    return FindNameById(CodecVendorNameTable, codecVendor);
}

const char* GetProductName(EUltoProduct product)
{
    return FindNameById(ProductNameTable, product);
}

const char* GetGuiVariantSeriesName(EOemId oem, uint32_t series)
{
    const Series* row = FindRow(SeriesTable, [&](const Series& row) { return row.oem == oem && row.index == series; });
    return row ? row->name : "";
}
