#include "framework/engine/ProcessBuffers.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace
{

constexpr unsigned FRACTION_SIZE = 3;
constexpr double FRACTION_ONE = 1 << 23;

unsigned WriteFloat(double value, char* destination)
{
    const auto word = static_cast<float>(value);
    std::memcpy(destination, &word, sizeof word);
    return sizeof word;
}

unsigned WriteFraction(double value, char* destination)
{
    const double scaled = std::isnan(value) ? 0 : std::clamp(value * FRACTION_ONE, -FRACTION_ONE, FRACTION_ONE - 1);
    const auto word = static_cast<int32_t>(std::round(scaled));
    std::memcpy(destination, &word, FRACTION_SIZE);
    return FRACTION_SIZE;
}

} // namespace

WordFormat GetWordFormat(bool native)
{
    return native ? WordFormat{sizeof(float), WriteFloat} : WordFormat{FRACTION_SIZE, WriteFraction};
}
