/*
 * Pins down the edge cases of the small value types: strings of fixed capacity, numbers held in a
 * range, codes, rectangles, times, paths and number parsing. Most cases lie at a limit, where
 * input is cut, clamped or refused instead of overflowing.
 */
#include "framework/values/FixedString.h"
#include "framework/values/FourCC.h"
#include "framework/values/Geometry.h"
#include "framework/values/Microseconds.h"
#include "framework/values/Numbers.h"
#include "framework/values/Path.h"
#include "framework/values/Ranged.h"

#include <gtest/gtest.h>

#include <climits>
#include <tuple>

namespace
{

using Ranged = TRanged<long>;

std::tuple<long, long, long> Fields(const Ranged& ranged)
{
    return {ranged.RangeMin(), ranged.RangeMax(), ranged.Value()};
}

TEST(FixedString, KeepsWhatFitsAndOrdersByLengthFirst)
{
    KCFixedString<63> text(nullptr);
    // 60 + 5 characters exceed the capacity of 63, so the last two are cut off.
    text << std::string(60, 'a') << "bcdef";
    EXPECT_EQ(text.size(), 63u);
    EXPECT_EQ(text.c_str(), std::string(60, 'a') + "bcd");

    // Length decides first, 1 - 3 = -2, although z sorts after a. With equal lengths the bytes are
    // compared as unsigned, which puts 0xE9 above c.
    EXPECT_EQ(KCFixedString<63>("z").compare("abc"), -2);
    EXPECT_GT(KCFixedString<63>("ab\xE9").compare("abc"), 0);

    text = "ab";
    // Appending a string to itself must not read the characters it is adding, or it would not end
    // at four.
    text << text;
    EXPECT_STREQ(text.c_str(), "abab");
}

TEST(FixedString, ComparesANullTextAsTheEmptyOne)
{
    for (const char* nothing : {static_cast<const char*>(nullptr), ""})
    {
        const KCFixedString<63> empty, text("a");
        EXPECT_EQ(empty.compare(nothing), 0);
        EXPECT_EQ(text.compare(nothing), 1);
        EXPECT_TRUE(empty == nothing && nothing == empty);
        EXPECT_FALSE(empty != nothing || nothing != empty);
        EXPECT_FALSE(text == nothing || nothing == text);
        EXPECT_TRUE(text != nothing && nothing != text);
    }
}

TEST(Ranged, ClampsEveryChange)
{
    // A minimum above the maximum gives an all-zero range.
    EXPECT_EQ(Fields(Ranged(5, 1, 3)), std::tuple(0, 0, 0));

    Ranged ranged(0, 10, 12);
    EXPECT_EQ((ranged--).Value(), 10);
    EXPECT_EQ(ranged.Value(), 9);
    EXPECT_EQ((ranged += LONG_MAX).Value(), 10);
    EXPECT_EQ((ranged -= 11).Value(), 0);
    // LONG_MIN has no positive counterpart in a long, so this subtraction can't be done by
    // negating and adding.
    EXPECT_EQ((ranged -= LONG_MIN).Value(), 10);
}

TEST(Ranged, NarrowsOnlyToARangeWithABoundInside)
{
    const auto narrowed = [](long minimum, long maximum) {
        Ranged ranged(0, 10, 2);
        ranged.NarrowRange(Ranged(minimum, maximum, 0));
        return Fields(ranged);
    };
    // The bound 5 lies inside 0 to 10 and becomes the new minimum, lifting the value from 2. The
    // next two ranges have no bound inside, so nothing changes, even where they don't overlap.
    EXPECT_EQ(narrowed(5, 20), std::tuple(5, 10, 5));
    EXPECT_EQ(narrowed(-5, 20), std::tuple(0, 10, 2));
    EXPECT_EQ(narrowed(20, 30), std::tuple(0, 10, 2));

    Ranged widened(0, 10, 2);
    widened.WidenRange(Ranged(-5, 8, 0));
    EXPECT_EQ(Fields(widened), std::tuple(-5, 10, 2));
}

TEST(Values, CodesRectanglesTimesAndPaths)
{
    EXPECT_EQ(FourCCToString(0x59413031), "YA01");
    EXPECT_EQ(FourCCToString({}), "????");
    // Short codes are padded with spaces.
    EXPECT_EQ(KCFourCC("PNG"), KCFourCC("PNG "));
    EXPECT_EQ(SwapBytes(0x01020304), 0x04030201u);

    KURect<short> rect;
    rect.SetTopLeftWidthHeight(1, 2, 30, 40);
    // The fields run top, left, bottom, right, so the bottom is 1 + 40 and the right 2 + 30. A
    // point, however, takes its horizontal part first.
    EXPECT_EQ(rect, (KURect<short>{1, 2, 41, 32}));
    EXPECT_EQ(rect.TopLeft(), KCPoint<short>(2, 1));
    EXPECT_FALSE(rect.IsEmpty());
    EXPECT_TRUE((KURect<short>{1, 2, 1, 32}).IsEmpty());

    EXPECT_EQ(UMicroseconds(1500).MilliSeconds(), 1.5);

    const kvFM::KCStPath path(L"C:\\presets");
    EXPECT_TRUE(path.IsValid());
    EXPECT_FALSE(kvFM::KCStCachePath().IsValid());
    // The error can be set on a const path, and it makes the path invalid.
    path.SetError(KT_DAMAGED_DATA);
    EXPECT_FALSE(path.IsValid());
    EXPECT_STREQ(path.ErrorName(), "Damaged data");
}

TEST(Numbers, ReadsTypedTextLenientlyAndResourcesStrictly)
{
    EXPECT_EQ(KUAtof(" +1,5 dB"), 1.5);
    EXPECT_EQ(KUAtof("-.5"), -0.5);
    EXPECT_EQ(KUAtof("1.5k"), 1500);
    EXPECT_EQ(KUAtof("2 KHz"), 2000);
    // The last two overflow a double, 1e308k only once the k has multiplied it by 1000.
    for (const char* text : {"", "dB", "nan", "inf", "1e999", "1e308k"})
        EXPECT_EQ(LeadingNumber(text), std::nullopt) << text;

    EXPECT_EQ(ParseNumber("-20.5"), -20.5);
    EXPECT_EQ(ParseNumber("1 dB"), std::nullopt);
    EXPECT_EQ(ParseInteger("1.5"), std::nullopt);

    // A negative number that rounds to zero loses its sign.
    EXPECT_EQ(PDoubleWithPrecision(-0.04, 1).ToText(), "0.0");
    EXPECT_EQ(PDoubleWithPrecision(-1.257, 2).ToText(), "-1.26");
}

} // namespace
