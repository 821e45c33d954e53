/*
 * Checks the preset model in memory: parameters and chunks inside a preset, searching and merging
 * inside a set, copying, and the names of parameters. Two helpers add a priority or the default
 * flag to a preset, so that sets can be written as one expression. Many expectations concern which
 * of several matches wins, and results often depend on the order in which presets were added.
 * Presets are addressed by output mode, sound mode and a sub-type that is a mask of bits.
 */
#include "presets/ParamNames.h"
#include "presets/Samples.h"

#include <gtest/gtest.h>

namespace
{

CUltoAudioPreset WithPriority(CUltoAudioPreset preset, uint8_t priority)
{
    preset.m_nPriority = priority;
    return preset;
}

CUltoAudioPreset AsDefault(CUltoAudioPreset preset)
{
    // Adds the flag and keeps those that are already set.
    preset.m_wFlags |= PRESET_FLAG_DEFAULT;
    return preset;
}

} // namespace

TEST(Preset, OfARepeatedIdSearchesTakeTheFirstAndSortingTheLast)
{
    CUltoAudioPreset preset = MakePreset(0, 0, 0, {{9, 1}, {3, 2}, {9, 3}});
    // Overwrites the first 9 and leaves the second, whereas the 7 below is missing and goes to the
    // end.
    preset.SetParam(9, 4);
    preset.SetParam(7, 5);
    EXPECT_EQ(preset.GetParam(9), 4);
    EXPECT_FALSE(preset.GetParam(8));
    EXPECT_EQ(ParamsOf(preset), (Params{{9, 4}, {3, 2}, {9, 3}, {7, 5}}));

    CUltoAudioPreset sorted = preset;
    // Sorting also removes repeats and keeps the last value, so 9 ends as 3 and not as the 4 that
    // GetParam finds.
    sorted.SortByID();
    EXPECT_EQ(ParamsOf(sorted), (Params{{3, 2}, {7, 5}, {9, 3}}));
    sorted.AppendParam(9, 6);
    sorted.SortByID();
    EXPECT_EQ(ParamsOf(sorted), (Params{{3, 2}, {7, 5}, {9, 6}}));

    // Removes both entries with the id, which is why a second call finds none. Two entries remain,
    // so position 2 is past the end.
    EXPECT_TRUE(preset.RemoveParam(9));
    EXPECT_FALSE(preset.RemoveParam(9) || preset.RemoveParamAt(2));
    EXPECT_EQ(ParamsOf(preset), (Params{{3, 2}, {7, 5}}));
}

TEST(Preset, ChunksAreSetByIdAndReadByPosition)
{
    CUltoAudioPreset preset;
    preset.SetChunk(5, Bytes{1});
    preset.SetChunk(0, Bytes{2, 2});
    // Replaces the chunk with id 5 where it stands, at position 0.
    preset.SetChunk(5, Bytes{3, 3, 3});
    EXPECT_FALSE(preset.IsEmpty());
    EXPECT_EQ(preset.GetChunkSize(0), 3u);
    // The argument is a position: there are two chunks, so 5 is out of range and gives 0 although
    // a chunk has that id.
    EXPECT_EQ(preset.GetChunkSize(5), 0u);
    EXPECT_FALSE(preset.GetChunk(2) || preset.RemoveChunkAt(2));

    EXPECT_TRUE(preset.RemoveChunkAt(0));
    EXPECT_EQ(preset.IndexOfChunk(0), 0u);
    EXPECT_EQ(preset.m_Chunks, (std::vector<Bytes>{{2, 2}}));
}

