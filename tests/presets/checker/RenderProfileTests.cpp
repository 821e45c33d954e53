/*
 * Builds preset sets that suit the render profiles, breaks them in small ways and compares the
 * lines of the resulting reports. For an output and sound mode a set holds a base preset, with
 * mask 0, and sub-presets with one mask bit each; the Version 3 and Version 4 sets share one
 * builder and differ in version, names and one added parameter. The tests hand a set and a table
 * of changes to ExpectReports, or call a check directly where the number or order of lines
 * matters. Table rows are independent: a preset removed in one row is back in the next.
 */
#include "base/Text.h"
#include "catalog/ParamIds.h"
#include "presets/checker/Changes.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{

// Masks for the sets with six sub-presets, one bit each. Apart from the line about duplicates,
// reports show the bit position and not the mask, so LevelerMidnight, 16, is the 4 in [0, 1, 4].
constexpr uint32_t AllOff = 1, VolumeOff = 2, LevelerOff = 4, LevelerNormal = 8, LevelerMidnight = 16, Peq2 = 32;
// Masks for the named set. They reuse the low bits of the list above, so a mask has a meaning only
// together with its set: 4 is Midnight here and LevelerOff there.
constexpr uint32_t Off = 1, Normal = 2, Midnight = 4;

// A band owns five consecutive ids from 35 + 10 * band. Band 1 fills 45 to 49, with its frequency
// at 46, gain at 47, Q at 48 and active switch at 49; band 10 ends at 139.
void PutPeq2Band(CUltoAudioPreset& preset, uint32_t band, double frequency, double q)
{
    uint32_t id = 35 + 10 * band;
    // The values must stay in id order, since the id advances by one for each of them.
    for (const double value : {0.0, frequency, 0.0, q, 1.0})
        preset.SetParam(id++, value);
}

// Five addresses, each with a named base and three sub-presets. Sound mode 0 is the default of its
// output mode. Normal is the default sub-preset because every base has its leveler on.
CUltoAudioPresetSet MakeNamedSet()
{
    CUltoAudioPresetSet set;
    set.SetVersion(3, 1, 0);
    const auto add = [&](int32_t output, int32_t sound, const char* name) {
        CUltoAudioPreset base = MakePreset(output, sound, 0, {{UAAP_LEVELER_ACTIVE, 1}, {UAAP_IVOLUME_GAIN, 2.5}});
        uint32_t band = 1;
        for (const double frequency : {64, 128, 512, 2048, 8192})
            PutPeq2Band(base, band++, frequency, 3);
        // These are the active switches of bands 6 to 10: band 6 starts at 95, so its switch is
        // 99. The other parameters of those bands stay absent.
        for (const uint32_t id : {99, 109, 119, 129, 139})
            base.SetParam(id, 0);
        set.AddPresetCopy(AsDefault(Named(base, name), sound == 0));
        for (const uint32_t mask : {Off, Normal, Midnight})
        {
            // Off alone has the leveler at 0. The gain repeats the base's 2.5, because a differing
            // value is reported. The name carries the mask, so [0, 0, 1] is called "Sub 2".
            const CUltoAudioPreset preset = MakePreset(
                output, sound, mask, {{UAAP_LEVELER_ACTIVE, mask == Off ? 0. : 1.}, {UAAP_IVOLUME_GAIN, 2.5}});
            set.AddPresetCopy(AsDefault(Named(preset, Format("Sub %u", mask)), mask == Normal));
        }
    };
    add(0, 0, "Movie");
    add(0, 1, "Music");
    add(0, 2, "Web");
    add(1, 0, "Headphones");
    add(2, 0, "External Speakers");
    return set;
}

