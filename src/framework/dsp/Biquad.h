#pragma once

#include "framework/dsp/Complex.h"

#include <cstdint>

/// A second-order section, H(z) = (b0 + b1 z^-1 + b2 z^-2) / (1 + a1 z^-1 + a2 z^-2). It starts as the identity.
struct BIQUAD
{
    double b0 = 1;
    double b1 = 0;
    double b2 = 0;
    double a1 = 0;
    double a2 = 0;
    /// 1 once the section's curve has been drawn, 0 after the section changed.
    uint16_t curveFlag = 0;
    /// How many sections a fixed-point processor spends on it.
    uint16_t sectionCount = 0;
    /// The angle at which the curve evaluates the section exactly.
    double anchorAngle = 0;
    /// The place of that angle on the frequency axis, 0 to 1000.
    int32_t anchorPosition = 0;
};

/// The angle of a frequency, in radians per sample.
double Translate_Frequency(double frequency, long sampleRate);

/// The squared magnitude of the response at the point where z^-1 is `z1` and z^-2 is `z2`.
double BiquadSqMag(const KorvaComplex& z1, const KorvaComplex& z2, const BIQUAD& section);

/// Joins two first-order sections, in series, into the coefficients of `out`. Its other fields stay.
void DoubleOrd1(BIQUAD first, BIQUAD second, BIQUAD& out);

/// Prepares a section for a fixed-point processor, and answers its section count: one that changes nothing becomes the
/// identity and costs none. The response stays the same.
long Normalise_EqSec(BIQUAD& section);
