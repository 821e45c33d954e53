#pragma once

#include "presets/PresetSet.h"

/// The panel finds its sound modes by name, and which names it looks for depends on the machine's product series.
enum class SoundModeNames
{
    Standard,
    GameSeries
};

/// A tuning for an imaginary machine: the outputs 0 to 6, each with the five modes of `ESoundMode` and music as its
/// default. A base preset holds every parameter that the panel shows, and comes with one sub-preset for each of the
/// five switch bits of `PresetType`.
CUltoAudioPresetSet MakeDefaultPresetSet(SoundModeNames names = SoundModeNames::Standard);