TEST(Preset, ClearKeepsTheAddressAndEqualityIgnoresIt)
{
    CUltoAudioPreset preset = *MakeDescribedSet().GetPreset(0);
    // Address and parameter agree; the chunks make the difference.
    EXPECT_NE(preset, MakePreset(MODE_NOT_SET, 2, preset.GetSubType(), {{0x1234, -2.0}}));
    preset.Clear();
    EXPECT_EQ(preset, CUltoAudioPreset());
    EXPECT_EQ(preset.GetName(), "");
    // The text, the address and the default flag survive clearing, unlike the name and the
    // contents.
    EXPECT_EQ(preset.m_strText, "Low");
    EXPECT_TRUE(preset.IsAt(MODE_NOT_SET, 2) && preset.IsDefault());
    EXPECT_NE(MakePreset(0, 0, 0, {{1, 1}}), MakePreset(0, 0, 0, {{1, 2}}));
}

TEST(PresetSet, FindComparesTheSubTypeAndFindOrCreateDoesNot)
{
    CUltoAudioPresetSet set = MakeSet({MakePreset(1, 0), MakePreset(0, 1, 6), MakePreset(0, 1, 6)});
    // The sub-type must match exactly: 2 is a part of the mask 6 and still finds nothing.
    EXPECT_FALSE(set.Find(0, 1, 0) || set.Find(0, 1, 2) || set.GetPreset(3) || set.RemovePreset(3));
    EXPECT_EQ(set.IndexOf(set.Find(0, 1, 6)), 1u);
    EXPECT_EQ(set.IndexOf(&set.FindOrCreate(0, 1)), 1u);
    EXPECT_TRUE(set.RemovePreset(0));
    // The preset at these modes was just removed, so a new one is added at the end.
    EXPECT_EQ(set.IndexOf(&set.FindOrCreate(1, 0)), 2u);
    // Three presets exist, but none has contents, and that is what counts as empty.
    EXPECT_TRUE(set.IsEmpty());
}

TEST(PresetSet, ANewPresetIsNamedAfterItsSource)
{
    // The name is what follows the last backslash, without the last extension. Dots in folder
    // names do not count, a dot at the very start begins no extension, and the result is cut to
    // 259 characters.
    const std::pair<std::string, std::string> names[] = {
        {"C:\\presets\\Music.Pro.xml", "Music.Pro"},
        {"C:\\a\\b.c\\name", "name"},
        {"dir\\.cfg", ".cfg"},
        {"SrvInf:1a", "SrvInf:1a"},
        {"", ""},
        {std::string(300, 'n') + ".bin", std::string(259, 'n')},
    };
    for (const auto& [source, name] : names)
    {
        CUltoAudioPresetSet set;
        const CUltoAudioPreset& preset = set.FindOrCreate(2, 3, source);
        EXPECT_EQ(preset.GetName(), name);
        EXPECT_EQ(preset.m_strSource, source);
    }
}

TEST(PresetSet, SubPresetsApplyByMaskAndPriority)
{
    const CUltoAudioPresetSet set = MakeSet({
        AsDefault(MakePreset(0, 1, 0b0000, {{1, 0}})),
        MakePreset(0, 1, 0b0001, {{2, 0}}),
        AsDefault(MakePreset(0, 1, 0b0010, {{10, 1}, {11, 1}})),
        AsDefault(MakePreset(0, 1, 0b0100, {{10, 2}, {12, 2}})),
        WithPriority(MakePreset(0, 1, 0b0110, {{11, 3}, {12, 3}}), 200),
        WithPriority(MakePreset(0, 1, 0b0010, {{12, 4}}), 1),
        MakePreset(0, 1, 0b1010, {{3, 0}}),
        AsDefault(MakePreset(1, 1, 0b1000, {{4, 0}})),
    });
    CUltoAudioPreset merged;
    // A sub-preset applies when its bits all lie within the mask, so 0110 and 0010 do and 1010
    // does not; 0000 is left out too. At equal priority the earlier value stays, so 10 remains 1.
    // Both 200 and 1 exceed the target's priority, so 12 goes from 2 to 3 and then to 4.
    set.ApplySubPresets(0, 1, 0b0110, merged);
    // Each priority is weighed against the target's own, not against that of the value's earlier source.
    EXPECT_EQ(ParamsOf(merged), (Params{{10, 1}, {11, 3}, {12, 4}}));

    // Joins the bits of the default presets at these modes, 0010 and 0100; the 1000 belongs to
    // another output mode.
    EXPECT_EQ(set.GetDefaultSubType(0, 1), 0b0110u);
    // Here one shared bit is enough: 1010 and 1001 have 1000 in common.
    EXPECT_EQ(set.CollectBySubType(0, 1, 0b1001), (std::vector{set.GetPreset(1), set.GetPreset(6)}));
}

