// The rules that compare the presets of one address with each other.

#include "presets/Comparisons.h"
#include "presets/checker/IDLists.h"
#include "presets/checker/PresetRules.h"

namespace
{

// Takes the preset's label, the parameter's name and its id, and no values.
constexpr const char* ParamMissingLine = "%s Parameter %s (param %d) does not exist.";

/// What tells the sub-presets of a group apart.
enum class GroupKey
{
    // Each distinct mask has an entry of its own.
    Mask,
    // The key is `SubTypeIndexOfMask` of the mask, so masks with the same index share one entry
    // and the last one selected stays.
    SubTypeIndex
};

/// The selected presets of one address. Of two with the same key only the later is in it.
struct Group
{
    // Null when the selector leaves out the base preset or the address has none, so each rule has
    // to test it. The set owns the presets; a group only points to them.
    CUltoAudioPreset* base = nullptr;
    std::map<uint32_t, CUltoAudioPreset*> subPresets;

    // False for a group without sub-presets, which `CheckBaseValueBySubPresetDefault` therefore
    // treats like one whose sub-presets all have the flag clear.
    bool HasDefaultSubPreset() const
    {
        return std::ranges::any_of(subPresets, [](const auto& entry) { return entry.second->IsDefault(); });
    }
};

/// In ascending order of address.
std::vector<Group> SelectGroups(CUltoAudioPresetSet& set, const CPresetSelector& selector, GroupKey key)
{
    // The pair orders the groups by output mode and then by sound mode, which fixes the order of
    // the report lines whatever order the presets have in the set.
    std::map<std::pair<int32_t, int32_t>, Group> byAddress;
    for (CUltoAudioPreset* preset : selector.Select(set))
    {
        Group& group = byAddress[{preset->GetOutputMode(), preset->GetSoundMode()}];
        const uint32_t mask = preset->GetSubType();
        if (preset->IsBase())
            group.base = preset;
        else
            group.subPresets[key == GroupKey::Mask ? mask : SubTypeIndexOfMask(mask)] = preset;
    }

    std::vector<Group> groups;
    for (auto& [address, group] : byAddress)
        groups.push_back(std::move(group));
    return groups;
}

/// Reports the listed parameters that the base preset lacks, and gives the others.
CUltoAudioPreset GatherBaseValues(std::string& report, const CUltoAudioPreset& base, std::span<const uint32_t> listed)
{
    // Serves as a plain id-to-value list; its modes are never set, so it must not be used for a
    // label.
    CUltoAudioPreset values;
    for (const uint32_t id : listed)
    {
        const auto value = base.GetParam(id);
        // A missing id is reported here once for the group. It stays out of the result, so
        // `CheckValueAgainstBase` later skips the comparison instead of reporting the base preset
        // again for each sub-preset.
        if (CheckParamRule(report, value.has_value(), ParamMissingLine, base, id))
            values.AppendParam(id, *value);
    }
    return values;
}

void CheckValueAgainstBase(std::string& report, const CUltoAudioPreset& preset, uint32_t id,
                           std::optional<double> baseValue, double offset)
{
    const auto value = preset.GetParam(id);
    // The preset's own lack of the parameter is reported even when there is no base value to
    // compare with.
    if (!CheckParamRule(report, value.has_value(), ParamMissingLine, preset, id) || !baseValue)
        return;

    // The offset is what the base preset has above the sub-preset: with a base value of -10 and an
    // offset of 3, the sub-preset has to hold -13, since -13 + 3 = -10.
    const bool ok = ValuesMatch(*value + offset, *baseValue, PRECISION_SIX_DECIMALS);
    if (offset == 0)
    {
        CheckParamRule(report, ok, "%s %s (param %d) value (=%g) is different then base value (=%g).", preset, id,
                       {*value, *baseValue});
    }
    else
    {
        // The line states the rule from the base value's side, so the offset is printed negated.
        // For a value of -12, a base value of -10 and an offset of 3, the numbers are -12, -13,
        // -10 and -3.
        CheckParamRule(report, ok,
                       "%s %s (param %d) value (=%g) should be (%g = base-param-value (%g) + offset (%g) ).", preset,
                       id, {*value, *baseValue - offset, *baseValue, -offset});
    }
}

// Goes through the sub-preset's parameters only. One that just the base preset holds is no
// failure, as the sub-preset does not change it.
void CheckValuesMatchBase(std::string& report, const CUltoAudioPreset& preset, const CUltoAudioPreset& base)
{
    constexpr const char* MissingLine =
        "%s (param %d, value = %g) exists in %s preset but does not exists in %s base-preset.";
    constexpr const char* DifferentLine =
        "%s (param %d, value = %g) in %s preset must have the same value (%g) as in %s base-preset.";

    for (size_t index = 0; const auto param = preset.GetParamAt(index); ++index)
    {
        const auto [id, value] = *param;
        const auto baseValue = base.GetParam(id);
        // Only the values are filled in here. The %s and %d places stay for `CheckRule`, and both
        // lines have them in the same order, so one call serves either.
        const std::string format =
            baseValue ? FillValues(DifferentLine, {value, *baseValue}) : FillValues(MissingLine, {value});
        // An empty `baseValue` is unequal to any number, so this one test covers both the missing
        // and the different parameter.
        CheckRule(report, baseValue == value, format.c_str(), GetParamDisplayName(id).c_str(), id,
                  PresetLabel(preset).c_str(), PresetLabel(base).c_str());
    }
}

/// The preset's parameters that are listed, or those that are not.
CUltoAudioPreset FilterParams(const CUltoAudioPreset& preset, std::span<const uint32_t> listed, bool keepListed)
{
    CUltoAudioPreset filtered;
    // The ids come from the preset itself, so the look-up always finds a value. Callers sort
    // first, because a repeated id would otherwise be copied twice with its first value.
    for (const uint32_t id : (keepListed ? CopyListedIDs : CopyUnlistedIDs)(preset.m_ParamIDs, listed))
        filtered.AppendParam(id, *preset.GetParam(id));
    return filtered;
}

} // namespace

