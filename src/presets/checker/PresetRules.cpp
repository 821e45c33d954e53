/*
 * Applies rules to single presets, parameters and product data, and to groups of presets picked by
 * a selector. The set's methods turn a selector text into a list of presets and pass each one
 * through a rule, which appends a line to the shared report when it fails. A failure does not stop
 * the rules after it, so one run lists them all. Where a method answers a bool for a selection, it
 * combines the results of the whole selection, and an empty selection passes.
 */
#include "presets/checker/PresetRules.h"

#include "presets/Comparisons.h"

#include <cmath>
#include <tuple>

bool ValuesMatch(double left, double right, int32_t precision)
{
    // In the formula below a precision of 1 would round to whole numbers and make 1.2 match 1.4,
    // so it is caught first and compared exactly.
    if (precision == PRECISION_EXACT)
        return left == right;
    // With a precision of 1,000,000, the values 0.1234561 and 0.1234564 both become 123456 and
    // match, while 0.1234566 becomes 123457 and does not.
    return std::floor(precision * left + 0.5) == std::floor(precision * right + 0.5);
}

void CheckParam(std::string& report, const CUltoAudioPreset& preset, Presence presence, uint32_t id,
                std::optional<double> value, int32_t precision)
{
    const std::optional<double> stored = preset.GetParam(id);
    // Presence::Optional takes neither branch, which leaves the value as the only thing to check.
    if (presence == Presence::Required)
        CheckParamRule(report, stored.has_value(), "%s Parameter %s (param %d) does not exist", preset, id);
    else if (presence == Presence::Forbidden)
        CheckParamRule(report, !stored, "%s Parameter %s (param %d) exist and should be removed", preset, id);

    // An absent parameter has no value to compare, so a required one that is missing yields one
    // line and not two.
    if (value && stored)
    {
        CheckParamRule(report, ValuesMatch(*value, *stored, precision),
                       "%s Parameter \"%s\" (param %d) value must be %g", preset, id, {*value});
    }
}

bool CheckName(std::string& report, const CUltoAudioPreset& preset, const char* name)
{
    return CheckRule(report, !StringsDiffer(preset.GetName(), name), "%s Preset name mismatch, should be \"%s\"",
                     PresetLabel(preset).c_str(), name);
}

void CheckSubPresetExists(std::string& report, const CUltoAudioPresetSet& set, int32_t output, int32_t sound,
                          int32_t position)
{
    const auto mask = SubTypeMaskOfBit(position);
    // A position outside the mask fails like a missing sub-preset, and the mask has to be tested
    // before it is dereferenced. Position 2 looks up mask 4.
    CheckRule(report, mask && set.Find(output, sound, *mask), "[%d, %d, %d] Sub-preset does not exist", output, sound,
              position);
}

void CheckPresetExists(std::string& report, const CUltoAudioPresetSet& set, int32_t output, int32_t sound,
                       int32_t subTypeCount)
{
    CheckRule(report, set.Find(output, sound) != nullptr, "[%d, %d] Preset does not exist", output, sound);
    // A missing base preset does not end the search, so its sub-presets are still reported. A
    // count of 5 looks up masks 1, 2, 4, 8 and 16.
    for (int32_t position = 0; position < subTypeCount; ++position)
        CheckSubPresetExists(report, set, output, sound, position);
}

void CheckParamsContained(std::string& report, const CUltoAudioPreset* first, const CUltoAudioPreset* second)
{
    if (!first || !second)
        return;
    for (const uint32_t id : first->m_ParamIDs)
    {
        // Only the ids are compared. Two presets that hold the same parameter with different
        // values pass.
        CheckRule(report, second->IndexOfParam(id).has_value(),
                  "%s Parameter \"%s\" (param %d) exist in preset \"%s\" but not exist in preset %s \"%s\"",
                  PresetLabel(*first).c_str(), GetParamDisplayName(id).c_str(), id, first->GetName().c_str(),
                  PresetLabel(*second).c_str(), second->GetName().c_str());
    }
}

void CheckParamsSame(std::string& report, const CUltoAudioPreset* first, const CUltoAudioPreset* second)
{
    // One direction alone would miss the parameters that only the second preset holds. An id can
    // be missing from just one of the two, so no line is repeated.
    CheckParamsContained(report, first, second);
    CheckParamsContained(report, second, first);
}

void CheckUniqueCombinations(std::string& report, const CUltoAudioPresetSet& set)
{
    std::map<std::tuple<int32_t, int32_t, uint32_t>, int> counts;
    for (const auto& preset : set.m_Presets)
        ++counts[{preset->GetOutputMode(), preset->GetSoundMode(), preset->GetSubType()}];

    for (const auto& [combination, count] : counts)
    {
        // The third number in the line is the mask itself and not the bit position that
        // PresetLabel prints: mask 4 reads 4 here and 2 there.
        const auto [output, sound, mask] = combination;
        CheckRule(report, count == 1, "[%d, %d, %d] has %d presets for the same output/sound/type combination", output,
                  sound, mask, count);
    }
}

