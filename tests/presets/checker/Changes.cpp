/*
 * Applies changes to copies of a valid set and compares the report of a profile line by line. Put,
 * Drop and the other makers return closures that look up their preset by Place only when they run,
 * so a later change in a case sees the results of the earlier ones. ExpectReports runs them in the
 * order listed.
 */
#include "presets/checker/Changes.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace
{

CUltoAudioPreset& At(CUltoAudioPresetSet& set, Place place)
{
    CUltoAudioPreset* preset = set.Find(place.output, place.sound, place.mask);
    // A wrong place in a table ends the test with this message instead of a null access.
    if (!preset)
        throw std::logic_error("the change names a preset that the set lacks");
    return *preset;
}

} // namespace

Lines LinesOf(std::string_view report)
{
    constexpr std::string_view LineEnd = "\r\n";
    Lines lines;
    for (size_t end; (end = report.find(LineEnd)) != report.npos; report.remove_prefix(end + LineEnd.size()))
        lines.emplace_back(report.substr(0, end));
    // Text after the last line end is left over here: "a\r\nb" gives the one line a and fails.
    EXPECT_EQ(report, "");
    return lines;
}

CUltoAudioPreset AsDefault(CUltoAudioPreset preset, bool isDefault)
{
    preset.m_wFlags = isDefault ? PRESET_FLAG_DEFAULT : 0;
    return preset;
}

CUltoAudioPreset Named(CUltoAudioPreset preset, std::string name)
{
    preset.m_strName = std::move(name);
    return preset;
}

Change Put(Place place, uint32_t id, double value)
{
    // Captured by value, because the closure runs after the arguments are gone.
    return [=](CUltoAudioPresetSet& set) { At(set, place).SetParam(id, value); };
}

Change Drop(Place place, uint32_t id)
{
    // A parameter that was not there fails the test, since the case would then change nothing.
    return [=](CUltoAudioPresetSet& set) { EXPECT_TRUE(At(set, place).RemoveParam(id)); };
}

Change ToggleDefault(Place place)
{
    // Flips one bit and keeps the other flags, whereas AsDefault overwrites them all.
    return [=](CUltoAudioPresetSet& set) { At(set, place).m_wFlags ^= PRESET_FLAG_DEFAULT; };
}

Change Rename(Place place, std::string name)
{
    return [=](CUltoAudioPresetSet& set) { At(set, place).m_strName = name; };
}

Change Remove(Place place)
{
    return [=](CUltoAudioPresetSet& set) { set.RemovePreset(*set.IndexOf(&At(set, place))); };
}

Change Duplicate(Place place, std::optional<Place> copyAt)
{
    // Without copyAt the copy keeps its address, which puts two presets at one place.
    return [place, target = copyAt.value_or(place)](CUltoAudioPresetSet& set) {
        CUltoAudioPreset copy = At(set, place);
        copy.m_nOutputMode = target.output;
        copy.m_nSoundMode = target.sound;
        copy.m_dwSubType = target.mask;
        set.AddPresetCopy(copy);
    };
}

Change Product(uint32_t type, uint8_t major, uint8_t minor)
{
    return [=](CUltoAudioPresetSet& set) {
        set.m_nProductType = type;
        set.SetVersion(major, minor, 0);
    };
}

void ExpectReports(const CUltoAudioPresetSet& valid, const Profile& profile, std::initializer_list<ReportCase> cases)
{
    CUltoAudioPresetSet set = valid;
    // If the valid set already gives a report, no case runs, as its lines could not be put down to
    // the changes.
    ASSERT_EQ(profile(set), "");

    for (const ReportCase& row : cases)
    {
        // The changes and the profile can both alter the set, so each case starts again from
        // valid.
        set = valid;
        for (const Change& change : row.changes)
            change(set);
        EXPECT_EQ(LinesOf(profile(set)), row.expected) << "in case " << &row - cases.begin() + 1;
    }
}
