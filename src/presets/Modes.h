#pragma once

// A preset's address is an output mode and a sound mode. Both travel as plain `int32_t`, since a preset set may hold
// numbers that have no name here.

#include "catalog/OutputMode.h"

#include <compare>

/// The usual order in a render product's set. Other sets differ, so the panel goes by the presets' names.
enum ESoundMode : int32_t
{
    SOUND_MOVIES = 0,
    SOUND_MUSIC = 1,
    SOUND_GAMING = 2,
    SOUND_SPEECH = 3,
    SOUND_RECORDING = 4
};

/// In a preset: it has no address.
inline constexpr int32_t MODE_NOT_SET = -1;
/// In a call of the control API: the mode that is active.
inline constexpr int32_t MODE_ACTIVE = -1;
/// As the active mode: no preset is active.
inline constexpr int32_t MODE_NONE = -2;
/// In a call that can address several presets: every mode that has one.
inline constexpr int32_t MODE_ALL = -3;

struct PresetAddress
{
    int32_t output = 0;
    int32_t sound = 0;

    bool IsValid() const { return output >= 0 && sound >= 0; }
    auto operator<=>(const PresetAddress&) const = default;
};