// Adds the six sub-presets of one address. Their values lean on the base from MakeRenderSet and
// must change with it: its active leveler makes LevelerNormal the default, and the leveler trims
// follow its trim of -1. Peq2 has to be a default too, whatever the leveler does.
void AddSubPresets(CUltoAudioPresetSet& set, int32_t output, int32_t sound)
{
    CUltoAudioPreset allOff = MakePreset(output, sound, AllOff, {{UAAP_MULTIBAND_ACTIVE, 0}, {177, 0}});
    CUltoAudioPreset volumeOff = MakePreset(output, sound, VolumeOff, {{20, 1}, {14, 0}});
    // On output mode 0 two parameters are enough for each of these presets; the longer lists are
    // for the external outputs.
    if (output > 0)
    {
        for (const uint32_t id : {1, 6, 9, 13, 20, 21, 30, 150, 153})
            allOff.SetParam(id, 0);
        // Five ids beside 20 and 14 make exactly the 7 parameters demanded of an external
        // VolumeOff. No id is in both lists, so the merge has no conflict to settle.
        volumeOff.MergeByPriority(MakePreset(0, 0, 0, {{15, -80}, {16, 0}, {17, -140}, {19, 1}, {33, 1}}));
    }
    set.AddPresetCopy(allOff);
    set.AddPresetCopy(volumeOff);

    set.AddPresetCopy(MakePreset(output, sound, LevelerOff, {{153, 0}, {27, -1}}));
    set.AddPresetCopy(AsDefault(MakePreset(output, sound, LevelerNormal, {{153, 1}, {27, -1}})));
    // The trim must be the base's -1 plus an offset, -9 on output mode 0 and -6 on the others,
    // which gives -10 and -7.
    set.AddPresetCopy(MakePreset(output, sound, LevelerMidnight, {{153, 1}, {27, output == 0 ? -10. : -7.}}));

    CUltoAudioPreset peq2 = MakePreset(output, sound, Peq2, {{UAAP_IPEQ_2_ACTIVE, 0}});
    // The frequency doubles from 32 in band 1 (16 << 1) to 16384 in band 10 (16 << 10). Band 10's
    // Q appears in a report as 0.707107, and 0.70711 is too coarse to match it.
    for (uint32_t band = 1; band <= 10; ++band)
        PutPeq2Band(peq2, band, 16 << band, band == 1 ? 0.4 : band == 10 ? std::sqrt(0.5) : 3);
    set.AddPresetCopy(AsDefault(peq2));
}

/// Seven output modes, in each of which the last sound mode is the default.
CUltoAudioPresetSet MakeRenderSet(uint8_t major, const Lines& names)
{
    CUltoAudioPresetSet set;
    set.SetVersion(major, 2, 0);
    for (int32_t output = 0; output < 7; ++output)
    {
        for (int32_t sound = 0; sound < std::ssize(names); ++sound)
        {
            // The sub-presets are measured against these values. With 153 and 20 both at 1,
            // neither LevelerOff nor VolumeOff may be a default, and -80 is the lowest value
            // accepted for 17.
            const CUltoAudioPreset base =
                MakePreset(output, sound, 0, {{153, 1}, {154, -20}, {310, 3}, {20, 1}, {17, -80}, {26, 0}, {27, -1}});
            set.AddPresetCopy(AsDefault(Named(base, names[sound]), sound + 1 == std::ssize(names)));
            AddSubPresets(set, output, sound);
        }
    }
    return set;
}

// Puts the bypass switch into bases and sub-presets alike once the set is complete. This takes an
// external VolumeOff from 7 parameters to 8, and WithoutConflict removes the lines that follow
// from it.
CUltoAudioPresetSet MakeVersion3Set(const Lines& names)
{
    CUltoAudioPresetSet set = MakeRenderSet(3, names);
    for (const auto& preset : set.m_Presets)
        preset->SetParam(UAAP_BYPASS_ALL, 0);
    return set;
}

// Each name belongs to a fixed sound mode, so their order matters. Without the bypass switch the
// external VolumeOff presets keep 7 parameters, and no report needs filtering.
CUltoAudioPresetSet MakeVersion4Set()
{
    return MakeRenderSet(4, {"Movies", "Music", "Voice", "Gaming", "UltoSense"});
}

/// The bypass switch is an eighth parameter in the VolumeOff sub-presets of every external output. Expects the line
/// for each of them, and takes it out of the report.
std::string WithoutConflict(std::string report, int soundModeCount)
{
    for (int output = 1; output < 7; ++output)
    {
        for (int sound = 0; sound < soundModeCount; ++sound)
        {
            // The third number is VolumeOff's bit position, 1, and not its mask, 2.
            const std::string line =
                Format("[%d, %d, 1] VolumeOff sub-preset must have exactly 7 parameters\r\n", output, sound);
            const size_t position = report.find(line);
            // A missing line fails the test without ending the loop, so one run names every
            // address concerned; erasing at npos would throw. Only the first copy of a line is
            // erased, so a line printed twice stays visible in the report.
            if (position == std::string::npos)
                ADD_FAILURE() << "missing: " << line;
            else
                report.erase(position, line.size());
        }
    }
    return report;
}