bool CUltoAudioPresetSet::CheckParamListsMatch(std::string& report, std::string_view selectorText,
                                               const SParamListComparison& comparison)
{
    const CPresetSelector selector(selectorText);
    const std::vector<uint32_t> listed = selector.GetParamIDs();
    const std::vector<CUltoAudioPreset*> selection = selector.Select(*this);
    // Without a selection there is nothing to compare, and `front()` below needs at least one
    // entry. A single preset passes too, as the loop then has nothing to go through.
    if (selection.empty())
        return true;
    // Has to come before any filtering: the filter keeps the order of the ids, so sorted presets
    // give lists that can be compared position by position.
    std::ranges::for_each(selection, &CUltoAudioPreset::SortByID);

    const CUltoAudioPreset& reference = *selection.front();
    // Holds parameters without modes, which is why the labels below are taken from `reference` and
    // not from this copy.
    const CUltoAudioPreset expected = FilterParams(reference, listed, comparison.bListedOnly);
    bool ok = true;
    for (const CUltoAudioPreset* preset : std::span(selection).subspan(1))
    {
        const CUltoAudioPreset actual = FilterParams(*preset, listed, comparison.bListedOnly);
        // The values are compared only once the id lists agree, so that equal positions belong to
        // the same parameter.
        const bool differs =
            IDListsDiffer(actual.m_ParamIDs, expected.m_ParamIDs) ||
            (comparison.bCompareValues && ValueListsDiffer(actual.m_ParamValues, expected.m_ParamValues));
        // `&=` still runs the check after a failure, so every preset that differs gets its line;
        // `&&` with `ok` in front would stop at the first.
        ok &= CheckRule(report, !differs,
                        comparison.bCompareValues ? "%s parameters and their values do not match with %s."
                                                  : "%s parameters do not match with %s.",
                        PresetLabel(*preset).c_str(), PresetLabel(reference).c_str());
    }
    return ok;
}

void CUltoAudioPresetSet::CheckSubPresetValuesAgainstBase(std::string& report, std::string_view selectorText,
                                                          double offset)
{
    const CPresetSelector selector(selectorText);
    const std::vector<uint32_t> listed = selector.GetParamIDs();
    for (const Group& group : SelectGroups(*this, selector, GroupKey::Mask))
    {
        // Gathered before sorting, which keeps the last value of a repeated id where a look-up finds the first.
        CUltoAudioPreset baseValues;
        // Without a base preset `baseValues` stays empty, and the sub-presets are only checked for
        // holding the listed ids.
        if (group.base)
        {
            baseValues = GatherBaseValues(report, *group.base, listed);
            group.base->SortByID();
        }
        for (const auto& [key, preset] : group.subPresets)
        {
            preset->SortByID();
            for (const uint32_t id : listed)
                CheckValueAgainstBase(report, *preset, id, baseValues.GetParam(id), offset);
        }
    }
}

void CUltoAudioPresetSet::CheckBaseMinimumWhenSubPresetDefault(std::string& report, double minimum)
{
    // The fields are output modes, sound modes, sub-types and parameter ids. The 0 brings in the
    // base preset, without which `group.base` would be null and every group skipped.
    const CPresetSelector selector("*|*|0,4|17");
    for (const Group& group : SelectGroups(*this, selector, GroupKey::Mask))
    {
        if (!group.base || !group.HasDefaultSubPreset())
            continue;
        for (const uint32_t id : selector.GetParamIDs())
        {
            const auto value = group.base->GetParam(id);
            if (CheckParamRule(report, value.has_value(), ParamMissingLine, *group.base, id))
            {
                // A value equal to the minimum passes: only a smaller one is reported.
                CheckParamRule(report, !(*value < minimum),
                               "%s %s (param %d) value (=%g) should be equal or greater than %g.", *group.base, id,
                               {*value, minimum});
            }
        }
    }
}

