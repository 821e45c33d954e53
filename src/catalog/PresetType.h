#pragma once

#include <cstdint>

/// The bits of a render preset's type word. Each selects the sub-presets that have it in their mask.
struct PresetType
{
    static constexpr uint32_t Bypassed = 0x1;
    static constexpr uint32_t VolumeOff = 0x2;
    static constexpr uint32_t LevelerOff = 0x4;
    /// `UAAP_IVOLUME_LEVELER_SELECT` is 0 in the first mode and 1 in the second.
    static constexpr uint32_t FirstLevelerMode = 0x8;
    static constexpr uint32_t SecondLevelerMode = 0x10;
    static constexpr uint32_t SecondEqualiser = 0x20;
    /// What a panel derives from its switches. It leaves the bits above them alone.
    static constexpr uint32_t FeatureBits = 0x3F;
    /// Set while a communications application records.
    static constexpr uint32_t Communications = 0x40;
};
