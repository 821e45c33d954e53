/*
 * Checks the sub-presets of a render preset set against the base preset at the same address.
 * CheckRenderAddresses walks the output and sound modes and runs the address rules at each, which
 * look up presets by mask and compare switches, default flags and parameters. It reports absent
 * presets through CheckPresetExists, so the rules themselves can pass over them in silence.
 * CheckOutputModes joins this walk with rules on the whole set, and CheckSoundModeNames looks at
 * names alone. The rules share only the report they append to.
 */
#include "presets/checker/RenderRules.h"

#include "catalog/ParamIds.h"
#include "presets/checker/IDLists.h"

#include <array>

namespace
{

constexpr const char* DifferentThanBaseLine = "%s %s (param %d) value (=%g) is different than base value (=%g)";
constexpr const char* DifferentThenBaseLine = "%s %s (param %d) value (=%g) is different then base value (=%g)";

/// A leveller's three sub-presets, and the lines for a default flag that contradicts the base preset's switch.
struct LevelerSubPresets
{
    uint32_t off, normal, midnight;
    // The five lines are filled in by CheckSwitchRule, so each has to take an output mode, a sound
    // mode, a parameter name and a parameter id, in that order.
    const char* onButOffIsDefault;
    const char* onButNotOneDefault;
    const char* offButOffIsNotDefault;
    const char* offButNormalIsDefault;
    const char* offButMidnightIsDefault;
};

// Here the leveller's sub-presets are the three lowest bits of the mask, positions 0 to 2.
constexpr LevelerSubPresets LevelerAlone = {
    0x1,
    0x2,
    0x4,
    "[%d, %d] %s (param %d) is 1 then sub-preset Off must NOT be set to default",
    "[%d, %d] %s (param %d) is 1 then sub-preset Normal OR Midnight must be set to default (not both)",
    "[%d, %d] %s (param %d) is 0 then sub-preset Off must be set to default",
    "[%d, %d] %s (param %d) is 0 then sub-preset Normal must NOT be set to default",
    "[%d, %d] %s (param %d) is 0 then sub-preset Midnight must NOT be set to default",
};

constexpr LevelerSubPresets LevelerAmongOthers = {
    PresetType::LevelerOff,
    PresetType::FirstLevelerMode,
    PresetType::SecondLevelerMode,
    "[%d, %d] %s (param %d) is 1 then sub-preset LevelerOff must NOT be set to default",
    "[%d, %d] %s (param %d) is 1 then sub-preset LevelerNormal OR LevelerMidnight must be set to default (not both)",
    "[%d, %d] %s (param %d) is 0 then sub-preset LevelerOff must be set to default",
    "[%d, %d] %s (param %d) is 0 then sub-preset LevelerNormal must NOT be set to default",
    "[%d, %d] %s (param %d) is 0 then sub-preset LevelerMidnight must NOT be set to default",
};

constexpr uint32_t LevelerSettings[] = {UAAP_LEVELER_ACTIVE, UAAP_LEVELER_TARGET, UAAP_LEVELER_MAKEUP,
                                        UAAP_LEVELER_CURVE};
// The bypassed sub-preset has to have the base preset's values for these two, where both presets
// hold them.
constexpr uint32_t LevelerLevels[] = {UAAP_LEVELER_TARGET, UAAP_LEVELER_MAKEUP};

// On external outputs the bypassed sub-preset has to hold all nine with the value 0,
// UAAP_BYPASS_ALL included.
constexpr uint32_t AllOffParams[] = {UAAP_BYPASS_ALL,     UAAP_ULTO_BASS_ACTIVE, UAAP_ULTO_HF_ACTIVE,
                                     UAAP_ULTO_3D_ACTIVE, UAAP_IVOLUME_ACTIVE,   UAAP_IPEQ_ACTIVE,
                                     UAAP_AEQ_ACTIVE,     UAAP_CENTER_ACTIVE,    UAAP_LEVELER_ACTIVE};

// Required at whatever output mode. UAAP_IVOLUME_ACTIVE has to be 1 in this sub-preset even where
// the base preset has 0.
constexpr SPresetParam VolumeOffParams[] = {{UAAP_IVOLUME_ACTIVE, 1}, {UAAP_IVOLUME_GAIN, 0}};
// Required on top of the two above when the output is external. Two and five make the 7 that is
// written out in the line of CheckVolumeOffSubPreset, so a new entry in either table has to change
// that text too.
constexpr SPresetParam ExternalVolumeOffParams[] = {{UAAP_IVOLUME_DYNAMIC, -80},
                                                    {UAAP_IVOLUME_LOW_LEVEL_GAIN, 0},
                                                    {UAAP_IVOLUME_GATE, -140},
                                                    {UAAP_IVOLUME_HARDKNEE, 1},
                                                    {UAAP_IVOLUME_RANGE_FACTOR, 1}};

using SoundModeNames = std::array<const char*, 5>;
// The names are in upper case because CheckSoundModeNames converts a preset's name before it looks
// it up. Their order here does not tie a name to a sound mode.
constexpr SoundModeNames UsualNames = {"MOVIES", "MUSIC", "GAMING", "SPEECH", "RECORDING"};
constexpr SoundModeNames AlternativeNames = {"WAR ROOM", "SOUNDSCAPE", "BATTLEFIELD", "ACTION", "MULTIMEDIA"};

bool IsExternalOutput(int32_t output)
{
    return output > OUTPUT_INTERNAL_SPEAKERS;
}

/// For a line that takes the base preset's address, and the name and id of its switch.
void CheckSwitchRule(std::string& report, bool ok, const char* format, const CUltoAudioPreset& base, uint32_t id)
{
    CheckRule(report, ok, format, base.GetOutputMode(), base.GetSoundMode(), GetParamDisplayName(id).c_str(), id);
}

/// Where the base preset holds one of the chosen parameters too, the values have to be equal.
void CheckValuesKept(std::string& report, const CUltoAudioPreset& preset, const CUltoAudioPreset& base,
                     std::span<const uint32_t> chosen, const char* format)
{
    // GetParamAt gives nothing past the last parameter, and that ends the loop.
    for (size_t index = 0; const auto param = preset.GetParamAt(index); ++index)
    {
        const auto [id, value] = *param;
        const auto baseValue = base.GetParam(id);
        // A parameter that the base preset lacks passes. The comparison is exact, so even a small
        // rounding difference is reported.
        if (baseValue && ContainsParamID(chosen, id))
            CheckParamRule(report, value == *baseValue, format, preset, id, {value, *baseValue});
    }
}

/// Without a line for it, the sub-preset that turns the leveller off may depart from the base preset.
void CheckLeveler(std::string& report, const CUltoAudioPresetSet& set, int32_t output, int32_t sound,
                  const LevelerSubPresets& leveler, const char* departureLine)
{
    const CUltoAudioPreset* base = set.Find(output, sound);
    if (!base)
        return;
    CheckParam(report, *base, Presence::Required, UAAP_LEVELER_ACTIVE);
    const auto active = base->GetParam(UAAP_LEVELER_ACTIVE);
    // Without the switch there is no state that a default flag could contradict, so the line about
    // the missing parameter is the only one for this address.
    if (!active)
        return;

    const CUltoAudioPreset* off = set.Find(output, sound, leveler.off);
    const CUltoAudioPreset* normal = set.Find(output, sound, leveler.normal);
    const CUltoAudioPreset* midnight = set.Find(output, sound, leveler.midnight);
    const auto check = [&](bool ok, const char* format) {
        CheckSwitchRule(report, ok, format, *base, UAAP_LEVELER_ACTIVE);
    };
    // Any value other than 0 counts as on.
    if (*active != 0)
    {
        check(!off || !off->IsDefault(), leveler.onButOffIsDefault);
        // Unequal flags mean that exactly one of the two is the default; both set and both clear
        // fail alike. If either sub-preset is absent, the rule passes.
        check(!normal || !midnight || normal->IsDefault() != midnight->IsDefault(), leveler.onButNotOneDefault);
    }
    else
    {
        check(!off || off->IsDefault(), leveler.offButOffIsNotDefault);
        check(!normal || !normal->IsDefault(), leveler.offButNormalIsDefault);
        check(!midnight || !midnight->IsDefault(), leveler.offButMidnightIsDefault);
    }

    // Two comparisons cover three sub-presets: if off agrees with normal and normal with midnight,
    // off agrees with midnight. When normal is absent, neither compares anything.
    CheckParamsSame(report, off, normal);
    CheckParamsSame(report, normal, midnight);
    if (off && departureLine)
        CheckValuesKept(report, *off, *base, CopyUnlistedIDs(off->m_ParamIDs, LevelerSettings), departureLine);
}

std::string UpperAscii(std::string text)
{
    for (char& c : text)
    {
        // Only the 26 ASCII letters change, whatever the locale. Other bytes, such as those of an
        // accented letter in UTF-8, stay as they are.
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    }
    return text;
}

} // namespace

