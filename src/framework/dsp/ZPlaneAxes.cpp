/*
 * Fills the tables that a response curve is evaluated with, turning each index into an axis
 * position, a frequency, an angle and two points on the unit circle.
 */
#include "framework/dsp/ZPlaneAxes.h"

#include "framework/dsp/Biquad.h"

#include <algorithm>
#include <climits>
#include <numbers>

void KUInit_ZPlain_Axes(std::span<KCPoint<short>> points, const sCONTROL_PARAM& graphParam, std::span<KorvaComplex> z1,
                        std::span<KorvaComplex> z2, long sampleRate, double middlePosition)
{
    const size_t count = std::min(z1.size(), z2.size());
    for (size_t index = 0; index < count; ++index)
    {
        // Index 0 stands apart because a lone point would divide 0 by 0. Five points around a
        // middle of 500 lie at 0, 250, 500, 750 and 1000.
        const double frequency = FrequencyAtAxisPosition(index == 0 ? 0 : 2 * middlePosition * index / (count - 1));
        const double angle = std::min(Translate_Frequency(frequency, sampleRate), std::numbers::pi);
        z1[index] = KorvaComplex::Polar(1, -angle);
        z2[index] = KorvaComplex::Polar(1, -2 * angle);
        // fmin caps the state before it is narrowed, and picks SHRT_MAX for a NaN.
        if (index < points.size())
            points[index].h =
                static_cast<short>(std::fmin(std::round(graphParam.RealWorldToState(frequency)), SHRT_MAX));
    }
}
