/*
 * Checks that a preset set has the expected numbers of output modes, sound modes and sub-types,
 * and the expected default sound mode. Expect turns the rule's product type and variant into the
 * expected numbers, and CheckModeCounts hands each of them to its own check. The checks on output
 * and sound modes share one mode map, while the other two walk the presets themselves. All of them
 * append to one report, whose growth decides the result.
 */
#include "presets/checker/Report.h"

namespace
{

struct ExpectedModes
{
    int outputModes = 0;
    int soundModes = 0;
    int32_t defaultSoundMode = MODE_NOT_SET;
    int subTypes = 0;
};

// PRODUCT_TYPE_RENDER with variant 4 gives 7 output modes, 5 sound modes, default sound mode 4 and
// 6 sub-types; with variant 3 it gives 6, 4, 1 and 6. bVariantFlag matters to the voice row alone.
ExpectedModes Expect(const SModeCountRule& rule)
{
    const ExpectedModes render =
        rule.nVariant == 4 || rule.nVariant == 5
            ? ExpectedModes{.outputModes = 7, .soundModes = 5, .defaultSoundMode = 4, .subTypes = 6}
            : ExpectedModes{.outputModes = 6, .soundModes = 4, .defaultSoundMode = 1, .subTypes = 6};
    const ExpectedModes voice =
        rule.bVariantFlag ? ExpectedModes{.outputModes = 2, .soundModes = 3, .defaultSoundMode = 1, .subTypes = 6}
                          : ExpectedModes{.outputModes = 2, .soundModes = 3, .defaultSoundMode = 0, .subTypes = 4};

    // The product types without a name have no profile of their own.
    switch (rule.nProductType)
    {
    case PRODUCT_TYPE_RENDER:
    case 1:
    case 2:
        return render;
    case PRODUCT_TYPE_VOICE:
    case 5:
    case 6:
        return voice;
    case 8:
        return {.outputModes = render.outputModes};
    default:
        return {};
    }
}

void CheckOutputCount(std::string& report, const ModeMap& modes, int expected)
{
    const auto count = static_cast<int>(modes.size());
    CheckRule(report, count == expected, "Input preset file contains (%d) Output Modes. It should be (%d).", count,
              expected);
}

void CheckSoundCounts(std::string& report, const ModeMap& modes, int expected)
{
    for (const auto& [output, soundModes] : modes)
    {
        const auto count = static_cast<int>(soundModes.size());
        CheckRule(report, count == expected, "Output Mode (%d) has (%d) Sound Modes. It should be (%d).", output, count,
                  expected);
    }
}

void CheckDefaultSoundModes(std::string& report, const CUltoAudioPresetSet& set, int32_t expected)
{
    std::map<int32_t, int32_t> defaults;
    for (const auto& preset : set.m_Presets)
    {
        // A later default base preset of the same output mode overwrites an earlier one, so an
        // output mode gets at most one line. One without a default gets none here.
        if (preset->IsBase() && preset->IsDefault())
            defaults[preset->GetOutputMode()] = preset->GetSoundMode();
    }
    for (const auto& [output, sound] : defaults)
    {
        CheckRule(report, sound == expected,
                  "WARNING : Sound Mode (%d) is default Sound Mode for Output Mode (%d). It should be (%d).", sound,
                  output, expected);
    }
}

void CheckSubTypeCounts(std::string& report, const CUltoAudioPresetSet& set, int expected)
{
    // Distinct masks are kept, so two presets with the same mask count once. An address with
    // nothing but base presets never enters the map and passes.
    std::map<std::pair<int32_t, int32_t>, std::set<uint32_t>> subTypes;
    for (const auto& preset : set.m_Presets)
    {
        if (!preset->IsBase())
            subTypes[{preset->GetOutputMode(), preset->GetSoundMode()}].insert(preset->GetSubType());
    }
    for (const auto& [address, masks] : subTypes)
    {
        const auto count = static_cast<int>(masks.size());
        CheckRule(report, count == expected, "[%d, %d] preset has (%d) number of Sub Types. It should be (%d).",
                  address.first, address.second, count, expected);
    }
}

} // namespace

bool CUltoAudioPresetSet::CheckModeCounts(std::string& report, const SModeCountRule& rule) const
{
    const size_t lengthBefore = report.size();
    const ExpectedModes expected = Expect(rule);
    const ModeMap modes = BuildModeMap();
    if (rule.bCheckOutputCount)
        CheckOutputCount(report, modes, expected.outputModes);
    CheckSoundCounts(report, modes, expected.soundModes);
    if (rule.bCheckDefault)
        CheckDefaultSoundModes(report, *this, expected.defaultSoundMode);
    CheckSubTypeCounts(report, *this, expected.subTypes);
    // The checks answer nothing themselves, so a failure shows only as added text. Text that the
    // caller had already collected does not count, but a WARNING line does.
    return report.size() == lengthBefore;
}
