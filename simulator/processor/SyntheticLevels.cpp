#include "simulator/processor/SyntheticLevels.h"

#include <cmath>
#include <numbers>

namespace
{

constexpr uint32_t ChannelCount = 2;
constexpr uint32_t InputSlot = 0;
constexpr uint32_t OutputSlot = 2;
constexpr double InputGain = 0.7;

/// A beat that decays, over a slow swell that wanders between the channels.
double Level(uint32_t channel, double seconds)
{
    constexpr double BeatSeconds = 0.5;
    constexpr double DecaySeconds = 0.15;
    constexpr double SwellSeconds = 3.7;

    const double beat = std::exp(-std::fmod(seconds, BeatSeconds) / DecaySeconds);
    const double swell = std::sin(2 * std::numbers::pi * seconds / SwellSeconds + channel);
    return 0.35 + 0.4 * beat + 0.15 * swell;
}

} // namespace

void WriteSyntheticLevels(CMeterIPC& meters, double seconds)
{
    for (uint32_t channel = 0; channel < ChannelCount; ++channel)
    {
        const double level = Level(channel, seconds);
        meters.Write(InputSlot + channel, static_cast<float>(level * InputGain));
        meters.Write(OutputSlot + channel, static_cast<float>(level));
    }
}