void CheckLevelerSubPresets(std::string& report, const CUltoAudioPresetSet& set, int32_t output, int32_t sound,
                            uint8_t major)
{
    // Below major version 4 the sub-preset that turns the leveller off is also compared with the
    // base preset. From 4 on the null line switches that comparison off.
    CheckLeveler(report, set, output, sound, LevelerAmongOthers, major < 4 ? DifferentThanBaseLine : nullptr);
}

void CheckMidnightSubPresets(std::string& report, const CUltoAudioPresetSet& set, int32_t output, int32_t sound)
{
    // The comparison with the base preset is made here whatever the major version of the set.
    CheckLeveler(report, set, output, sound, LevelerAlone, DifferentThenBaseLine);
}

void CheckVolumeOffSubPreset(std::string& report, const CUltoAudioPresetSet& set, int32_t output, int32_t sound)
{
    const CUltoAudioPreset* base = set.Find(output, sound);
    const CUltoAudioPreset* volumeOff = set.Find(output, sound, PresetType::VolumeOff);
    if (!base || !volumeOff)
        return;

    CheckParam(report, *base, Presence::Required, UAAP_IVOLUME_ACTIVE);
    for (const auto [id, value] : VolumeOffParams)
        CheckParam(report, *volumeOff, Presence::Required, id, value);
    if (IsExternalOutput(output))
    {
        for (const auto [id, value] : ExternalVolumeOffParams)
            CheckParam(report, *volumeOff, Presence::Required, id, value);
        // The parameters required above already make up the 7, so an equal count leaves no room
        // for a further one.
        CheckRule(report, volumeOff->GetParamCount() == std::size(VolumeOffParams) + std::size(ExternalVolumeOffParams),
                  "%s VolumeOff sub-preset must have exactly 7 parameters", PresetLabel(*volumeOff).c_str());
    }

    if (const auto active = base->GetParam(UAAP_IVOLUME_ACTIVE))
    {
        // The flag has to be the opposite of the base preset's switch: a value of 0 demands that
        // VolumeOff is the default, and any other value forbids it.
        const bool isOff = *active == 0;
        CheckSwitchRule(report, volumeOff->IsDefault() == isOff,
                        isOff ? "[%d, %d] %s (param %d) is 0 then sub-preset VolumeOff must be set to default"
                              : "[%d, %d] %s (param %d) is 1 then sub-preset VolumeOff must NOT be set to default",
                        *base, UAAP_IVOLUME_ACTIVE);
    }
}

