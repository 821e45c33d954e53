#include "simulator/audio/EndpointVolume.h"

#include <algorithm>
#include <cmath>

void EndpointVolume::SetChannel(uint32_t channel, float scalar)
{
    std::array<float, MaxChannels> scalars{};
    for (uint32_t index = 0; index < channelCount; ++index)
        scalars[index] = index == channel ? scalar : Channel(index);

    master = std::ranges::max(scalars);
    for (uint32_t index = 0; index < channelCount; ++index)
        attenuation[index] = master > 0 ? 1 - scalars[index] / master : 0;
}

float LevelOfScalar(float scalar)
{
    return std::max(20 * std::log10(scalar), SilenceLevel);
}

float ScalarOfLevel(float level)
{
    return level <= SilenceLevel ? 0 : std::pow(10.0f, level / 20);
}
