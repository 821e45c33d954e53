#pragma once

#include "catalog/PresetType.h"

/// The four switches of a preset from which the panel derives its type, as the processor has them: 0 is off.
struct PresetFeatureState
{
    double bypassAll = 0;
    double volumeActive = 0;
    double levelerActive = 0;
    double levelerSelect = 0;
};

/// The feature bits of the type word.
constexpr uint32_t ComputePresetType(const PresetFeatureState& state)
{
    if (state.bypassAll != 0)
        return PresetType::Bypassed;

    const uint32_t volume = state.volumeActive == 0 ? PresetType::VolumeOff : 0;
    if (state.levelerActive == 0)
        return volume | PresetType::LevelerOff;
    return volume | (state.levelerSelect == 0 ? PresetType::FirstLevelerMode : PresetType::SecondLevelerMode);
}

constexpr bool IsBypassedType(uint32_t type)
{
    return (type & PresetType::Bypassed) != 0;
}
