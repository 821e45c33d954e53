/*
 * Checks the signal mathematics against results worked out independently: the response of filter
 * sections, the points at which a curve is evaluated, and the movement of a level meter. Filters
 * are judged by squared magnitude on the unit circle. The meter runs on a clock that the test
 * moves by hand, so its timing is exact and needs no waiting.
 */
#include "framework/dsp/Biquad.h"
#include "framework/dsp/Decibels.h"
#include "framework/dsp/ZPlaneAxes.h"

#include <gtest/gtest.h>

#include <complex>
#include <numbers>

namespace
{

double SquaredResponse(const BIQUAD& section, double angle)
{
    return BiquadSqMag(KorvaComplex::Polar(1, -angle), KorvaComplex::Polar(1, -2 * angle), section);
}

TEST(Biquad, TwoJoinedSectionsRespondAsTheirProduct)
{
    BIQUAD joined;
    DoubleOrd1({.b0 = 0.5, .b1 = 0.25, .a1 = -0.3}, {.b0 = 2, .b1 = -1, .a1 = 0.6}, joined);
    // These are zero, a middle frequency and half the sample rate. At zero the expected gain is
    // 0.75 / 0.7 * 1 / 1.6, about 0.67, or 0.448 squared.
    for (const double frequency : {0, 1000, 24000})
    {
        const std::complex<double> z = std::polar(1.0, -2 * std::numbers::pi * frequency / 48000);
        const double expected = std::norm((0.5 + 0.25 * z) / (1.0 - 0.3 * z) * (2.0 - z) / (1.0 + 0.6 * z));
        EXPECT_NEAR(SquaredResponse(joined, Translate_Frequency(frequency, 48000)), expected, 1e-12);
    }

    BIQUAD flat{.b1 = 0.5, .b2 = 0.25, .a1 = 0.5, .a2 = 0.25};
    EXPECT_EQ(Normalise_EqSec(joined), 1);
    EXPECT_EQ(Normalise_EqSec(flat), 0);
    EXPECT_EQ(SquaredResponse(flat, 1), 1);
}

TEST(ZPlaneAxes, PointsFollowTheFrequencyScaleUpToHalfTheSampleRate)
{
    sCONTROL_PARAM graph;
    graph.SetScale(LogarithmicScale(16, 22000, 1));
    graph.SetGraph(kvXML::CXMLElement("DrawClass"), 100);
    EXPECT_EQ(graph.GetGraphSize(EPluginSetup::A), 400u);

    std::array<KCPoint<short>, 100> points;
    std::array<KorvaComplex, 100> z1;
    std::array<KorvaComplex, 100> z2;
    KUInit_ZPlain_Axes(points, graph, z1, z2, 32000, 500);
    EXPECT_TRUE(std::ranges::equal(points, graph.GetGraph(EPluginSetup::B)));
    EXPECT_EQ(points[99].h, 1000);

    // Point 57 of 0 to 99 lies at position 575.76, and the fraction must not be rounded away.
    const double angle = Translate_Frequency(graph.StateToRealWorld(1000.0 * 57 / 99), 32000);
    EXPECT_NEAR(z1[57].im, -std::sin(angle), 1e-12);
    EXPECT_NEAR(z2[57].re, std::cos(2 * angle), 1e-12);
    // The scale runs beyond 16000, half the sample rate, so the last point is held at an angle of
    // pi, where the real part is -1.
    EXPECT_NEAR(z1[99].re, -1, 1e-12);
}

class SteppedMeter : public KCParamExtensionMeterWithClip
{
public:
    void ReadAfter(int milliseconds, double reading)
    {
        // The clock has to move before the reading is passed in, and clearing the refresh mark
        // first makes it tell of this reading alone.
        m_microseconds += milliseconds * 1000;
        ClearRefresh();
        SetValueFromProcess(reading);
    }

private:
    UMicroseconds Now() const override { return UMicroseconds(m_microseconds); }

    int64_t m_microseconds = 0;
};

TEST(Meter, FallsBackHoldsItsPeakLatchesAClipAndComesToRest)
{
    SteppedMeter meter;
    meter.ReadAfter(10, 0.5);
    EXPECT_FALSE(meter.IsClipped());
    meter.ReadAfter(10, 1);
    meter.ReadAfter(500, 0);
    // Half a second of silence lowers the level from 0 to -12 dB, a fall of 24 dB per second,
    // while the peak stays.
    EXPECT_NEAR(GainToDb(meter.GetStateValue()), -12, 1e-9);
    EXPECT_EQ(meter.GetPeakValue(), 1);

    meter.ReadAfter(1100, 0.25);
    EXPECT_EQ(meter.GetPeakValue(), 0.25);
    EXPECT_TRUE(meter.IsClipped());
    meter.ResetClip();

    meter.ReadAfter(10000, 0);
    // Negative, infinite and NaN readings count as silence; infinity does not even set the clip.
    for (const double reading : {0.0, -1.0, HUGE_VAL, std::nan("")})
    {
        meter.ReadAfter(10, reading);
        EXPECT_EQ(meter.GetStateValue(), 0) << reading;
        EXPECT_FALSE(meter.NeedsRefresh() || meter.IsClipped()) << reading;
    }
}

} // namespace
