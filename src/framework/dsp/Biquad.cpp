#include "framework/dsp/Biquad.h"

#include <numbers>

double Translate_Frequency(double frequency, long sampleRate)
{
    return sampleRate > 0 ? 2 * std::numbers::pi * frequency / static_cast<double>(sampleRate) : 0;
}

double BiquadSqMag(const KorvaComplex& z1, const KorvaComplex& z2, const BIQUAD& section)
{
    const KorvaComplex numerator = section.b0 + section.b1 * z1 + section.b2 * z2;
    const KorvaComplex denominator = 1 + section.a1 * z1 + section.a2 * z2;
    return numerator.Norm() / denominator.Norm();
}

void DoubleOrd1(BIQUAD first, BIQUAD second, BIQUAD& out)
{
    out.b0 = first.b0 * second.b0;
    out.b1 = first.b0 * second.b1 + first.b1 * second.b0;
    out.b2 = first.b1 * second.b1;
    out.a1 = first.a1 + second.a1;
    out.a2 = first.a1 * second.a1;
}

long Normalise_EqSec(BIQUAD& section)
{
    const bool zerosCancelPoles = section.b0 == 1 && section.b1 == section.a1 && section.b2 == section.a2;
    if (zerosCancelPoles)
        section.b1 = section.b2 = section.a1 = section.a2 = 0;
    section.sectionCount = zerosCancelPoles ? 0 : 1;
    return section.sectionCount;
}
