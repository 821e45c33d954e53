/*
 * Checks a whole render preset set against one of several profiles for major versions 3 and 4 and
 * returns the failures as text. Each profile starts with the product type and major version and
 * goes on to the rules on addresses, names, defaults and parameters that it needs.
 * CheckUltoAudio3Named works from a table of five named addresses, the other two version 3
 * profiles go through CheckOutputModes, and both version 4 profiles share CheckVersion4. The order
 * of the calls is the order of the lines in the report.
 */
#include "catalog/ParamIds.h"
#include "presets/checker/RenderRules.h"

namespace
{

/// The presets of a set that has sound modes for its internal speakers only.
struct NamedPreset
{
    int32_t output;
    int32_t sound;
    const char* name;
};

// The loops below unpack these entries by position, so the order of the fields matters.
// CheckNamedAddresses runs its rule at these five addresses and no others.
constexpr NamedPreset NamedPresets[] = {
    {OUTPUT_INTERNAL_SPEAKERS, 0, "Movie"},
    {OUTPUT_INTERNAL_SPEAKERS, 1, "Music"},
    {OUTPUT_INTERNAL_SPEAKERS, 2, "Web"},
    {OUTPUT_HEADPHONES_SMALL, 0, "Headphones"},
    {OUTPUT_EXTERNAL_SPEAKERS_SMALL, 0, "External Speakers"},
};

void CheckRenderProduct(std::string& report, const CUltoAudioPresetSet& set, uint8_t major,
                        const std::string& versionLine)
{
    CheckRule(report, set.m_nProductType == PRODUCT_TYPE_RENDER, "Product Type should be \"UltoAudio\"");
    CheckRule(report, set.m_nMajor == major, versionLine);
}

void CheckNamedPresetsExist(std::string& report, const CUltoAudioPresetSet& set)
{
    for (const auto& [output, sound, name] : NamedPresets)
        CheckRule(report, set.Find(output, sound) != nullptr, "[%d, %d] %s preset does not exists", output, sound,
                  name);
}

void CheckNamesAndDefaults(std::string& report, const CUltoAudioPresetSet& set)
{
    int internalDefaults = 0;
    for (const auto& [output, sound, name] : NamedPresets)
    {
        const CUltoAudioPreset* base = set.Find(output, sound);
        // CheckNamedPresetsExist already has a line for an absent preset, and there is no name or
        // flag to read from it.
        if (!base)
            continue;
        CheckName(report, *base, name);
        // The three internal speaker presets share one default, so their flags are added up and
        // judged after the loop: 1 passes, while 0, 2 and 3 fail. The other output modes have a
        // single sound mode here, which therefore has to be the default.
        if (output == OUTPUT_INTERNAL_SPEAKERS)
            internalDefaults += base->IsDefault();
        else
            CheckRule(report, base->IsDefault(), "[%d, %d] %s preset must be set as default", output, sound, name);
    }
    CheckRule(report, internalDefaults > 0, "[0, x] Default flag was not defined to any of the sound modes");
    CheckRule(report, internalDefaults < 2, "[0, x] Default flag was defined to more than one preset");
}

void CheckNamedAddresses(std::string& report, const CUltoAudioPresetSet& set, AddressRule& rule)
{
    for (const NamedPreset& preset : NamedPresets)
        rule(report, set, preset.output, preset.sound);
}

void CheckThreeSubPresetsExist(std::string& report, const CUltoAudioPresetSet& set, int32_t output, int32_t sound)
{
    // These positions are masks 1, 2 and 4, the ones that CheckMidnightSubPresets reads. That rule
    // passes over absent sub-presets, so this one has to report them.
    for (const int32_t position : {0, 1, 2})
        CheckSubPresetExists(report, set, output, sound, position);
}

void CheckSoundModesAgree(std::string& report, const CUltoAudioPresetSet& set, int32_t first, int32_t second)
{
    for (int32_t output = 0; output < RenderOutputModeCount; ++output)
    {
        // Masks, not bit positions: the sub-presets above the third are left out.
        for (uint32_t mask = SUBTYPE_BASE; mask <= PresetType::LevelerOff; ++mask)
            CheckParamsSame(report, set.Find(output, first, mask), set.Find(output, second, mask));
    }
}

/// Where the base preset lowers the volume stage's ceiling, the leveller's sub-presets have to set it too.
void CheckCeiling(std::string& report, const CUltoAudioPresetSet& set, int32_t output, int32_t sound)
{
    const CUltoAudioPreset* base = set.Find(output, sound);
    // A base preset without the parameter counts as having a ceiling of 0, which is not lowered. A
    // ceiling of -6 is.
    const bool isLowered = base && base->GetParam(UAAP_IVOLUME_CEILING).value_or(0) < 0;
    if (!isLowered)
        return;
    for (const uint32_t mask : {PresetType::LevelerOff, PresetType::FirstLevelerMode, PresetType::SecondLevelerMode})
    {
        // Only the presence of the parameter is required, so its value may differ from the base
        // preset's. A sub-preset that is absent is passed over.
        if (const CUltoAudioPreset* preset = set.Find(output, sound, mask))
            CheckParam(report, *preset, Presence::Required, UAAP_IVOLUME_CEILING);
    }
}

// The set is not const because CheckOutputTrims takes a set that may be changed.
std::string CheckVersion4(CUltoAudioPresetSet& set, bool checkDefaultSoundMode)
{
    constexpr int32_t SoundModeCount = 5;
    constexpr int32_t SubTypeCount = 6;

    std::string report;
    CheckRenderProduct(report, set, 4, "Product Version should be 4.x");
    CheckUniqueCombinations(report, set);
    set.CheckPresetName(report, "*|0|0", "Movies");
    set.CheckPresetName(report, "*|1|0", "Music");
    set.CheckPresetName(report, "*|2|0", "Voice");
    set.CheckPresetName(report, "*|3|0", "Gaming");
    set.CheckPresetName(report, "*|4|0", "UltoSense");
    // CheckCeiling is run within the walk, after the shared rules, at each address that has a base
    // preset.
    CheckRenderAddresses(report, set, SoundModeCount, SubTypeCount, CheckCeiling);
    // A preset without the mute parameter passes; one that holds it must have 0.
    set.CheckParamOnSelection(report, SelectAllPresets, Presence::Optional, UAAP_MUTE, 0);
    CheckAllOffSubPresetsAgree(report, set, SoundModeCount);
    // The product type comes from the set itself, so a set of another type is measured by that
    // type's numbers, in addition to the line from CheckRenderProduct. For PRODUCT_TYPE_RENDER and
    // major version 4 this expects 7 output modes, 5 sound modes and 6 sub-types, and, if the
    // default is checked, sound mode 4.
    set.CheckModeCounts(report, {.nProductType = set.m_nProductType,
                                 .nVariant = set.m_nMajor,
                                 .bCheckOutputCount = true,
                                 .bVariantFlag = true,
                                 .bCheckDefault = checkDefaultSoundMode});
    set.CheckParamOnSelection(report, SelectAllPresets, Presence::Optional, UAAP_ECHO_CANCELLER_SUPPORT, 0);
    CheckOutputTrims(report, set);
    set.CheckBaseMinimumWhenSubPresetDefault(report, LowestGate);
    set.CheckSubPresetParamSetsMatch(report);
    set.CheckBaseValueBySubPresetDefault(report, 0, DefaultFlag::Set);
    set.CheckBaseValueBySubPresetDefault(report, 1, DefaultFlag::Clear);
    set.CheckParamOnSelection(report, SelectBasePresets, Presence::Required, UAAP_IVOLUME_LEVELER_SELECT, 0);
    set.CheckParamOnSelection(report, SelectAllOffSubPresets, Presence::Required, UAAP_MULTIBAND_ACTIVE, 0);
    return report;
}

} // namespace

