#include "base/Text.h"

#include <gtest/gtest.h>

#include <climits>

TEST(Text, FormatKeepsTextsOfAnyLengthWhole)
{
    for (const size_t length : {0, 253, 254, 255, 5000})
    {
        const std::string text(length, 'x');
        EXPECT_EQ(Format("%s%d", text.c_str(), 42), text + "42");
    }
}

TEST(Text, OnlyAsciiLettersLoseTheirCase)
{
    EXPECT_TRUE(EqualsNoCase("{AbZ-1}", "{aBz-1}"));
    EXPECT_FALSE(EqualsNoCase("[", "{"));
    EXPECT_FALSE(EqualsNoCase("\xC4", "\xE4"));
    EXPECT_FALSE(EqualsNoCase("ab", "abc"));
}

TEST(Text, LeadingIntStopsAtTheFirstOtherCharacterAndSaturates)
{
    EXPECT_EQ(LeadingInt(" -12abc"), -12);
    EXPECT_EQ(LeadingInt(std::string_view("123", 2)), 12);
    EXPECT_EQ(LeadingInt("x1"), 0);
    EXPECT_EQ(LeadingInt("99999999999999999999999"), INT_MAX);
}

TEST(Text, AShownTextIsCutAndANameIsRefused)
{
    char buffer[4];
    CopyCut(buffer, "abcd");
    EXPECT_STREQ(buffer, "abc");
    CopyCut(std::span(buffer, 0), "x");
    EXPECT_FALSE(CopyWhole(buffer, "wxyz"));
    EXPECT_STREQ(buffer, "abc");
    EXPECT_TRUE(CopyWhole(buffer, "xyz"));
    EXPECT_STREQ(buffer, "xyz");
}

TEST(Text, DoublesAreReadAndWrittenAsInTheCLocale)
{
    for (const char* text : {" \t+1.5dB", "-.5e-2,", "1,5", "1e", "+-1", "*", "", "0x1.8p1", "0xz", "-inf", "1e999",
                             "-1e-999", "0.1", "100000", "1234567", "0.00001234567"})
    {
        const double expected = std::strtod(text, nullptr);
        EXPECT_EQ(LeadingDouble(text), expected) << text;
        EXPECT_EQ(FormatDouble(expected), Format("%g", expected));
    }
}
