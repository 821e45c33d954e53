/*
 * Checks how a selector of the form output|sound|sub-preset|ids is read, which presets of a set it
 * selects, and which wanted presets it finds missing. The sub-preset field is numbered differently
 * in the last two uses: selecting counts the bits from 1 and keeps 0 for the base, while listing
 * missing presets uses the bit position itself.
 */
#include "presets/Samples.h"
#include "presets/checker/PresetSelector.h"

#include <gtest/gtest.h>

// Reading stops at a term that makes no sense but keeps the ids before it. A range may cover 65536
// ids; 0-65536 is one too many and is dropped whole, while the 7 after it is still read.
TEST(PresetSelector, ReadsTheTermsOfAField)
{
    const struct
    {
        std::string field;
        std::vector<uint32_t> ids;
    } cases[] = {
        {"", {}},
        {"153, 27,27", {27, 153}},
        {"1,3-5,+9", {1, 3, 4, 5, 9}},
        {" 3 \t- 5\r\n", {3, 4, 5}},
        {"5-3", {}},
        {"2,3-", {2}},
        {"1-2-4", {1, 2, 3, 4}},
        {"1;2", {2}},
        {"3-5;7", {3, 4, 5, 6, 7}},
        {"1,x,2", {1}},
        {"1,- 2", {1}},
        {"1|2", {1}},
        {std::string("1\0,2", 4), {1}},
        {"*", {0xFFFFFFFE}},
        {"1,-1-0", {0xFFFFFFFF, 0, 1}},
        {"2147483646-99999999999999999999", {2147483646, 2147483647}},
        {"0-65536,7", {7}},
        {"-2147483648-2147483647", {}},
    };
    for (const auto& [field, ids] : cases)
        EXPECT_EQ(CPresetSelector("0|0|0|" + field).GetParamIDs(), ids) << field;
    EXPECT_EQ(CPresetSelector("0|0|0|0-65535").GetParamIDs().size(), 65536u);
}

// A preset is matched by its highest bit: mask 3 answers to 2 and not to 1. The wildcard can also
// be written as -2, but a space beside the star makes the selector match nothing.
TEST(PresetSelector, SelectsInTheSetsOrder)
{
    const CUltoAudioPresetSet set = MakeSet({MakePreset(1, 0, 16), MakePreset(0, 0), MakePreset(0, 1, 1),
                                             MakePreset(0, 1, 3), MakePreset(1, 2, 4), MakePreset(-1, -1, 1u << 31)});
    const struct
    {
        const char* selector;
        const char* labels;
    } cases[] = {
        {"*|*|*", "[1, 0, 4][0, 0][0, 1, 0][0, 1, 1][1, 2, 2][-1, -1, 31]"},
        {"*|*|0, 3-5", "[1, 0, 4][0, 0][1, 2, 2]"},
        {"*|*|1", "[0, 1, 0]"},
        {"*|*|2", "[0, 1, 1]"},
        {"1|-2|*|27", "[1, 0, 4][1, 2, 2]"},
        {"0,1|0|*", "[1, 0, 4][0, 0]"},
        {"-1|-1|32", "[-1, -1, 31]"},
        {"0|0", ""},
        {"* |0|0", ""},
        {" *|0|0", ""},
        {"0|1,x|*", ""},
    };
    for (const auto& [selector, expected] : cases)
    {
        std::string labels;
        for (const CUltoAudioPreset* preset : CPresetSelector(selector).Select(set))
            labels += PresetLabel(*preset);
        EXPECT_EQ(labels, expected) << selector;
    }
}

TEST(PresetSelector, ParsingAgainForgetsEveryField)
{
    CPresetSelector selector("*|1|*|27");
    selector.Parse("0|0|0");
    EXPECT_TRUE(selector.Matches(0, 0, 0));
    EXPECT_FALSE(selector.Matches(1, 0, 0) || selector.Matches(0, 1, 0) || selector.Matches(0, 0, 1));
    EXPECT_TRUE(selector.GetParamIDs().empty());
}

// Only an exact mask counts as present, so mask 9 supplies neither position 0 nor position 3.
// Positions outside 0 to 31 are ignored, and a wildcard names no definite presets to miss.
TEST(PresetSelector, ListsMissingPresetsByBitPosition)
{
    using Keys = std::vector<SPresetKey>;
    const CUltoAudioPresetSet set = MakeSet({MakePreset(0, 0), MakePreset(0, 0, 8), MakePreset(1, 0, 9)});

    EXPECT_EQ(CPresetSelector("1,0|0|3,0").ListMissing(set), (Keys{{0, 0, 0}, {1, 0, 0}, {1, 0, 3}}));
    EXPECT_EQ(CPresetSelector("0|0|-1,31-33").ListMissing(set), (Keys{{0, 0, 31}}));
    for (const char* selector : {"*|0|0", "0|*|0", "0|0|0,*"})
        EXPECT_EQ(CPresetSelector(selector).ListMissing(set), Keys{}) << selector;
}
