#pragma once

#include <cmath>

/// The factor on an amplitude.
inline double dbToGain(double decibels)
{
    return std::pow(10.0, decibels / 20);
}

/// Minus infinity for silence.
inline double GainToDb(double gain)
{
    return 20 * std::log10(gain);
}
