/*
 * Checks the equaliser's filter designs in two ways: by the level in decibels that a designed
 * section gives at chosen frequencies, and by comparing coefficients with worked numbers. Small
 * helpers design one section each at a fixed rate of 48000, and the response helper evaluates it
 * on the unit circle. The level checks show that a filter behaves as its model does; the
 * coefficient checks catch any change in the arithmetic.
 */
#include "plugin/equaliser/PrototypeDesign.h"

#include <gmock/gmock.h>

using namespace testing;

namespace
{

constexpr long Rate = 48000;

double ResponseDb(const BIQUAD& section, double frequency)
{
    const double angle = Translate_Frequency(frequency, Rate);
    // The two arguments are the delays by one and two samples at this frequency. The function
    // gives a squared magnitude, hence the factor 10 and not 20.
    return 10 * std::log10(BiquadSqMag(KorvaComplex::Polar(1, -angle), KorvaComplex::Polar(1, -2 * angle), section));
}

BIQUAD Shelf(ShelfSide side, double frequency, double slope)
{
    BIQUAD section;
    // The gain is always 6 dB, which is why the shelves are expected to reach 6 and to pass 3 at
    // their own frequency.
    DesignShelfSection(side, frequency, 6, slope, section, Rate);
    return section;
}

BIQUAD Prototype(PassSide side, double frequency, double q)
{
    BIQUAD section;
    SetCoefficients(section, DesignPrototypeSection(side, frequency, q, Rate));
    return section;
}

auto HasCoefficients(const SectionCoefficients& expected)
{
    const auto near = [](double value) { return DoubleNear(value, 1e-12); };
    // Only the five coefficients are compared; the section's four other fields may hold anything.
    return FieldsAre(near(expected.b0), near(expected.b1), near(expected.b2), near(expected.a1), near(expected.a2), _,
                     _, _, _);
}

} // namespace

TEST(SectionDesign, GivesTheResponsesOfItsAnalogueModels)
{
    BIQUAD peak, lowPass, highPass;
    DesignPeakSection(1000, 6, 1, peak, Rate);
    DesignPassSection(PassSide::Low, 1000, Rate, lowPass);
    DesignPassSection(PassSide::High, 1000, Rate, highPass);
    const BIQUAD lowShelf = Shelf(ShelfSide::Low, 1000, 1);
    const BIQUAD highShelf = Shelf(ShelfSide::High, 1000, 1);

    // The pass filters stand at half power at their frequency, 10 * log10(0.5) = -3.01. Being of
    // second order they fall by 40 dB a decade, so the high-pass has lost about 40 at 100. The
    // rows refer to the sections above instead of copying them.
    const struct
    {
        const BIQUAD& section;
        double frequency;
        double level;
        double tolerance;
    } cases[] = {{peak, 1000, 6, 1e-9},      {peak, 20, 0.003, 0.0005},      {lowShelf, 20, 6, 0.005},
                 {lowShelf, 1000, 3, 1e-9},  {lowShelf, 20000, 0, 0.005},    {highShelf, 20, 0, 0.005},
                 {highShelf, 1000, 3, 1e-9}, {highShelf, 20000, 6, 0.005},   {lowPass, 1000, -3.01, 0.001},
                 {lowPass, 20, 0, 0.001},    {highPass, 1000, -3.01, 0.001}, {highPass, 100, -40.02, 0.01}};
    for (const auto& row : cases)
        EXPECT_NEAR(ResponseDb(row.section, row.frequency), row.level, row.tolerance) << "Case " << &row - cases;
}

TEST(SectionDesign, LimitsTheSlopeOfDeepShelvesOnly)
{
    // At 80 a slope of 1.3 gives the same pole as 1.019, so it was capped there, while 1.0 stays
    // as asked. At 150 the two slopes differ again: no cap applies.
    EXPECT_EQ(Shelf(ShelfSide::Low, 80, 1.3).a2, Shelf(ShelfSide::Low, 80, 1.019).a2);
    EXPECT_NE(Shelf(ShelfSide::Low, 80, 1.0).a2, Shelf(ShelfSide::Low, 80, 1.019).a2);
    EXPECT_NE(Shelf(ShelfSide::Low, 150, 1.3).a2, Shelf(ShelfSide::Low, 150, 1.019).a2);
}

TEST(SectionDesign, ABypassedSectionIsFlatAndKeepsItsPoles)
{
    const BIQUAD shelf = Shelf(ShelfSide::Low, 1000, 1);
    BIQUAD bypassed = shelf;
    BypassSection(bypassed);
    // 100 lies well inside the low shelf, where the section gave nearly 6 dB before the bypass, so
    // a level of 0 shows that it took effect.
    EXPECT_NEAR(ResponseDb(bypassed, 100), 0, 1e-9);
    EXPECT_EQ(bypassed.a1, shelf.a1);
}

TEST(PrototypeDesign, IsThreeDecibelsDownAtItsFrequency)
{
    for (const double q : {0.5, 1.0, 2.0})
    {
        // A plain resonant section has a gain of q at its frequency, +6 dB for q = 2. This design
        // has to stay at half power whatever q is.
        EXPECT_NEAR(ResponseDb(Prototype(PassSide::High, 200, q), 200), -3.01, 0.01) << q;
        EXPECT_NEAR(ResponseDb(Prototype(PassSide::Low, 200, q), 200), -3.01, 0.01) << q;
    }
}

// The expected numbers were worked out apart from this code, term by term.
TEST(PrototypeDesign, MatchesWorkedExamples)
{
    EXPECT_THAT(
        Prototype(PassSide::High, 5000, 1.5),
        HasCoefficients({0.6630565919683, -1.3261131839365, 0.6630565919683, -0.9809910717034, 0.6712352961696}));
    EXPECT_THAT(Prototype(PassSide::Low, 5000, 1.5), HasCoefficients({0.0232841095472, 0.0573884537581, 0.0982542205342,
                                                                      -1.6304463931607, 0.8093731770001}));
    EXPECT_THAT(
        Prototype(PassSide::Low, 12000, 0.8),
        HasCoefficients({-0.0362476560619, 0.3550140855241, 0.5280085541777, -0.2420410104030, 0.0888159940429}));

    SectionCoefficients firstOrder;
    BIQUAD secondOrder;
    DesignAllpassBandSection(true, 3000, 2, firstOrder, secondOrder, Rate);
    // The pole is (1 - t) / (1 + t) with t = tan(pi * 3000 / 48000) = 0.1989, which gives 0.6682.
    // This output has five fields, so it is matched directly and not with the helper for sections.
    EXPECT_THAT(firstOrder, FieldsAre(1, -1, 0, DoubleNear(-0.6681786379193, 1e-12), 0));
    EXPECT_THAT(secondOrder, HasCoefficients({0.7512350151866, -1.4409941982231, 0.7512350151866, -1.6946642741498,
                                              0.8342913924539}));

    // At a quarter of the rate the requested 0.1 is raised to 2/3; at 100 it comes back unchanged.
    const BandwidthLimit limit = ComputeBandwidthLimit(12000, 0.1, Rate);
    EXPECT_THAT(limit, FieldsAre(DoubleEq(2.0 / 3), DoubleEq(0.925)));
    EXPECT_THAT(ComputeBandwidthLimit(100, 0.1, Rate), FieldsAre(0.1, 0.5));
}