// Captures the argument by value, because the returned function outlives this call. The 5 must
// equal the number of names given to MakeVersion3Set.
Profile Version3Profile(uint32_t soundModeSet)
{
    return [=](CUltoAudioPresetSet& set) { return WithoutConflict(set.CheckUltoAudio3(soundModeSet), 5); };
}

// The line for a parameter 19 that the first preset has and the other lacks. It prints label,
// name, other label, other name, which is not the order of the arguments. The empty defaults suit
// the sub-presets from AddSubPresets, which have no names.
std::string OnlyIn(const char* preset, const char* other, const char* name = "", const char* otherName = "")
{
    return Format(
        "%s Parameter \"IVOLUME HARDKNEE\" (param 19) exist in preset \"%s\" but not exist in preset %s \"%s\"", preset,
        name, other, otherName);
}

} // namespace

// The leveler rows show how the defaults follow the base. With 153 at 1, exactly one of Normal and
// Midnight must be the default and Off must not; with 153 at 0, Off must be the only one. Each
// sub-preset at odds with a 0 gets its own line. If the base lacks 153, only that is reported.
// Setting it to 0 and moving the flag from Normal to Off in the same row is accepted.
TEST(RenderProfiles, Version3Named)
{
    // A duplicate is reported with its raw mask, so Midnight is 4, while the other lines give the
    // bit position, so Normal is 1. An extra parameter in Normal is reported once against each of
    // its two siblings. NAN equals nothing, so it fails the demand for 0.
    ExpectReports(
        MakeNamedSet(), &CUltoAudioPresetSet::CheckUltoAudio3Named,
        {
            {{Product(3, 4)}, {"Product Type should be \"UltoAudio\"", "Product Version should be 3.x"}},
            {{Remove({0, 2})}, {"[0, 2] Web preset does not exists"}},
            {{Rename({0, 1}, "music")}, {"[0, 1] Preset name mismatch, should be \"Music\""}},
            {{Rename({2, 0}, "External"), ToggleDefault({2, 0}), ToggleDefault({1, 0})},
             {"[1, 0] Headphones preset must be set as default",
              "[2, 0] Preset name mismatch, should be \"External Speakers\"",
              "[2, 0] External Speakers preset must be set as default"}},
            {{ToggleDefault({0, 0})}, {"[0, x] Default flag was not defined to any of the sound modes"}},
            {{ToggleDefault({0, 2})}, {"[0, x] Default flag was defined to more than one preset"}},
            {{Duplicate({0, 1, Midnight})}, {"[0, 1, 4] has 2 presets for the same output/sound/type combination"}},
            {{Remove({1, 0, Normal})}, {"[1, 0, 1] Sub-preset does not exist"}},
            {{Drop({0, 1}, 153), ToggleDefault({0, 1, Off})},
             {"[0, 1] Parameter LEVELER ACTIVE (param 153) does not exist"}},
            {{ToggleDefault({0, 1, Off}), ToggleDefault({0, 1, Midnight})},
             {"[0, 1] LEVELER ACTIVE (param 153) is 1 then sub-preset Off must NOT be set to default",
              "[0, 1] LEVELER ACTIVE (param 153) is 1 then sub-preset Normal OR Midnight must be set to default (not "
              "both)"}},
            {{Put({2, 0}, 153, 0), ToggleDefault({2, 0, Midnight})},
             {"[2, 0] LEVELER ACTIVE (param 153) is 0 then sub-preset Off must be set to default",
              "[2, 0] LEVELER ACTIVE (param 153) is 0 then sub-preset Normal must NOT be set to default",
              "[2, 0] LEVELER ACTIVE (param 153) is 0 then sub-preset Midnight must NOT be set to default"}},
            {{Put({2, 0}, 153, 0), ToggleDefault({2, 0, Off}), ToggleDefault({2, 0, Normal})}, {}},
            {{Put({0, 0, Normal}, 19, 1)},
             {OnlyIn("[0, 0, 1]", "[0, 0, 0]", "Sub 2", "Sub 1"), OnlyIn("[0, 0, 1]", "[0, 0, 2]", "Sub 2", "Sub 4")}},
            {{Put({0, 0, Off}, 14, -3)},
             {"[0, 0, 0] IVOLUME GAIN (param 14) value (=-3) is different then base value (=2.5)"}},
            {{Put({0, 0}, 48, 1), Put({0, 0}, 86, 8000), Drop({0, 0}, 47), Put({0, 0}, 139, 1), Put({2, 0}, 2, NAN)},
             {"[2, 0] Parameter \"MUTE\" (param 2) value must be 0",
              "[0, 0] Parameter \"PEQ2 BAND5 FREQ\" (param 86) value must be 8192",
              "[0, 0] Parameter \"PEQ2 BAND1 Q\" (param 48) value must be 3",
              "[0, 0] Parameter PEQ2 BAND1 GAIN (param 47) does not exist",
              "[0, 0] Parameter \"PEQ2 BAND10 ACTIVE\" (param 139) value must be 0"}},
        });
}

