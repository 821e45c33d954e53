/*
 * Derives all-pass based sections and resonant pass filters directly from their arguments, keeping
 * no state. For the pass filters, PrototypeFor turns Q into an analogue denominator,
 * PrototypeCornerScale finds how far the prototype's corner lies from the 3 dB point, and
 * DesignPrototypeSection warps the result into digital coefficients. Frequencies are divided by
 * the sample rate on the way, so corners are fractions of it.
 */
#include "plugin/equaliser/PrototypeDesign.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{

// As fractions of the sample rate.
constexpr double Nyquist = 0.5;
constexpr double HighestCorner = 0.4536;
/// Above this the transform narrows the low-pass's resonance, and more damping makes up for it.
constexpr double HighestUndampedFrequency = 0.2125;

/// The prototype's denominator is s^2 + damping s + stiffness.
struct Prototype
{
    double peak;
    double damping;
    double stiffness;
};

Prototype PrototypeFor(double q)
{
    constexpr double LeastPeak = 1.01;

    // The lower bound keeps the root below away from zero, where the division would fail. Every Q
    // up to about 0.714 therefore gives the same prototype.
    const double peak = std::max(std::numbers::sqrt2 * q, LeastPeak);
    const KorvaComplex pole = KorvaComplex{1, 1 / std::sqrt(peak * peak - 1)}.Sqrt();
    return {peak, std::numbers::sqrt2 * pole.im, pole.Norm() / 2};
}

double Square(double value)
{
    return value * value;
}

} // namespace

double AllpassCoefficient(double angle)
{
    // Angle 0 gives -1. At a quarter turn the quotient would be 0 / 0, and 0 is its limit.
    const double cosine = std::cos(angle);
    return cosine == 0 ? 0 : (std::sin(angle) - 1) / cosine;
}

void DesignAllpassBandSection(bool invert, double frequency, double q, SectionCoefficients& firstOrder,
                              BIQUAD& secondOrder, long sampleRate)
{
    // A Q of 1 gives a tangent of 0.5 and a width of 1/3; a higher Q brings the width closer to 1.
    const double tangent = std::tan(std::atan(0.5) / q);
    const double width = (1 - tangent) / (1 + tangent);
    const double centre = AllpassCoefficient(Translate_Frequency(frequency, sampleRate));
    const double sign = invert ? -1 : 1;

    const double scale = 1 / (Square(centre) * width + 1);
    const double a1 = 2 * centre * scale * (width + 1);
    const double a2 = (Square(centre) + width) * scale;
    const double outer = sign * a2 + centre;
    const double inner = (centre * a2 + a1) * sign + centre * a1 + 1 - outer * sign;

    firstOrder = {1, sign, 0, centre, 0};
    SetCoefficients(secondOrder, {sign * outer / 2, sign * inner / 2, sign * outer / 2, a1, a2});
}

BandwidthLimit ComputeBandwidthLimit(double frequency, double minimum, long sampleRate)
{
    // At a tenth of the sample rate this is 0.1 / (0.5 - 0.02), about 0.208. With a minimum of 0.1
    // the weight is then about 0.76. The divisor reaches zero at half the sample rate, so the
    // frequency has to stay below that.
    const double relative = frequency / sampleRate;
    const double limit = std::max(relative / (Nyquist - 2 * Square(relative)), minimum);
    return {limit, 1 - minimum / limit / 2};
}

double PrototypeCornerScale(PassSide side, double q)
{
    const Prototype prototype = PrototypeFor(q);
    const double excess = Square(prototype.damping) / 2 - prototype.stiffness;
    // Solves for the squared frequency, relative to the corner, at which the denominator's squared
    // magnitude is twice the squared stiffness, which is 3 dB down.
    const double squared = std::hypot(excess, prototype.stiffness) - excess;
    return std::sqrt(side == PassSide::High ? std::max(squared, 1 / squared) : std::min(squared, 1 / squared));
}

double PrototypeMagnitude(double corner, double q, double frequency)
{
    const Prototype prototype = PrototypeFor(q);
    const double relative = frequency / corner;
    return prototype.stiffness / std::hypot(prototype.damping * relative, prototype.stiffness - Square(relative));
}

SectionCoefficients DesignPrototypeSection(PassSide side, double frequency, double q, long sampleRate)
{
    const auto [peak, damping, stiffness] = PrototypeFor(q);
    const double scale = PrototypeCornerScale(side, q);
    // A high-pass scale is at least 1 and can push the corner upwards: 0.4 * 1.2 would be 0.48 and
    // is held at 0.4536, short of the tangent's pole at 0.5.
    const double corner = std::min(frequency / sampleRate * scale, HighestCorner);

    if (side == PassSide::High)
    {
        // Swapping the ends of the low-pass denominator replaces s by 1/s and makes the high-pass.
        // Its gain is 1 at half the sample rate.
        const double warp = 1 / std::tan(corner * std::numbers::pi);
        const double top = stiffness * Square(warp);
        return BilinearFromAnalog<double>({0, 0, top}, {1, damping * warp, top});
    }

    // The zeros give the wanted gain at half the sample rate, and keep the undamped prototype's at the frequency.
    const double k = 1 / scale;
    const double nyquistGain = PrototypeMagnitude(corner, peak, Nyquist);
    // Unless the corner was capped, the damping grows above about 0.15 of the sample rate, which
    // is sqrt(0.5) * 0.2125. At 0.2 it is about 1.33 times as large.
    const double poleDamping = damping / std::min(std::sqrt(0.5) * scale * HighestUndampedFrequency / corner, 1.0);
    const auto denominatorNorm = [k, real = stiffness - Square(k)](double withDamping) {
        return Square(k * withDamping) + Square(real);
    };
    const double squaredGain = Square(stiffness) / denominatorNorm(damping);
    const double zeroDamping =
        -std::sqrt((denominatorNorm(poleDamping) * squaredGain - Square(stiffness - Square(k) * nyquistGain))) / k;

    // Matches the transform at the wanted frequency, which lies at k in the prototype's unit, and
    // not at the corner.
    const double warp = k / std::tan(k * corner * std::numbers::pi);
    return BilinearFromAnalog<double>({stiffness, zeroDamping * warp, nyquistGain * Square(warp)},
                                      {stiffness, poleDamping * warp, Square(warp)});
}
