/*
 * Checks text rendering by where the ink lands in a 100 by 60 mask, with small tolerances instead
 * of exact pixels. InkOf reduces a mask to the box around its visible pixels, while Render and
 * Truncated drive one typesetter with the fixture's font. A test may change that font; the fixture
 * is built anew for each test, so the change ends with it.
 */
#include "framework/drawing/Typesetter.h"

#include <gmock/gmock.h>

namespace
{

/// The rectangle around what is drawn.
PixelRect InkOf(const Mask& mask)
{
    PixelRect ink;
    for (int y = 0; y < mask.Bounds().bottom; ++y)
    {
        for (int x = 0; x < mask.Bounds().right; ++x)
        {
            // Coverage up to a quarter is ignored, so faint smoothed edges do not widen the box.
            if (mask.Row(y)[x] > Opaque / 4)
                ink = Enclosure(ink, MakeRect(x, y, 1, 1));
        }
    }
    return ink;
}

struct Text : testing::Test
{
    Mask Render(std::wstring_view text, ETextJustification justification = ETextJustification::Center)
    {
        return typesetter.Render(text, font, justification, MakePoint(100, 60));
    }

    std::wstring Truncated(std::wstring text, int width)
    {
        const std::wstring whole = text;
        const bool truncated = typesetter.Truncate(text, font, width, ETruncationTextMode::End, L"...");
        EXPECT_EQ(truncated, text != whole);
        return text;
    }

    Typesetter typesetter;
    KCFontInfo font;
};

} // namespace

TEST_F(Text, EveryScriptHasItsGlyphs)
{
    // Missing glyphs would all be the same box.
    const std::pair<const wchar_t*, const wchar_t*> pairs[] = {{L"音乐", L"电影"}, {L"ゲー", L"オフ"},
                                                               {L"음악", L"영화"}, {L"صوت", L"لعب"},
                                                               {L"Зв", L"Иг"},     {L"A 音", L"A 电"}};
    for (const auto& [first, second] : pairs)
        EXPECT_FALSE(std::ranges::equal(Render(first).Pixels(), Render(second).Pixels())) << first;
}

TEST_F(Text, IsJustifiedAndCentredVertically)
{
    // The sum of both edges is twice the middle: ink from 38 to 62 gives 100, the full width, when
    // it is centred.
    const PixelRect centred = InkOf(Render(L"HH"));
    EXPECT_NEAR(centred.left + centred.right, 100, 2);
    EXPECT_NEAR(centred.top + centred.bottom, 60, 1);
    EXPECT_LE(InkOf(Render(L"HH", ETextJustification::Left)).left, 1);
    EXPECT_GE(InkOf(Render(L"HH", ETextJustification::Right)).right, 98);

    const PixelRect joined = InkOf(Render(L"الموسيقى"));
    EXPECT_NEAR(joined.left + joined.right, 100, 2) << "joined letters are narrower than single ones";

    EXPECT_EQ(InkOf(Render(L"HH\r\n ")), centred);
    const PixelRect twoLines = InkOf(Render(L"HH\r\nHH"));
    EXPECT_EQ(twoLines.Width(), centred.Width());
    EXPECT_GT(twoLines.Height(), 2 * centred.Height());
}

TEST_F(Text, TooWideALineShrinksWrapsOrIsCut)
{
    const int width = typesetter.Measure(L"Recording", font);
    // Each line is judged alone: one pixel less cuts the first and leaves "Mode" whole.
    EXPECT_EQ(Truncated(L"Recording\nMode", width), L"Recording\nMode");
    EXPECT_EQ(Truncated(L"Recording\nMode", width - 1), L"Recordi...\nMode");
    EXPECT_EQ(Truncated(L"Recording", 0), L"...");

    font.minimumSize = 9;
    EXPECT_EQ(Truncated(L"Recording", width - 8), L"Recording");

    font.wrap = true;
    EXPECT_EQ(Truncated(L"One two three four five six seven", 100), L"One two three four five six seven");
    EXPECT_GT(InkOf(Render(L"One two three four five six seven")).Height(), 20);
}