// The order of the lines is part of the expectation: bases first, then the default of output mode
// 0, then the sub-presets. The product type draws no line, and neither do the defaults of output
// modes 1 and 2.
TEST(RenderProfiles, AnEmptySetLacksEverything)
{
    Lines expected = {"Product Version should be 3.x",
                      "[0, 0] Movie preset does not exists",
                      "[0, 1] Music preset does not exists",
                      "[0, 2] Web preset does not exists",
                      "[1, 0] Headphones preset does not exists",
                      "[2, 0] External Speakers preset does not exists",
                      "[0, x] Default flag was not defined to any of the sound modes"};
    // Five addresses with three sub-presets each add 15 lines to the 7 above.
    for (const char* address : {"0, 0", "0, 1", "0, 2", "1, 0", "2, 0"})
    {
        for (const int position : {0, 1, 2})
            expected.push_back(Format("[%s, %d] Sub-preset does not exist", address, position));
    }
    CUltoAudioPresetSet set;
    EXPECT_EQ(LinesOf(set.CheckUltoAudio3Named()), expected);

    // The version; then, for each output mode, the sound modes' presets and the default. No name is missed.
    EXPECT_EQ(LinesOf(set.CheckUltoAudio3x()).size(), 1u + 7 * (4 * 7 + 1));
    // One preset fewer is looked for in each sound mode, as this profile does not demand Peq2.
    // That gives 5 * 6 + 1 = 31 lines for each output mode and 218 in all.
    EXPECT_EQ(LinesOf(set.CheckUltoAudio3(0)).size(), 1u + 7 * (5 * 6 + 1));
    // The number demanded is not a constant: it is 6 for this set and 7 for the one from
    // MakeVersion4Set.
    EXPECT_EQ(LinesOf(set.CheckUltoAudio4x()).back(), "Input preset file contains (0) Output Modes. It should be (6).");
}

// The empty names pass, so this profile does not depend on names. Parameter lists are compared
// across sound modes at the same sub-preset: an extra parameter in [0, 3, 0] is reported against
// [0, 0, 0].
TEST(RenderProfiles, Version3x)
{
    const CUltoAudioPresetSet best = MakeVersion3Set({"", "", "", ""});
    // The 4 matches the number of names above; a larger count would report failures for addresses
    // that the set does not have.
    ExpectReports(
        best, [](CUltoAudioPresetSet& set) { return WithoutConflict(set.CheckUltoAudio3x(), 4); },
        {
            {{Product(1, 2)}, {"Product Type should be \"UltoAudio\"", "Product Version should be 3.x"}},
            {{Duplicate({0, 0, Peq2}), Put({6, 3}, 26, 1)},
             {"[6, 3] Parameter \"IVOLUME LEVELER SELECT\" (param 26) value must be 0",
              "[0, 0, 32] has 2 presets for the same output/sound/type combination"}},
            {{Put({0, 0, LevelerOff}, 27, 0)},
             {"[0, 0, 2] IVOLUME TRIM OUTPUT (param 27) value (=0) is different than base value (=-1)"}},
            {{Put({1, 0}, 2, 1), Put({0, 1}, 1, 1), Put({0, 1, LevelerOff}, 1, 1), Put({0, 3, AllOff}, 19, 0)},
             {"[0, 1] Parameter \"BYPASS ALL\" (param 1) value must be 0",
              "[0, 1, 2] Parameter \"BYPASS ALL\" (param 1) value must be 0",
              "[1, 0] Parameter \"MUTE\" (param 2) value must be 0", OnlyIn("[0, 3, 0]", "[0, 0, 0]")}},
        });

    // Making room for the seven parameters only trades one line for another.
    CUltoAudioPresetSet set = best;
    Drop({6, 3, VolumeOff}, UAAP_BYPASS_ALL)(set);
    const Lines lines = LinesOf(set.CheckUltoAudio3x());
    // There are 6 * 4 = 24 external VolumeOff presets. In 23 of them the count is still wrong, and
    // the changed one now has 7 parameters but lacks the bypass switch, so the total stays the
    // same.
    EXPECT_EQ(lines.size(), 6u * 4);
    EXPECT_EQ(lines.back(), "[6, 3, 1] Parameter BYPASS ALL (param 1) does not exist");
}

