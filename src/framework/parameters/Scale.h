#pragma once

// A scale converts between a parameter's real-world value and its state, the position on the scale counted from 0.
// Both conversions clamp to the scale. A value between two positions has a fractional state.

#include <string>

struct sSCALE_INFO
{
    /// The value at state 0. It may lie above `maximum`, or equal it.
    double minimum = 0;
    double maximum = 0;
    /// The signed distance between the values of two neighbouring states, on scales where it is constant.
    double step = 0;
    double lastState = 0;
};

using ScaleFunction = double (*)(double, const sSCALE_INFO*);

struct sUserScaleFunctions
{
    ScaleFunction stateToRealWorld = nullptr;
    ScaleFunction realWorldToState = nullptr;
};

struct Scale
{
    /// "toggle", "linear", "logarithmic" or the name of a plug-in's own scale; empty for a parameter without one.
    std::string type;
    sSCALE_INFO info;
    sUserScaleFunctions functions;
};

inline constexpr const char* ToggleScaleType = "toggle";
inline constexpr const char* LinearScaleType = "linear";
inline constexpr const char* LogarithmicScaleType = "logarithmic";

Scale ToggleScale(double minimum, double maximum, double stateCount);

/// When the step does not divide the range, the last step is a short one.
Scale LinearScale(double minimum, double maximum, double step);

/// As many states as a linear scale would have, in equal ratios. A range that covers 20 Hz to 20 kHz is a frequency
/// scale instead, whose states are the positions of the frequency axis. A range that reaches zero can only be linear.
Scale LogarithmicScale(double minimum, double maximum, double step);

/// The frequency axis has 96 positions to the octave, from 15.625 Hz at 0 to about 21357 Hz here.
inline constexpr double FrequencyAxisEnd = 1000;

double FrequencyAtAxisPosition(double position);

/// The nearest state that the scale has; 0 for what is not a number.
double ClampState(double state, const sSCALE_INFO& scale);

/// The nearest value within the range.
double ClampRealWorld(double value, const sSCALE_INFO& scale);
