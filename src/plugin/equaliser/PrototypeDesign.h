#pragma once

// Section designs that no band type offers: the all-pass family and the resonant low-pass and high-pass.

#include "plugin/equaliser/SectionDesign.h"

/// The coefficient of the first-order all-pass that turns the phase by 90 degrees at that angle.
double AllpassCoefficient(double angle);

/// Two sections made of the all-passes at the frequency; `invert` subtracts the all-passes where it would add them.
void DesignAllpassBandSection(bool invert, double frequency, double q, SectionCoefficients& firstOrder,
                              BIQUAD& secondOrder, long sampleRate);

struct BandwidthLimit
{
    /// Grows with the frequency, and is at least the minimum.
    double limit;
    /// 0.5 while the minimum is the limit, and towards 1 as the limit leaves it behind.
    double weight;
};

BandwidthLimit ComputeBandwidthLimit(double frequency, double minimum, long sampleRate);

// The prototype is a second-order Chebyshev filter whose ripple grows with `q`; up to 0.71 there is next to none.

/// The factor from the frequency at which the response is 3 dB down to the prototype's own corner.
double PrototypeCornerScale(PassSide side, double q);
/// The analogue low-pass's magnitude at a frequency, in the unit of its corner.
double PrototypeMagnitude(double corner, double q, double frequency);
/// The low-pass keeps a finite gain at half the sample rate, as its analogue model does.
SectionCoefficients DesignPrototypeSection(PassSide side, double frequency, double q, long sampleRate);