// Names match in any case, as the mixed spelling of the accepted set shows. In the row with
// renames, index 2 already holds GAMING, so the second one at index 3 is surplus, Cinema is not a
// known name, and Music and Speech are missing. The new name at [1, 1] draws no line.
TEST(RenderProfiles, Version3)
{
    const CUltoAudioPresetSet usual = MakeVersion3Set({"Music", "movies", "GAMING", "Speech", "Recording"});
    // Under set 1, sound modes 3 and 4 are reported against each other, in whichever of the two
    // the extra parameter lies. The same parameter in Peq2 draws no line, and neither does a
    // removed Peq2.
    ExpectReports(usual, Version3Profile(1),
                  {
                      {{Product(0, 2), Remove({0, 0, Peq2})}, {"Product Version should be 3"}},
                      {{Rename({0, 0}, "Cinema"), Rename({0, 3}, "Gaming"), Rename({1, 1}, "Any")},
                       {"CINEMA (index =0) preset name should not be present in the preset file.",
                        "GAMING (index =3) preset name should not be present in the preset file.",
                        "MUSIC preset name is not be present in the preset file.",
                        "SPEECH preset name is not be present in the preset file."}},
                      {{Put({6, 4, AllOff}, 19, 0), Put({6, 3}, 19, 0), Put({6, 3, Peq2}, 19, 0)},
                       {OnlyIn("[6, 3]", "[6, 4]", "Speech", "Recording"), OnlyIn("[6, 4, 0]", "[6, 3, 0]")}},
                  });

    const CUltoAudioPresetSet games =
        MakeVersion3Set({"War Room", "Soundscape", "Battlefield", "Action", "Multimedia"});
    // The copy has to come before the new parameter, or both presets would hold 19 and there would
    // be no difference to report. Sound mode 5 exists only through this copy.
    const ReportCase laterPair = {{Duplicate({2, 4, AllOff}, Place{2, 5, AllOff}), Put({2, 4, AllOff}, 19, 0)},
                                  {OnlyIn("[2, 4, 0]", "[2, 5, 0]")}};
    // Sets 0, 3 and 4 report sound mode 4 against 5, where set 1 reports 3 against 4.
    ExpectReports(usual, Version3Profile(0), {laterPair});
    ExpectReports(games, Version3Profile(3), {laterPair});
    ExpectReports(games, Version3Profile(4), {laterPair});
}

