#pragma once

#include <array>
#include <cstdint>

/// An endpoint's volume, in scalars from 0 to 1. As on Windows the master is the loudest channel, and moving it keeps
/// the balance.
struct EndpointVolume
{
    static constexpr uint32_t MaxChannels = 8;

    float Channel(uint32_t channel) const { return master * (1 - attenuation.at(channel)); }
    void SetChannel(uint32_t channel, float scalar);

    float master = 1;
    bool muted = false;
    uint32_t channelCount = 2;
    /// How far below the master each channel lies, as a share of it.
    std::array<float, MaxChannels> attenuation = {};
};

/// A scalar is an amplitude, with silence at this level.
inline constexpr float SilenceLevel = -96;
float LevelOfScalar(float scalar);
float ScalarOfLevel(float level);