void CheckDefaultCount(std::string& report, int32_t output, size_t defaultCount)
{
    // At most one of the two lines appears: a count of 0 fails the first rule, and 2 or more fails
    // the second.
    CheckRule(report, defaultCount > 0, "[%d, x] Default flag was not defined to any of the sound modes", output);
    CheckRule(report, defaultCount < 2, "[%d, x] Default flag was defined to more than one sound mode", output);
}

std::string VoiceProductTypeName()
{
    return "UltoVoicePro";
}

bool CUltoAudioPresetSet::CheckVoiceProductType(std::string& report) const
{
    return CheckRule(report, m_nProductType == PRODUCT_TYPE_VOICE, "Product Type should be \"%s\"",
                     VoiceProductTypeName().c_str());
}

bool CUltoAudioPresetSet::CheckVersion(std::string& report, uint32_t major, std::optional<uint32_t> minor) const
{
    bool ok = CheckRule(report, m_nMajor == major, "Product Major version should be %d", major);
    // The &= still runs this check when the major version has failed, so both lines can be
    // reported. With && in its place the second would be lost.
    if (minor)
        ok &= CheckRule(report, m_nMinor == *minor, "Product Minor version should be %d", *minor);
    return ok;
}

bool CUltoAudioPresetSet::CheckAllPresetsExist(std::string& report) const
{
    // The third field gives bit positions here, so 0-3 means masks 1, 2, 4 and 8. Two output
    // modes, three sound modes and four masks make 24 lookups.
    const std::vector<SPresetKey> missing = CPresetSelector("0-1|0-2|0-3").ListMissing(*this);
    for (const SPresetKey& key : missing)
        CheckRule(report, false, "%s Preset does not exists", PresetKeyLabel(key).c_str());
    return missing.empty();
}

bool CUltoAudioPresetSet::CheckPresetName(std::string& report, std::string_view selector, const char* name) const
{
    bool ok = true;
    for (const CUltoAudioPreset* preset : CPresetSelector(selector).Select(*this))
        ok &= CheckName(report, *preset, name);
    return ok;
}

bool CUltoAudioPresetSet::CheckDefaultFlag(std::string& report, std::string_view selector, DefaultFlag flag) const
{
    const bool mustBeDefault = flag == DefaultFlag::Set;
    bool ok = true;
    for (const CUltoAudioPreset* preset : CPresetSelector(selector).Select(*this))
    {
        ok &= CheckRule(report, preset->IsDefault() == mustBeDefault,
                        mustBeDefault ? "%s Preset must be set to default" : "%s Preset must NOT be set to default",
                        PresetLabel(*preset).c_str());
    }
    return ok;
}

void CUltoAudioPresetSet::CheckOneDefaultPerOutput(std::string& report) const
{
    // The entry is made before the flag is looked at, so an output mode whose base presets are all
    // non-default reaches the count with 0 and is reported. An output mode without a base preset
    // gets no entry and no line.
    std::map<int32_t, ModeSet> defaultSoundModes;
    for (const CUltoAudioPreset* base : CPresetSelector(SelectBasePresets).Select(*this))
    {
        // Of two presets with one address the later decides.
        ModeSet& soundModes = defaultSoundModes[base->GetOutputMode()];
        if (base->IsDefault())
            soundModes.insert(base->GetSoundMode());
        else
            soundModes.erase(base->GetSoundMode());
    }
    for (const auto& [output, soundModes] : defaultSoundModes)
        CheckDefaultCount(report, output, soundModes.size());
}

bool CUltoAudioPresetSet::CheckExactParamCount(std::string& report) const
{
    constexpr int Required = 3;
    bool ok = true;
    // The sub-type numbers 3-5 pick masks whose highest bit is 4, 8 or 16, here in output mode 0
    // and whatever sound mode.
    for (const CUltoAudioPreset* preset : CPresetSelector("0|*|3-5").Select(*this))
    {
        ok &= CheckRule(report, preset->GetParamCount() == Required,
                        "%s Preset does not contain %d number of parameters. "
                        "It must contain exactly %d number of parameters.",
                        PresetLabel(*preset).c_str(), Required, Required);
    }
    return ok;
}

void CUltoAudioPresetSet::CheckParamOnSelection(std::string& report, std::string_view selector, Presence presence,
                                                uint32_t id, double value) const
{
    // No precision is passed on, so the value has to match exactly.
    for (const CUltoAudioPreset* preset : CPresetSelector(selector).Select(*this))
        CheckParam(report, *preset, presence, id, value);
}

void CUltoAudioPresetSet::CheckParamTableOnSelection(std::string& report, std::string_view selector,
                                                     std::span<const SParamRule> table) const
{
    for (const CUltoAudioPreset* preset : CPresetSelector(selector).Select(*this))
    {
        for (const SParamRule& rule : table)
        {
            // The two flags work independently. With existence off and value on, a preset without
            // the parameter passes, but one that holds it must have the right value.
            CheckParam(report, *preset, rule.nCheckExistence ? Presence::Required : Presence::Optional, rule.nParamID,
                       rule.nCheckValue ? std::optional(rule.dValue) : std::nullopt);
        }
    }
}