void CUltoAudioPresetSet::CheckPresetsContainListedParams(std::string& report)
{
    // Sub-type 0 is not selected, so these groups have no base preset and the rule does without
    // one.
    const CPresetSelector selector("*|*|3-5|27, 153");
    const std::vector<uint32_t> listed = selector.GetParamIDs();
    for (const Group& group : SelectGroups(*this, selector, GroupKey::SubTypeIndex))
    {
        for (const auto& [key, preset] : group.subPresets)
        {
            preset->SortByID();
            // The listed ids go first because they are the ones to be filtered: a preset with 27
            // but not 153 gives a list of just 153.
            const std::vector<uint32_t> lacking = CopyUnlistedIDs(listed, preset->m_ParamIDs);
            CheckRule(report, lacking.empty(), "%s preset MUST contain %s parameters.", PresetLabel(*preset).c_str(),
                      FormatIdList(lacking).c_str());
        }
    }
}

void CUltoAudioPresetSet::CheckSubPresetParamSetsMatch(std::string& report)
{
    // The temporary selector is gone before the first pass of the loop. That does no harm, since
    // the groups point to presets of the set and to nothing in the selector.
    for (const Group& group : SelectGroups(*this, CPresetSelector("*|*|3-5"), GroupKey::SubTypeIndex))
    {
        const CUltoAudioPreset* reference = nullptr;
        for (const auto& [key, preset] : group.subPresets)
        {
            preset->SortByID();
            // The reference moves on until it has parameters. With sub-presets holding nothing,
            // {27} and {27, 153}, in key order, the second becomes the reference and only the
            // third is reported.
            if (!reference || reference->m_ParamIDs.empty())
                reference = preset;
            CheckRule(report, SameIDList(reference->m_ParamIDs, preset->m_ParamIDs),
                      "%s preset contains %s parameters while %s preset contains %s parameters. "
                      "Their parameters MUST match.",
                      PresetLabel(*reference).c_str(), FormatIdList(reference->m_ParamIDs).c_str(),
                      PresetLabel(*preset).c_str(), FormatIdList(preset->m_ParamIDs).c_str());
        }
    }
}

void CUltoAudioPresetSet::CheckBaseValueBySubPresetDefault(std::string& report, double expected, DefaultFlag when)
{
    const CPresetSelector selector("*|*|0,2|20");
    // Only the expected value is filled in, once for all groups. The name and id places remain,
    // and each occurs twice, hence the repeated arguments below.
    const std::string missingLine =
        FillValues("%s Parameter %s (param %d) does not exist. %s (param %d) must exist with value %g.", {expected});
    for (const Group& group : SelectGroups(*this, selector, GroupKey::Mask))
    {
        // Goes on only where the state of the flag is the one asked for. With `DefaultFlag::Clear`
        // that includes an address that has no such sub-preset.
        if (!group.base || group.HasDefaultSubPreset() != (when == DefaultFlag::Set))
            continue;
        for (const uint32_t id : selector.GetParamIDs())
        {
            const std::string name = GetParamDisplayName(id);
            // Read without sorting, so the first value of a repeated id counts.
            const auto value = group.base->GetParam(id);
            if (CheckRule(report, value.has_value(), missingLine.c_str(), PresetLabel(*group.base).c_str(),
                          name.c_str(), id, name.c_str(), id))
            {
                CheckParamRule(report, *value == expected, "%s %s (param %d) value (=%g) should be equal to %g.",
                               *group.base, id, {*value, expected});
            }
        }
    }
}

void CUltoAudioPresetSet::CheckDefaultSubPresetMatchesBase(std::string& report)
{
    for (const Group& group : SelectGroups(*this, CPresetSelector("*|*|0, 3-5"), GroupKey::SubTypeIndex))
    {
        if (!group.base)
            continue;
        // Sorting comes before the look-ups, so for a repeated id the last value is compared on
        // both sides.
        group.base->SortByID();
        for (const auto& [key, preset] : group.subPresets)
        {
            if (preset->IsDefault())
            {
                preset->SortByID();
                CheckValuesMatchBase(report, *preset, *group.base);
            }
        }
    }
}

void CUltoAudioPresetSet::CheckSubPresetDefaultWhenBaseOff(std::string& report)
{
    const CPresetSelector selector("*|*|0, 3|153");
    // `front()` relies on the selector text naming a parameter id.
    const uint32_t id = selector.GetParamIDs().front();
    for (const Group& group : SelectGroups(*this, selector, GroupKey::SubTypeIndex))
    {
        if (!group.base)
            continue;
        group.base->SortByID();
        // A base preset without the parameter is skipped as well, since an empty optional is
        // unequal to 0. Only an explicit 0 calls for the default flag.
        if (group.base->GetParam(id) != 0.0)
            continue;
        for (const auto& [key, preset] : group.subPresets)
        {
            CheckRule(report, preset->IsDefault(),
                      "%s preset MUST be set to default as %s base-preset has %s (param %d) = 0.",
                      PresetLabel(*preset).c_str(), PresetLabel(*group.base).c_str(), GetParamDisplayName(id).c_str(),
                      id);
        }
    }
}