// Presence, counts and defaults are judged separately, so one change can draw several lines:
// without its Peq2, [6, 4] has a missing sub-preset and also 5 sub types instead of 6. A default
// flag on AllOff does not make up for a removed default base. Moving the flag to another sound
// mode leaves one default in an unexpected place, which is only a warning.
TEST(RenderProfiles, Version4OnTheSetAsAWhole)
{
    // Copying a base to output mode 7 creates an eighth output mode with a single sound mode, so
    // both counts are reported.
    ExpectReports(
        MakeVersion4Set(), &CUltoAudioPresetSet::CheckUltoAudio4x,
        {
            {{Product(1, 5), Duplicate({3, 1}), Rename({6, 4}, "Sense"), Rename({6, 0}, "Movie")},
             {"Product Type should be \"UltoAudio\"", "Product Version should be 4.x",
              "[3, 1, 0] has 2 presets for the same output/sound/type combination",
              "[6, 0] Preset name mismatch, should be \"Movies\"",
              "[6, 4] Preset name mismatch, should be \"UltoSense\""}},
            {{Remove({2, 4}), ToggleDefault({2, 4, AllOff})},
             {"[2, 4] Preset does not exist", "[2, x] Default flag was not defined to any of the sound modes"}},
            {{Remove({6, 4, Peq2})},
             {"[6, 4, 5] Sub-preset does not exist", "[6, 4] preset has (5) number of Sub Types. It should be (6)."}},
            {{ToggleDefault({5, 0})}, {"[5, x] Default flag was defined to more than one sound mode"}},
            {{ToggleDefault({5, 1}), ToggleDefault({5, 4})},
             {"WARNING : Sound Mode (1) is default Sound Mode for Output Mode (5). It should be (4)."}},
            {{Put({1, 1}, 175, 1), Duplicate({0, 0}, Place{7, 0}), Put({0, 4, AllOff}, 19, 0), Put({4, 4}, 2, 1)},
             {"[4, 4] Parameter \"MUTE\" (param 2) value must be 0", OnlyIn("[0, 4, 0]", "[0, 0, 0]"),
              "Input preset file contains (8) Output Modes. It should be (7).",
              "Output Mode (7) has (1) Sound Modes. It should be (5).",
              "[1, 1] Parameter \"ECHO CANCELLER SUPPORT\" (param 175) value must be 0"}},
            {{Drop({1, 0, AllOff}, 180), Drop({1, 0, AllOff}, 177), Drop({2, 0}, 26)},
             {"[2, 0] Parameter IVOLUME LEVELER SELECT (param 26) does not exist",
              "[1, 0, 0] Parameter MULTIBAND ACTIVE (param 180) does not exist"}},
        });

    // This variant accepts sound mode 1 as the default, where CheckUltoAudio4x warns. It also
    // demands 177 in the external AllOff, whose absence the other check leaves unreported.
    ExpectReports(MakeVersion4Set(), &CUltoAudioPresetSet::CheckUltoAudio4xB,
                  {
                      {{ToggleDefault({5, 1}), ToggleDefault({5, 4})}, {}},
                      {{Drop({1, 0, AllOff}, 177), Put({2, 0, AllOff}, 180, 1)},
                       {"[2, 0, 0] Parameter \"MULTIBAND ACTIVE\" (param 180) value must be 0",
                        "[1, 0, 0] Parameter SURROUND UPMIX ACTIVE (param 177) does not exist"}},
                  });
}

