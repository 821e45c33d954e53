/*
 * Checks blending, clipping and curve shapes on surfaces and masks in memory, without a window.
 * Expected values are worked out from colours and plain geometry. Shapes are compared by area with
 * a small tolerance, because their edge pixels are partly covered.
 */
#include "framework/drawing/Shapes.h"

#include <gmock/gmock.h>

#include <numeric>

using testing::ElementsAre;

namespace
{

double CoveredArea(const Mask& mask)
{
    // The start value 0.0 makes accumulate add in double, so partly covered pixels count as
    // fractions.
    return std::accumulate(mask.Pixels().begin(), mask.Pixels().end(), 0.0) / Opaque;
}

} // namespace

TEST(Canvas, BlendsPremultipliedPixels)
{
    Surface picture(MakePoint(3, 1));
    std::ranges::copy(std::array{0x00000000U, 0x80800000U, 0xFF00FF00U}, picture.Pixels().begin());

    Surface target(MakePoint(3, 2));
    const Canvas canvas(target, target.Bounds());
    canvas.Fill(target.Bounds(), {0, 0, 255});
    canvas.Draw(picture, picture.Bounds(), MakePoint(0, 0));
    canvas.Draw(picture, picture.Bounds(), MakePoint(0, 1), 51);

    // Half-covering red leaves 127 of the blue. At opacity 51, a fifth of 255, green adds 51 and
    // leaves 204.
    EXPECT_THAT(target.Pixels(), ElementsAre(0xFF0000FF, 0xFF80007F, 0xFF00FF00, 0xFF0000FF, 0xFF1A00E5, 0xFF0033CC));
}

TEST(Canvas, StaysInsideItsClipWhereverThingsLie)
{
    Surface picture(MakePoint(4, 4));
    std::ranges::fill(picture.Pixels(), 0xFFFFFFFF);
    const Mask mask = RoundedRectMask(MakePoint(4, 4), 0);

    Surface target(MakePoint(4, 4));
    const Canvas canvas = Canvas(target, MakeRect(-9, -9, 99, 99)).Within(MakeRect(1, 1, 9, 2));
    // The extremes are those of a 16-bit coordinate, where adding a width would no longer fit.
    for (const int x : {-32768, -5, -2, 3, 4, 32767})
    {
        for (const int y : {-32768, -5, -2, 2, 4, 32767})
        {
            canvas.Draw(picture, MakeRect(-1, 0, 9, 9), MakePoint(x, y));
            canvas.Fill(mask, MakePoint(x, y), {});
            canvas.Fill(MakeRect(x, y, 4, 4), {});
        }
    }

    for (int index = 0; index < 16; ++index)
    {
        if (!Contains(canvas.Clip(), MakePoint(index % 4, index / 4)))
        {
            EXPECT_EQ(target.Pixels()[index], 0U) << index;
        }
    }
}

TEST(Shapes, SmoothCurveMeetsItsPointsWithoutOvershoot)
{
    // Two points share x 10; the 99 must be ignored for the curve to stay within 10 to 50.
    const CurvePoint points[] = {{0, 10}, {10, 10}, {10, 99}, {20, 50}, {30, 50}, {40, 0}};
    const std::vector<CurvePoint> curve = SmoothCurve(points);

    ASSERT_EQ(curve.size(), 41U);
    EXPECT_EQ(curve[20], CurvePoint(20, 50));
    // A straight line would already be at 14 here.
    EXPECT_LT(curve[11].v, 12) << "it leaves the level part gently";
    for (int x = 0; x <= 30; ++x)
    {
        EXPECT_GE(curve[x].v, 10);
        EXPECT_LE(curve[x].v, 50);
    }
}

TEST(Shapes, CoverTheirTrueArea)
{
    const CurvePoint slope[] = {{-40, -20}, {80, 70}};
    Mask line(MakePoint(40, 60));
    StrokeCurve(line, slope, 2);
    // Inside the mask the line runs from (0, 10) to (40, 40), a length of 50.
    EXPECT_NEAR(CoveredArea(line), 50 * 2, 1);
    EXPECT_GE(std::ranges::count_if(line.Pixels(), [](uint8_t pixel) { return pixel > 0 && pixel < Opaque; }), 80);

    Mask fill(MakePoint(40, 60));
    FillToLevel(fill, slope, 25);
    // The slope crosses level 25 at x 20, leaving two triangles of 20 by 15.
    EXPECT_NEAR(CoveredArea(fill), 20 * 15, 1);

    EXPECT_NEAR(CoveredArea(RoundedRectMask(MakePoint(20, 20), 10)), 314.2, 1.5);
}
