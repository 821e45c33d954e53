/*
 * Computes the coefficients of bells, shelves and pass filters by writing each as an analogue
 * numerator and denominator, warped to the frequency, and passing them to BilinearFromAnalog. Only
 * the bell also sets the anchor angle; for shelves and passes that is left to the caller.
 */
#include "plugin/equaliser/SectionDesign.h"

#include "framework/dsp/Decibels.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{

/// Shelves below this frequency may be no steeper than this.
constexpr double DeepShelfFrequency = 101.594;
constexpr double DeepShelfMaxSlope = 1.019;

constexpr float ButterworthQ = 0.70710677f;

template <typename Real>
Real Prewarp(Real frequency, Real sampleRate)
{
    // A quarter of the sample rate gives 1. The cap at 0.5 keeps the tangent from wrapping round
    // to negative values.
    return std::tan(std::min(frequency / sampleRate, Real{0.5}) * std::numbers::pi_v<Real>);
}

} // namespace

void SetCoefficients(BIQUAD& section, const SectionCoefficients& coefficients)
{
    section.b0 = coefficients.b0;
    section.b1 = coefficients.b1;
    section.b2 = coefficients.b2;
    section.a1 = coefficients.a1;
    section.a2 = coefficients.a2;
}

void ResetSection(BIQUAD& section)
{
    SetCoefficients(section, {1, 0, 0, 0, 0});
    section.sectionCount = 0;
}

void BypassSection(BIQUAD& section)
{
    // The poles stay as they are and the numerator becomes equal to the denominator.
    SetCoefficients(section, {1, section.a1, section.a2, section.a1, section.a2});
}

void DesignPeakSection(double frequency, double gainDb, double q, BIQUAD& section, long sampleRate)
{
    const double k = Prewarp<double>(frequency, sampleRate);
    const double halfGain = dbToGain(gainDb / 2);
    // At the frequency the outer terms cancel and the middle ones remain: for 12 dB, 6 dB above
    // and 6 dB below the line make the full gain. A negative gain swaps the two polynomials, so a
    // cut mirrors the boost.
    SetCoefficients(section, BilinearFromAnalog<double>({k * k * q, k * halfGain, q}, {k * k * q, k / halfGain, q}));
    section.anchorAngle = Translate_Frequency(frequency, sampleRate);
}

void DesignShelfSection(ShelfSide side, double frequency, double gainDb, double slope, BIQUAD& section, long sampleRate)
{
    if (frequency < DeepShelfFrequency)
        slope = std::min(slope, DeepShelfMaxSlope);

    const double k = Prewarp<double>(frequency, sampleRate);
    const double halfGain = dbToGain(gainDb / 2);
    // With quarter gains in the middle terms, the response at the frequency is half the gain in dB
    // whatever the slope.
    const double quarterGain = dbToGain(gainDb / 4);
    AnalogPolynomial<double> numerator{k * k * slope, k * quarterGain, slope};
    AnalogPolynomial<double> denominator{k * k * slope, k / quarterGain, slope};

    // The term in s^0 alone decides the gain at 0 Hz, the one in s^2 that at half the sample rate.
    const size_t shelfTerm = side == ShelfSide::Low ? 0 : 2;
    numerator[shelfTerm] *= halfGain;
    denominator[shelfTerm] /= halfGain;
    SetCoefficients(section, BilinearFromAnalog(numerator, denominator));
}

void DesignPassSection(PassSide side, float frequency, float sampleRate, BIQUAD& section)
{
    const float k = Prewarp(frequency, sampleRate);
    // Keeping one outer term in the numerator makes the gain 1 at 0 Hz for the low-pass and at
    // half the sample rate for the high-pass. At the frequency only k * k remains below the line,
    // which leaves 0.707, or 3 dB down.
    const AnalogPolynomial<float> denominator{k * k * ButterworthQ, k, ButterworthQ};
    const auto numerator = side == PassSide::Low ? AnalogPolynomial<float>{denominator[0], 0, 0}
                                                 : AnalogPolynomial<float>{0, 0, denominator[2]};
    SetCoefficients(section, BilinearFromAnalog(numerator, denominator));
}
