#pragma once

#include "catalog/GuiVariants.h"
#include "catalog/Options.h"
#include "framework/values/FourCC.h"
#include "plugin/launcher/GuiType.h"

constexpr bool IsUltoAudioVariant(const GuiVariantInfo& variant)
{
    return variant.eProduct == EUltoProduct::UltoAudio;
}

constexpr bool IsUltoVolumeSDVariant(const GuiVariantInfo& variant)
{
    return variant.eProduct == EUltoProduct::UltoVolumeSD;
}

/// What an instance of the plug-in is for the whole of its life: the variant that the host asked for, and what the
/// registry said about this machine and its user at the time.
class CEdition
{
public:
    explicit CEdition(KCFourCC subType);

    /// Null for an unknown sub-type, which has none of the flags.
    const GuiVariantInfo* GetVariant() const { return m_variant; }
    bool Has(VariantFlag flag) const { return m_variant && m_variant->Has(flag); }
    bool IsForOem(EOemId oem) const;

    /// Only the full edition has ten bands and factory presets, and carries changes to the processor.
    bool IsFull() const { return IsForOem(EOemId::Orvik) && IsUltoAudioVariant(*m_variant); }
    bool IsAdvancedLayout() const;
    /// One of the compact layouts.
    bool IsBasicLayout() const;

    bool HasOption(UltoAudioOptionBits option) const { return (m_options & option) != 0; }
    ECodecVendorId GetCodecVendor() const { return m_guiType.CodecVendor(); }
    bool IsGameSeries() const { return m_guiType.IsGameSeries(); }
    /// The user's choice for the panel; 0 when there is none.
    uint32_t GetLanguage() const { return m_language; }

private:
    std::string m_subType;
    const GuiVariantInfo* m_variant;
    GuiTypeInfo m_guiType;
    uint32_t m_options;
    uint32_t m_language;
};
