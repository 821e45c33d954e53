#include "framework/parameters/Scale.h"

#include <algorithm>
#include <cmath>

namespace
{

constexpr double AxisStartFrequency = 15.625;
constexpr double AxisPositionsPerOctave = 96;
constexpr double LowestAudibleFrequency = 20;
constexpr double HighestAudibleFrequency = 20000;

/// Keeps the number of states within a `long`.
constexpr double HighestState = 1e9;

/// Drops the error of binary arithmetic, so that three steps of 0.1 are 0.3, and 0.3 is three steps.
double Tidy(double number)
{
    constexpr double NineDecimals = 1e9;
    // Adding zero turns a negative zero into a positive one.
    return std::round(number * NineDecimals) / NineDecimals + 0.0;
}

double LinearToRealWorld(double state, const sSCALE_INFO* scale)
{
    return ClampRealWorld(Tidy(scale->minimum + ClampState(state, *scale) * scale->step), *scale);
}

double LinearToState(double value, const sSCALE_INFO* scale)
{
    if (scale->step == 0)
        return 0;
    if (ClampRealWorld(value, *scale) == scale->maximum)
        return scale->lastState;
    return ClampState(Tidy((value - scale->minimum) / scale->step), *scale);
}

double GeometricToRealWorld(double state, const sSCALE_INFO* scale)
{
    const double fraction = ClampState(state, *scale) / scale->lastState;
    return ClampRealWorld(Tidy(scale->minimum * std::pow(scale->maximum / scale->minimum, fraction)), *scale);
}

double GeometricToState(double value, const sSCALE_INFO* scale)
{
    const double fraction =
        std::log(ClampRealWorld(value, *scale) / scale->minimum) / std::log(scale->maximum / scale->minimum);
    return ClampState(Tidy(fraction * scale->lastState), *scale);
}

double FrequencyToRealWorld(double state, const sSCALE_INFO* scale)
{
    return ClampRealWorld(FrequencyAtAxisPosition(ClampState(state, *scale)), *scale);
}

double FrequencyToState(double value, const sSCALE_INFO* scale)
{
    return ClampState(Tidy(AxisPositionsPerOctave * std::log2(value / AxisStartFrequency)), *scale);
}

} // namespace

Scale ToggleScale(double minimum, double maximum, double stateCount)
{
    const double lastState = stateCount > 1 ? std::min(std::floor(stateCount) - 1, HighestState) : 0;
    const double step = lastState > 0 ? (maximum - minimum) / lastState : 0;
    return {ToggleScaleType, {minimum, maximum, step, lastState}, {LinearToRealWorld, LinearToState}};
}

Scale LinearScale(double minimum, double maximum, double step)
{
    sSCALE_INFO info{minimum, maximum, 0, 0};
    if (const double range = maximum - minimum; range != 0)
    {
        info.step = step != 0 ? std::copysign(step, range) : range;
        info.lastState = std::fmin(std::ceil(Tidy(range / info.step)), HighestState);
    }
    return {LinearScaleType, info, {LinearToRealWorld, LinearToState}};
}

Scale LogarithmicScale(double minimum, double maximum, double step)
{
    Scale scale = LinearScale(minimum, maximum, step);
    if (minimum <= 0 || maximum <= 0 || scale.info.lastState == 0)
        return scale;

    scale.type = LogarithmicScaleType;
    scale.functions = {GeometricToRealWorld, GeometricToState};
    if (minimum <= LowestAudibleFrequency && maximum >= HighestAudibleFrequency)
    {
        scale.info.lastState = FrequencyAxisEnd;
        scale.functions = {FrequencyToRealWorld, FrequencyToState};
    }
    return scale;
}

double FrequencyAtAxisPosition(double position)
{
    return AxisStartFrequency * std::exp2(position / AxisPositionsPerOctave);
}

double ClampState(double state, const sSCALE_INFO& scale)
{
    return state > 0 ? std::min(state, scale.lastState) : 0;
}

double ClampRealWorld(double value, const sSCALE_INFO& scale)
{
    if (std::isnan(value))
        return scale.minimum;
    return std::clamp(value, std::min(scale.minimum, scale.maximum), std::max(scale.minimum, scale.maximum));
}
