// The rules, and the cases of rules, that the profiles' tables do not reach.

#include "catalog/ParamIds.h"
#include "presets/checker/Changes.h"
#include "presets/checker/PresetRules.h"

#include <gtest/gtest.h>

#include <cmath>

// The name holds format directives and 5000 further characters. Used as a format string it would
// ask for arguments that are not there, and a fixed buffer would cut it short. The id 0xFFFFFFFF
// is printed as a signed number, and mask 2 appears as bit position 1.
TEST(CheckerRules, KeepLongNamesAndPercentSignsWhole)
{
    const std::string name = "100%s%n" + std::string(5000, 'x');
    const CUltoAudioPreset first = Named(MakePreset(0, 0, 0, {{0xFFFFFFFF, 1}}), name);
    const CUltoAudioPreset second = Named(MakePreset(0, 1, 2), "%d");

    std::string report;
    EXPECT_FALSE(CheckRule(report, false, name));
    CheckParamsSame(report, &first, &second);
    EXPECT_EQ(LinesOf(report), (Lines{name, "[0, 0] Parameter \"<Unknown -1>\" (param -1) exist in preset \"" + name +
                                                "\" but not exist in preset [0, 1, 1] \"%d\""}));
}

// At six decimals 0.7071069 and 0.707107 agree, while 0.70711 is off by 0.000003 and fails. The
// exact comparison still treats -0.0 as 0, and NAN fails at either precision, even against itself.
TEST(CheckerRules, CompareValuesAtTheGivenPrecision)
{
    const struct
    {
        double stored, expected;
        int32_t precision;
        bool passes;
    } cases[] = {
        {0.707107, 0.7071069, PRECISION_SIX_DECIMALS, true},
        {0.70711, 0.707107, PRECISION_SIX_DECIMALS, false},
        {-1.0000004, -1, PRECISION_SIX_DECIMALS, true},
        {NAN, NAN, PRECISION_SIX_DECIMALS, false},
        {1.0000004, 1, PRECISION_EXACT, false},
        {-0.0, 0, PRECISION_EXACT, true},
        {NAN, NAN, PRECISION_EXACT, false},
    };
    for (const auto& [stored, expected, precision, passes] : cases)
    {
        std::string report;
        CheckParam(report, MakePreset(0, 0, 0, {{UAAP_MUTE, stored}}), Presence::Required, UAAP_MUTE, expected,
                   precision);
        EXPECT_EQ(report.empty(), passes) << stored << " against " << expected;
    }
}

// The set has one output mode and two sound modes. Both bases are defaults, and the warning names
// the later one, 9. The two presets with mask 1 count as one sub type, and sound mode 9, which has
// none, draws no line.
TEST(CheckerRules, ExpectTheModesOfEachProductType)
{
    const CUltoAudioPresetSet set = MakeSet({AsDefault(MakePreset(0, 7)), AsDefault(MakePreset(0, 9)),
                                             AsDefault(MakePreset(0, 7, 1)), MakePreset(0, 7, 1)});
    const struct
    {
        std::vector<uint32_t> types;
        uint32_t variant;
        bool variantFlag;
        int outputs, sounds, defaultSound, subTypes;
    } cases[] = {
        {{0, 1, 2}, 3, true, 6, 4, 1, 6},  {{0, 1, 2}, 5, false, 7, 5, 4, 6}, {{3, 5, 6}, 4, false, 2, 3, 0, 4},
        {{3, 5, 6}, 0, true, 2, 3, 1, 6},  {{8}, 4, false, 7, 0, -1, 0},      {{8}, 6, false, 6, 0, -1, 0},
        {{4, 7, 9}, 4, true, 0, 0, -1, 0},
    };
    for (const auto& row : cases)
    {
        // Types in one row share their expectations, so each must give the same four lines.
        for (const uint32_t type : row.types)
        {
            std::string report;
            EXPECT_FALSE(set.CheckModeCounts(report, {type, row.variant, true, row.variantFlag, true}));
            EXPECT_EQ(report, Format("Input preset file contains (1) Output Modes. It should be (%d).\r\n"
                                     "Output Mode (0) has (2) Sound Modes. It should be (%d).\r\n"
                                     "WARNING : Sound Mode (9) is default Sound Mode for Output Mode (0). "
                                     "It should be (%d).\r\n"
                                     "[0, 7] preset has (1) number of Sub Types. It should be (%d).\r\n",
                                     row.outputs, row.sounds, row.defaultSound, row.subTypes))
                << "type " << type;
        }
    }

    // The result depends on this call alone: a line already in the report does not turn a pass
    // into a failure.
    std::string report = "An earlier line\r\n";
    EXPECT_TRUE(CUltoAudioPresetSet().CheckModeCounts(report, {}));
}

