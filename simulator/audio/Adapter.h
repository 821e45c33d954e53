#pragma once

// The audio adapter behind every simulated endpoint. Signals flow from right to left:
//
//   Jack ─ MasterMute ─ MasterVolume ─ Mixer ─┬─ FrontVolume ─ FrontMute ─ WaveOut ─ SideVolume
//                                             ├─ RearTrim ─ RearVolume
//                                             ├─ CenterVolume ─ CenterMixer ─ CenterInput
//                                             └─ AutoGain ─ SubwooferVolume
//
// WaveOut is a software connector, where the hardware ends. CenterMixer has one input, and the subwoofer one level.

#include <array>
#include <cstdint>

enum class AdapterPart : uint32_t
{
    Jack,
    MasterMute,
    MasterVolume,
    Mixer,
    FrontVolume,
    FrontMute,
    WaveOut,
    SideVolume,
    RearTrim,
    RearVolume,
    CenterVolume,
    CenterMixer,
    CenterInput,
    AutoGain,
    SubwooferVolume
};

/// The volume parts range from this to 0 dB, except the subwoofer's.
inline constexpr float AdapterMinLevel = -60;
inline constexpr float SubwooferLevel = -10;

struct PartSettings
{
    /// In dB, left and right. A level outside the part's range counts as the nearest within it.
    std::array<float, 2> levels = {};
    bool muted = false;
};