void CheckLevelerTargetAgainstBase(std::string& report, const CUltoAudioPresetSet& set, int32_t output, int32_t sound)
{
    const CUltoAudioPreset* base = set.Find(output, sound);
    const CUltoAudioPreset* allOff = set.Find(output, sound, PresetType::Bypassed);
    if (base && allOff)
        CheckValuesKept(report, *allOff, *base, LevelerLevels, DifferentThanBaseLine);
}

void CheckAllOffSubPreset(std::string& report, const CUltoAudioPresetSet& set, int32_t output, int32_t sound)
{
    const CUltoAudioPreset* allOff = set.Find(output, sound, PresetType::Bypassed);
    if (!allOff)
        return;

    // This holds at every output mode, while the zeros below are asked of external outputs only.
    CheckRule(report, !allOff->IsDefault(), "%s must NOT be set to default", PresetLabel(*allOff).c_str());
    if (IsExternalOutput(output))
    {
        for (const uint32_t id : AllOffParams)
            CheckParam(report, *allOff, Presence::Required, id, 0);
    }
    CheckLevelerTargetAgainstBase(report, set, output, sound);
}

void CheckRenderAddresses(std::string& report, const CUltoAudioPresetSet& set, int32_t soundModeCount,
                          int32_t subTypeCount, AddressRule* furtherRule)
{
    for (int32_t output = 0; output < RenderOutputModeCount; ++output)
    {
        size_t defaultCount = 0;
        for (int32_t sound = 0; sound < soundModeCount; ++sound)
        {
            // This has to come before the test for the base preset, so that absent presets are
            // reported even where the remaining rules are skipped.
            CheckPresetExists(report, set, output, sound, subTypeCount);
            const CUltoAudioPreset* base = set.Find(output, sound);
            if (!base)
                continue;
            CheckAllOffSubPreset(report, set, output, sound);
            CheckVolumeOffSubPreset(report, set, output, sound);
            CheckLevelerSubPresets(report, set, output, sound, set.m_nMajor);
            CheckPeq2SubPreset(report, set, output, sound);
            if (furtherRule)
                furtherRule(report, set, output, sound);
            // Find answers one preset for an address, so a sound mode adds at most 1 even if its
            // base preset is there twice. Such doubles are left to CheckUniqueCombinations.
            defaultCount += base->IsDefault();
        }
        // An output mode without a base preset arrives here with 0 and is reported as having no
        // default.
        CheckDefaultCount(report, output, defaultCount);
    }
}