std::string CUltoAudioPresetSet::CheckUltoAudio3Named() const
{
    std::string report;
    CheckRenderProduct(report, *this, 3, "Product Version should be 3.x");
    CheckNamedPresetsExist(report, *this);
    CheckNamesAndDefaults(report, *this);
    CheckUniqueCombinations(report, *this);
    CheckNamedAddresses(report, *this, CheckThreeSubPresetsExist);
    CheckNamedAddresses(report, *this, CheckMidnightSubPresets);
    CheckParamOnSelection(report, SelectAllPresets, Presence::Optional, UAAP_MUTE, 0);
    CheckNamedAddresses(report, *this, CheckEqDefaults);
    return report;
}

std::string CUltoAudioPresetSet::CheckUltoAudio3x() const
{
    constexpr int32_t SoundModeCount = 4;
    constexpr int32_t SubTypeCount = 6;

    std::string report;
    CheckRenderProduct(report, *this, 3, "Product Version should be 3.x");
    CheckParamOnSelection(report, SelectBasePresets, Presence::Required, UAAP_IVOLUME_LEVELER_SELECT, 0);
    // CheckOutputModes builds a report of its own, so it is appended to what has been found so
    // far. Here it asks for sound modes 0 to 3 at each output mode, each with the sub-presets of
    // bits 0 to 5.
    report += CheckOutputModes(SoundModeCount, SubTypeCount);
    return report;
}

std::string CUltoAudioPresetSet::CheckUltoAudio3(uint32_t soundModeSet) const
{
    constexpr int32_t SoundModeCount = 5;
    constexpr int32_t SubTypeCount = 5;
    const bool alternativeNames = soundModeSet == 3 || soundModeSet == 4;
    // The values 0, 3 and 4 compare sound modes 4 and 5, and the others compare 3 and 4. Only 3
    // and 4 also select the alternative names.
    const int32_t comparedSound = soundModeSet == 0 || alternativeNames ? 4 : 3;

    std::string report;
    CheckRenderProduct(report, *this, 3, "Product Version should be 3");
    report += CheckOutputModes(SoundModeCount, SubTypeCount);
    CheckSoundModesAgree(report, *this, comparedSound, comparedSound + 1);
    report += CheckSoundModeNames(alternativeNames);
    return report;
}

std::string CUltoAudioPresetSet::CheckUltoAudio4x()
{
    return CheckVersion4(*this, true);
}

std::string CUltoAudioPresetSet::CheckUltoAudio4xB()
{
    // This profile departs from CheckUltoAudio4x in two ways: the default sound mode is not held
    // to a fixed number, and the sub-presets of mask 1 must hold one more parameter, with the
    // value 0.
    std::string report = CheckVersion4(*this, false);
    CheckParamOnSelection(report, SelectAllOffSubPresets, Presence::Required, UAAP_SURROUND_UPMIX_ACTIVE, 0);
    return report;
}