// The first preset selected, [0, 2], is the reference. When only the listed id 9 counts, all three
// presets have it, and just its value in [0, 0], 2 instead of 1, can differ. When whole lists
// count, [0, 1] is reported because it lacks 5.
TEST(CheckerRules, CompareParameterListsWithTheFirstSelected)
{
    const CUltoAudioPresetSet original =
        MakeSet({MakePreset(0, 2, 0, {{9, 1}, {5, 1}}), MakePreset(0, 0, 0, {{5, 1}, {9, 2}}),
                 MakePreset(0, 1, 0, {{9, 1}}), MakePreset(1, 0)});
    const struct
    {
        SParamListComparison comparison;
        Lines expected;
    } cases[] = {
        {{.bListedOnly = true}, {}},
        {{.bCompareValues = true, .bListedOnly = true},
         {"[0, 0] parameters and their values do not match with [0, 2]."}},
        {{}, {"[0, 1] parameters do not match with [0, 2]."}},
        {{.bCompareValues = true}, {"[0, 1] parameters and their values do not match with [0, 2]."}},
    };
    for (const auto& [comparison, expected] : cases)
    {
        CUltoAudioPresetSet set = original;
        std::string report;
        // A selector that finds no preset passes, as there is nothing to compare.
        EXPECT_TRUE(set.CheckParamListsMatch(report, "5|*|*", comparison));
        EXPECT_EQ(set.CheckParamListsMatch(report, "0|*|0|9", comparison), expected.empty());
        EXPECT_EQ(LinesOf(report), expected);
        // The preset was built with 9 before 5, so its ids end up in ascending order.
        EXPECT_EQ(set.GetPreset(0)->m_ParamIDs, (std::vector<uint32_t>{5, 9}));
    }
}

// Of two presets with mask 4 the later one counts, so the value 3 is not reported. The base holds
// MUTE twice and its first value, 1, is the reference, while the sub-preset's second value, 4, is
// the one reported. Mask 5 has its highest bit at position 2 and therefore the same label as mask
// 4. Output mode 1 has no base and draws no line.
TEST(CheckerRules, GroupsKeepTheLaterPresetAndTheirOwnBaseValues)
{
    CUltoAudioPresetSet set = MakeSet({
        MakePreset(1, 0, 4, {{UAAP_MUTE, 7}}),
        MakePreset(0, 0, 0, {{UAAP_MUTE, 1}, {UAAP_MUTE, 2}}),
        MakePreset(0, 0, 5, {{UAAP_MUTE, 5}}),
        MakePreset(0, 0, 4, {{UAAP_MUTE, 3}}),
        MakePreset(0, 0, 4, {{UAAP_MUTE, 1}, {UAAP_MUTE, 4}}),
        MakePreset(-1, 0, 4),
    });
    std::string report;
    set.CheckSubPresetValuesAgainstBase(report, "*|*|*|2", 0);
    EXPECT_EQ(LinesOf(report), (Lines{"[-1, 0, 2] Parameter MUTE (param 2) does not exist.",
                                      "[0, 0, 2] MUTE (param 2) value (=4) is different then base value (=1).",
                                      "[0, 0, 2] MUTE (param 2) value (=5) is different then base value (=1)."}));

    // Here the masks 4 and 5 count as one sub-preset.
    report.clear();
    set.CheckPresetsContainListedParams(report);
    EXPECT_EQ(LinesOf(report), (Lines{"[-1, 0, 2] preset MUST contain (27, 153) parameters.",
                                      "[0, 0, 2] preset MUST contain (27, 153) parameters.",
                                      "[1, 0, 2] preset MUST contain (27, 153) parameters."}));
}

// Mask 4 comes first but is empty, so mask 8 becomes the reference and only the empty mask 16 is
// reported against it. Ids are listed in ascending order, though 153 was put in first.
TEST(CheckerRules, AnEmptySubPresetIsNoReferenceForTheOthers)
{
    CUltoAudioPresetSet set =
        MakeSet({MakePreset(0, 0, 4), MakePreset(0, 0, 8, {{153, 1}, {27, 0}}), MakePreset(0, 0, 16)});
    std::string report;
    set.CheckSubPresetParamSetsMatch(report);
    EXPECT_EQ(report, "[0, 0, 3] preset contains (27, 153) parameters while [0, 0, 4] preset contains (none) "
                      "parameters. Their parameters MUST match.\r\n");
}

// Left and right ids lie 300 apart, such as 132 and 432 for the gain. A band is compared if either
// side is active, so switching off 434 alone still lets the other four settings be reported. A
// band that is off on both sides, a missing partner id or a discrete mode of 1 silences the
// difference; a discrete mode of 0 does not.
TEST(CheckerRules, LinkedEqualiserBandsAgreeLeftAndRight)
{
    const auto line = [](const char* setting) {
        return Format("[0, 0] Non-discrete mode EQ band #10, [%s] is different between Left and Right", setting);
    };
    const CUltoAudioPresetSet valid = MakeSet({MakePreset(
        0, 0, 0,
        {{134, 1}, {434, 1}, {130, 0}, {430, 0}, {131, 0}, {431, 0}, {132, 0}, {432, 0}, {133, 0}, {433, 0}})});
    const Place base{0, 0};
    ExpectReports(valid, &CUltoAudioPresetSet::CheckNonDiscreteEq,
                  {
                      {{Put(base, 433, 1), Put(base, 132, 1), Put(base, 431, 1), Put(base, 130, 1), Put(base, 434, 0)},
                       {line("Active"), line("Type"), line("Freq"), line("Gain"), line("Q")}},
                      {{Put(base, 132, 1), Put(base, UAAP_DISCRETE_EQ_MODE, 0)}, {line("Gain")}},
                      {{Put(base, 132, 1), Put(base, UAAP_DISCRETE_EQ_MODE, 1)}, {}},
                      {{Put(base, 132, 1), Put(base, 134, 0), Put(base, 434, 0)}, {}},
                      {{Put(base, 132, 1), Drop(base, 434)}, {}},
                      {{Put(base, 132, 1), Drop(base, 432)}, {}},
                  });
}
