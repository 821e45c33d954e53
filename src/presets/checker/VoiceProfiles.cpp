#include "catalog/ParamIds.h"
#include "presets/checker/RenderRules.h"

namespace
{

struct DefaultFlagRule
{
    const char* selector;
    DefaultFlag flag;
    bool inVersion2 = true;
};

constexpr DefaultFlagRule DefaultFlagRules[] = {
    {"*|*|2", DefaultFlag::Clear},
    {"*|0|0", DefaultFlag::Set},
    {.selector = "*|0|3", .flag = DefaultFlag::Set, .inVersion2 = false},
    {"*|0|4", DefaultFlag::Clear},
    {"*|1|0", DefaultFlag::Clear},
    {"*|1|3", DefaultFlag::Clear},
    {"*|1|4", DefaultFlag::Set},
    {"*|2|0", DefaultFlag::Clear},
    {"*|2|3", DefaultFlag::Set},
    {"*|2|4", DefaultFlag::Clear},
};

constexpr SParamRule VoiceProcessingOff[] = {
    {.nCheckExistence = true, .nCheckValue = true, .nParamID = UVAP_CNS_ACTIVE, .dValue = 0},
    {.nCheckExistence = true, .nCheckValue = true, .nParamID = UVAP_AEC_ACTIVE, .dValue = 0},
    {.nCheckExistence = true, .nCheckValue = true, .nParamID = UVAP_BEAMFORMING_ACTIVE, .dValue = 0},
};

constexpr SParamRule SpatialEffectsOff[] = {
    {.nCheckExistence = false, .nCheckValue = true, .nParamID = UAAP_CENTER_ACTIVE, .dValue = 0},
    {.nCheckExistence = false, .nCheckValue = true, .nParamID = UAAP_ULTO_3D_ACTIVE, .dValue = 0},
};

void CheckVoiceProduct(std::string& report, const CUltoAudioPresetSet& set, uint32_t major,
                       std::optional<uint32_t> minor)
{
    CheckUniqueCombinations(report, set);
    set.CheckVoiceProductType(report);
    set.CheckVersion(report, major, minor);
    set.CheckOneDefaultPerOutput(report);
}

/// Output mode 0 goes without the de-esser, and output mode 1 without beam forming.
void CheckUnusedFeaturesOff(std::string& report, const CUltoAudioPresetSet& set)
{
    set.CheckParamOnSelection(report, "0|*|*", Presence::Optional, UVAP_DEESSER_ACTIVE, 0);
    set.CheckParamOnSelection(report, "1|*|*", Presence::Optional, UVAP_BEAMFORMING_ACTIVE, 0);
}

std::string CheckVoicePro(const CUltoAudioPresetSet& set, uint32_t version)
{
    std::string report;
    CheckVoiceProduct(report, set, version, 0);
    if (version == 1)
        set.CheckExactParamCount(report);
    set.CheckModeCounts(report, {.nProductType = set.m_nProductType, .bCheckDefault = true});
    set.CheckAllPresetsExist(report);
    set.CheckPresetName(report, "*|0|0", "Private Chat");
    set.CheckPresetName(report, "*|1|0", "Conference Call");
    set.CheckPresetName(report, "*|2|0", "Noisy Background");
    for (const DefaultFlagRule& rule : DefaultFlagRules)
    {
        if (version == 1 || rule.inVersion2)
            set.CheckDefaultFlag(report, rule.selector, rule.flag);
    }
    set.CheckParamOnSelection(report, "0|*|3-4", Presence::Required, UVAP_BEAMFORMING_ACTIVE, 1);
    CheckUnusedFeaturesOff(report, set);
    set.CheckParamOnSelection(report, SelectAllOffSubPresets, Presence::Required, UVAP_CNS_ENVIRONMENT_ACTIVE, 0);
    if (version == 1 && set.m_nMajor >= 2)
    {
        set.CheckParamOnSelection(report, "0|*|*", Presence::Optional, UVAP_KEYBOARD_ACTIVE, 1);
        set.CheckParamOnSelection(report, "1|*|*", Presence::Optional, UVAP_KEYBOARD_ACTIVE, 0);
    }
    set.CheckParamTableOnSelection(report, "*|*|1-2", VoiceProcessingOff);
    set.CheckParamOnSelection(report, "*|0,2|0", Presence::Required, UVAP_BEAMFORMING_SELECT, 0);
    set.CheckParamOnSelection(report, "*|1|0", Presence::Required, UVAP_BEAMFORMING_SELECT, 1);
    return report;
}

void CheckVideoAddresses(std::string& report, const CUltoAudioPresetSet& set)
{
    constexpr int32_t SubTypeCount = 4;
    for (const int32_t output : {0, 1})
    {
        for (const int32_t sound : {0, 1, 2})
        {
            CheckPresetExists(report, set, output, sound, SubTypeCount);
            CheckLevelerTargetAgainstBase(report, set, output, sound);
        }
    }
}

} // namespace

std::string CUltoAudioPresetSet::CheckUltoVoicePro1() const
{
    return CheckVoicePro(*this, 1);
}

std::string CUltoAudioPresetSet::CheckUltoVoicePro2()
{
    std::string report = CheckVoicePro(*this, 2);
    // Each sound mode's default beam has to repeat the base preset's beam-forming settings.
    CheckSubPresetValuesAgainstBase(report, "0|0|0,3|1005,1051-1062,1064-1066", 0);
    CheckSubPresetValuesAgainstBase(report, "0|1|0,4|1005,1051-1062,1064-1066", 0);
    CheckSubPresetValuesAgainstBase(report, "0|2|0,3|1005,1051-1062,1064-1066", 0);
    return report;
}

std::string CUltoAudioPresetSet::CheckUltoVoiceProVideo()
{
    std::string report;
    CheckVoiceProduct(report, *this, 1, std::nullopt);
    CheckModeCounts(report, {.nProductType = m_nProductType, .bVariantFlag = true});
    CheckAllPresetsExist(report);
    CheckPresetName(report, "*|0|0", "Video");
    CheckPresetName(report, "*|1|0", "Music");
    CheckPresetName(report, "*|2|0", "Voice");
    CheckDefaultFlag(report, "*|*|2", DefaultFlag::Clear);
    CheckParamOnSelection(report, SelectAllOffSubPresets, Presence::Optional, UAAP_ULTO_HF_ACTIVE, 0);
    CheckUnusedFeaturesOff(report, *this);
    CheckParamOnSelection(report, "0|*|*", Presence::Optional, UAAP_ECHO_CANCELLER_SUPPORT, 1);
    CheckParamTableOnSelection(report, SelectAllPresets, SpatialEffectsOff);
    CheckOutputTrims(report, *this);
    CheckBaseMinimumWhenSubPresetDefault(report, LowestGate);
    CheckPresetsContainListedParams(report);
    CheckSubPresetParamSetsMatch(report);
    CheckDefaultSubPresetMatchesBase(report);
    CheckSubPresetDefaultWhenBaseOff(report);
    CheckVideoAddresses(report, *this);
    CheckParamOnSelection(report, SelectBasePresets, Presence::Required, UAAP_IVOLUME_LEVELER_SELECT, 0);
    CheckParamOnSelection(report, SelectAllOffSubPresets, Presence::Required, UAAP_MULTIBAND_ACTIVE, 0);
    return report;
}
