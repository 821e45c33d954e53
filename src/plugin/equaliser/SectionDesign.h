#pragma once

// Designs of the equaliser's second-order sections, by the bilinear transform. Frequencies are in Hz; one above half
// the sample rate counts as that.

#include "framework/dsp/Biquad.h"

#include <array>

/// The coefficients of a `BIQUAD`, without what the curve keeps in it.
struct SectionCoefficients
{
    double b0;
    double b1;
    double b2;
    double a1;
    double a2;
};

/// The terms in s^0, s^1 and s^2 of an analogue prototype, already warped to the corner frequency.
template <typename Real>
using AnalogPolynomial = std::array<Real, 3>;

/// Computes in the precision of its arguments.
template <typename Real>
constexpr SectionCoefficients BilinearFromAnalog(const AnalogPolynomial<Real>& numerator,
                                                 const AnalogPolynomial<Real>& denominator)
{
    const auto [p, q, r] = numerator;
    const auto [u, v, w] = denominator;
    const Real sum = u + v + w;
    return {(p + q + r) / sum, 2 * (p - r) / sum, (p - q + r) / sum, 2 * (u - w) / sum, (u - v + w) / sum};
}

void SetCoefficients(BIQUAD& section, const SectionCoefficients& coefficients);

/// Makes it the identity, which costs no section. Its anchor stays.
void ResetSection(BIQUAD& section);
/// Cancels the poles with the zeros, so that a running filter goes flat without a jump in its state.
void BypassSection(BIQUAD& section);

enum class ShelfSide
{
    Low,
    High
};

enum class PassSide
{
    Low,
    High
};

/// A bell that reaches the gain exactly at the frequency, which also becomes the section's anchor angle.
void DesignPeakSection(double frequency, double gainDb, double q, BIQUAD& section, long sampleRate);
/// Has half the gain at the frequency. Below about 100 Hz the slope is limited to 1.019.
void DesignShelfSection(ShelfSide side, double frequency, double gainDb, double slope, BIQUAD& section,
                        long sampleRate);
/// A Butterworth section, in single precision.
void DesignPassSection(PassSide side, float frequency, float sampleRate, BIQUAD& section);