TEST(PresetSet, ExpandsModeArguments)
{
    const CUltoAudioPresetSet set =
        MakeSet({MakePreset(2, 2), MakePreset(0, 3), MakePreset(0, 1), MakePreset(2, 2, 1)});
    // MODE_ALL gives the modes that occur in the set, once each. A definite mode is returned as it
    // is, even if no preset has it.
    EXPECT_EQ(set.GetOutputModes(MODE_ALL), (ModeSet{0, 2}));
    EXPECT_EQ(set.GetOutputModes(4), ModeSet{4});
    EXPECT_EQ(set.GetOutputModes(MODE_NONE), ModeSet{});
    EXPECT_EQ(set.GetSoundModes(0, MODE_ALL), (ModeSet{1, 3}));
    EXPECT_EQ(set.GetSoundModes(1, MODE_ALL), ModeSet{});
    EXPECT_EQ(set.GetSoundModes(1, 0), ModeSet{0});
}

TEST(PresetSet, ACopyIsDeepAndNeitherCopyNorClearTouchesTheTitle)
{
    CUltoAudioPresetSet original = MakeDescribedSet();
    original.m_strTitle = "Original";
    CUltoAudioPresetSet copy = MakeSet({{}, {}});
    copy.m_strTitle = "Copy";
    // Assigning replaces the two presets but leaves the target's own title; a set made by copying
    // starts without one.
    copy = original;
    EXPECT_EQ(copy.WriteBPAUBlob(), original.WriteBPAUBlob());
    EXPECT_EQ(CUltoAudioPresetSet(original).m_strTitle, "");

    // Appending a set to itself must stop after the presets it had at the start: one becomes two.
    original.AppendCopies(original);
    EXPECT_EQ(original.GetPresetCount(), 2u);
    EXPECT_NE(copy, original);
    original.Clear();
    EXPECT_EQ(original.WriteBPAUBlob(), CUltoAudioPresetSet().WriteBPAUBlob());
    EXPECT_EQ(copy, MakeDescribedSet());
    EXPECT_EQ(original.m_strTitle + copy.m_strTitle, "OriginalCopy");
}

TEST(ParamNames, ComeFromTheFirstFamilyThatHasTheId)
{
    // The display name drops the prefix UAAP_ or UVAP_ and turns underscores into spaces, while a
    // UVP_ name stays whole. An unknown id is shown as a signed number, so 0xFFFFFFFF reads -1.
    const struct
    {
        uint32_t id;
        const char *name, *displayName;
    } names[] = {
        {44, "UAAP_BAND1_ACTIVE", "BAND1 ACTIVE"},
        {1002, "UVAP_CNS_ACTIVE", "CNS ACTIVE"},
        {1063, "UVAP_BEAMFORMING_SELECT", "BEAMFORMING SELECT"},
        {1610, "UVP_CANCEL_ONOFF", "UVP_CANCEL_ONOFF"},
        {2001, "UAAP_LAB_TOGGLE_FIXED_FLOAT_OUTPUT", "LAB TOGGLE FIXED FLOAT OUTPUT"},
        {0xFFFFFFFF, "<Unknown -1>", "<Unknown -1>"},
    };
    for (const auto& expected : names)
    {
        EXPECT_EQ(GetParamName(expected.id), expected.name);
        EXPECT_EQ(GetParamDisplayName(expected.id), expected.displayName);
    }
}