// Several rows include a change that must stay silent. A 154 equal to the base's -20 passes in
// AllOff, -1.0000004 passes for a trim of -1, and a 176 of 0 in the base asks nothing of the
// leveler sub-presets, while -0.5 obliges all three to have it. The minimum of -80 for 17 is not
// applied to output mode 0, and NAN draws no line there either, since it does not count as lower.
TEST(RenderProfiles, Version4OnTheSubPresets)
{
    // Two rules can look at the same parameter, so dropping 20 or 27 from a base gives two lines.
    // Without a base trim, the 5 in LevelerOff has nothing to be compared with and goes
    // unreported. Turning 20 off in the base is accepted only if VolumeOff becomes a default in
    // the same row.
    ExpectReports(
        MakeVersion4Set(), &CUltoAudioPresetSet::CheckUltoAudio4x,
        {
            {{ToggleDefault({1, 2, AllOff}), Put({1, 2, AllOff}, 30, 1), Put({1, 2, AllOff}, 310, 0),
              Put({1, 2, AllOff}, 154, -20)},
             {"[1, 2, 0] must NOT be set to default", "[1, 2, 0] Parameter \"AEQ ACTIVE\" (param 30) value must be 0",
              "[1, 2, 0] LEVELER MAKEUP (param 310) value (=0) is different than base value (=3)"}},
            {{Put({0, 0, VolumeOff}, 14, 1), Drop({1, 0, VolumeOff}, 17)},
             {"[0, 0, 1] Parameter \"IVOLUME GAIN\" (param 14) value must be 0",
              "[1, 0, 1] Parameter IVOLUME GATE (param 17) does not exist",
              "[1, 0, 1] VolumeOff sub-preset must have exactly 7 parameters"}},
            {{Drop({3, 3}, 20)},
             {"[3, 3] Parameter IVOLUME ACTIVE (param 20) does not exist",
              "[3, 3] Parameter IVOLUME ACTIVE (param 20) does not exist. IVOLUME ACTIVE (param 20) must exist with "
              "value 1."}},
            {{Put({3, 3}, 20, 0), ToggleDefault({4, 0, VolumeOff})},
             {"[3, 3] IVOLUME ACTIVE (param 20) is 0 then sub-preset VolumeOff must be set to default",
              "[4, 0] IVOLUME ACTIVE (param 20) is 1 then sub-preset VolumeOff must NOT be set to default",
              "[4, 0] IVOLUME ACTIVE (param 20) value (=1) should be equal to 0.",
              "[3, 3] IVOLUME ACTIVE (param 20) value (=0) should be equal to 1."}},
            {{Put({3, 3}, 20, 0), ToggleDefault({3, 3, VolumeOff})}, {}},
            {{ToggleDefault({0, 1, LevelerOff}), ToggleDefault({0, 1, LevelerNormal}), Put({0, 1}, 17, -90)},
             {"[0, 1] LEVELER ACTIVE (param 153) is 1 then sub-preset LevelerOff must NOT be set to default",
              "[0, 1] LEVELER ACTIVE (param 153) is 1 then sub-preset LevelerNormal OR LevelerMidnight must be set to "
              "default (not both)"}},
            {{Put({0, 1}, 153, 0), ToggleDefault({0, 1, LevelerMidnight})},
             {"[0, 1] LEVELER ACTIVE (param 153) is 0 then sub-preset LevelerOff must be set to default",
              "[0, 1] LEVELER ACTIVE (param 153) is 0 then sub-preset LevelerNormal must NOT be set to default",
              "[0, 1] LEVELER ACTIVE (param 153) is 0 then sub-preset LevelerMidnight must NOT be set to default"}},
            {{Put({0, 1, LevelerMidnight}, 19, 0)},
             {OnlyIn("[0, 1, 4]", "[0, 1, 3]"),
              "[0, 1, 2] preset contains (27, 153) parameters while [0, 1, 4] preset contains (19, 27, 153) "
              "parameters. Their parameters MUST match."}},
            {{Put({2, 2}, 139, 0), Put({2, 2}, 39, 0), ToggleDefault({2, 2, Peq2}), Put({2, 2, Peq2}, 39, 1),
              Put({2, 2, Peq2}, 138, 0.70711), Put({2, 2, Peq2}, 136, 16000), Drop({2, 2, Peq2}, 137)},
             {"[2, 2] Parameter IPEQ 2 ACTIVE (param 39) exist and should be removed",
              "[2, 2] Parameter PEQ2 BAND10 ACTIVE (param 139) exist and should be removed",
              "[2, 2, 5] Parameter \"IPEQ 2 ACTIVE\" (param 39) value must be 0",
              "[2, 2, 5] PEQ2 Sub-preset must be set to default",
              "[2, 2, 5] Parameter PEQ2 BAND10 GAIN (param 137) does not exist",
              "[2, 2, 5] Parameter \"PEQ2 BAND10 FREQ\" (param 136) value must be 16384",
              "[2, 2, 5] Parameter \"PEQ2 BAND10 Q\" (param 138) value must be 0.707107"}},
            {{Put({4, 0}, 176, -0.5), Put({4, 1}, 176, 0), ToggleDefault({4, 1, AllOff})},
             {"[4, 0, 2] Parameter IVOLUME CEILING (param 176) does not exist",
              "[4, 0, 3] Parameter IVOLUME CEILING (param 176) does not exist",
              "[4, 0, 4] Parameter IVOLUME CEILING (param 176) does not exist",
              "[4, 1, 0] must NOT be set to default"}},
            {{Put({6, 0, LevelerOff}, 27, 0), Put({0, 0, LevelerMidnight}, 27, 8),
              Put({6, 0, LevelerMidnight}, 27, -10), Put({0, 0, LevelerNormal}, 27, -1.0000004)},
             {"[6, 0, 2] IVOLUME TRIM OUTPUT (param 27) value (=0) is different then base value (=-1).",
              "[0, 0, 4] IVOLUME TRIM OUTPUT (param 27) value (=8) should be (-10 = base-param-value (-1) + offset "
              "(-9) ).",
              "[6, 0, 4] IVOLUME TRIM OUTPUT (param 27) value (=-10) should be (-7 = base-param-value (-1) + offset "
              "(-6) )."}},
            {{Drop({0, 1}, 27), Put({0, 1, LevelerOff}, 27, 5)},
             {"[0, 1] Parameter IVOLUME TRIM OUTPUT (param 27) does not exist.",
              "[0, 1] Parameter IVOLUME TRIM OUTPUT (param 27) does not exist."}},
            {{Put({5, 0}, 17, -90), Drop({5, 1}, 17), Put({5, 2}, 17, NAN)},
             {"[5, 0] IVOLUME GATE (param 17) value (=-90) should be equal or greater than -80.",
              "[5, 1] Parameter IVOLUME GATE (param 17) does not exist."}},
        });
}
