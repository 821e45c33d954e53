#pragma once

#include "framework/dsp/Complex.h"
#include "framework/parameters/ControlParam.h"

/// Spreads the points of a response curve evenly over the frequency axis: sets each point's horizontal coordinate to
/// its state of `graphParam`, and `z1` and `z2` to z^-1 and z^-2 at its frequency, which goes no higher than half the
/// sample rate. The axis runs from position 0 to twice `middlePosition`. There are as many points as `z1` and `z2`
/// have room for; `points` may be shorter, or empty.
void KUInit_ZPlain_Axes(std::span<KCPoint<short>> points, const sCONTROL_PARAM& graphParam, std::span<KorvaComplex> z1,
                        std::span<KorvaComplex> z2, long sampleRate, double middlePosition);
