/*
 * Supplies the word size and the matching function that writes one coefficient, as a float or a
 * 24-bit fraction.
 */
#include "framework/engine/ProcessBuffers.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace
{

constexpr unsigned FractionSize = 3;
constexpr double FractionOne = 1 << 23;

unsigned WriteFloat(double value, char* destination)
{
    const auto word = static_cast<float>(value);
    std::memcpy(destination, &word, sizeof word);
    return sizeof word;
}

unsigned WriteFraction(double value, char* destination)
{
    // 0.5 becomes 4194304, while 1.0 saturates at 8388607, one step below full scale. NaN is
    // caught first because clamping would let it through.
    const double scaled = std::isnan(value) ? 0 : std::clamp(value * FractionOne, -FractionOne, FractionOne - 1);
    const auto word = static_cast<int32_t>(std::round(scaled));
    // Copies the low three bytes; the fourth only repeats the sign.
    std::memcpy(destination, &word, FractionSize);
    return FractionSize;
}

} // namespace

WordFormat GetWordFormat(bool native)
{
    return native ? WordFormat{sizeof(float), WriteFloat} : WordFormat{FractionSize, WriteFraction};
}