void CheckAllOffSubPresetsAgree(std::string& report, const CUltoAudioPresetSet& set, int32_t soundModeCount)
{
    const CUltoAudioPreset* first = set.Find(OUTPUT_INTERNAL_SPEAKERS, 0, PresetType::Bypassed);
    // Sound mode 0 is the yardstick, so five sound modes take four comparisons. If its sub-preset
    // is absent, none of the others is compared.
    for (int32_t sound = 1; sound < soundModeCount; ++sound)
        CheckParamsSame(report, first, set.Find(OUTPUT_INTERNAL_SPEAKERS, sound, PresetType::Bypassed));
}

void CheckOutputTrims(std::string& report, CUltoAudioPresetSet& set)
{
    // In these selectors the third field picks the base preset along with masks whose highest bit
    // is 4 or 8 in the first call, and 16 in the other two. The fourth field names parameter 27.
    // The number passed along is 9 for output mode 0 and 6 for output modes 1 to 6.
    set.CheckSubPresetValuesAgainstBase(report, "*|*|0,3-4|27", 0);
    set.CheckSubPresetValuesAgainstBase(report, "0|*|0,5|27", 9);
    set.CheckSubPresetValuesAgainstBase(report, "1-6|*|0,5|27", 6);
}

std::string CUltoAudioPresetSet::CheckOutputModes(int32_t soundModeCount, int32_t subTypeCount) const
{
    // The mute parameter may be left out but has to be 0 where it is held. UAAP_BYPASS_ALL has to
    // be in every preset, with the value 0.
    static constexpr SParamRule Audible[] = {
        {.nCheckExistence = false, .nCheckValue = true, .nParamID = UAAP_MUTE, .dValue = 0},
        {.nCheckExistence = true, .nCheckValue = true, .nParamID = UAAP_BYPASS_ALL, .dValue = 0},
    };

    std::string report;
    CheckUniqueCombinations(report, *this);
    CheckRenderAddresses(report, *this, soundModeCount, subTypeCount);
    CheckParamTableOnSelection(report, SelectAllPresets, Audible);
    CheckAllOffSubPresetsAgree(report, *this, soundModeCount);
    return report;
}

std::string CUltoAudioPresetSet::CheckSoundModeNames(bool alternativeNames) const
{
    // Without this an empty set would get a line for each of the five names.
    if (m_Presets.empty())
        return {};

    const SoundModeNames& expected = alternativeNames ? AlternativeNames : UsualNames;
    std::set<std::string> unseen(expected.begin(), expected.end());
    std::string report;
    for (int32_t sound = 0; sound < std::ssize(expected); ++sound)
    {
        if (const CUltoAudioPreset* base = Find(OUTPUT_INTERNAL_SPEAKERS, sound))
        {
            const std::string name = UpperAscii(base->GetName());
            // A name can be struck off only once. If sound modes 0 and 1 are both called "Movies",
            // the second finds MOVIES gone and is reported with index 1, and a name that no sound
            // mode uses stays behind for the loop below.
            CheckRule(report, unseen.erase(name) > 0,
                      "%s (index =%d) preset name should not be present in the preset file.", name.c_str(), sound);
        }
    }
    // The set is sorted, so these lines come in alphabetical order and not in that of the sound
    // modes.
    for (const std::string& name : unseen)
        CheckRule(report, false, "%s preset name is not be present in the preset file.", name.c_str());
    return report;
}
