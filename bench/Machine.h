#pragma once

#include "bench/Timing.h"
#include "control/KorvaUltoAudioGeneric.h"
#include "presets/PresetSet.h"
#include "simulator/audio/SimulatedAudioSystem.h"
#include "support/SandboxedSimulator.h"

/// A freshly installed machine in a registry of its own, whose processor runs in another process and plays no sound.
class Machine
{
public:
    Machine();

    /// R, the unit of the panel's targets: the median time of a bare read of one parameter from a key that is open.
    Seconds TimeRegistryRead() const;

    PresetAddress ActivePreset() const;

    /// Gives both render processors these default presets in place of the installed ones, as an installer would: the
    /// presets of every address go back to the defaults, and the active address keeps its output.
    void RegisterDefaultPresets(const CUltoAudioPresetSet& presets) const;

    /// Whether the active preset, the current settings and the processor all have that value.
    bool Holds(uint32_t id, double value) const;

    SandboxedSimulator simulator{0};
    const SimulatedAudioSystem audio;
    /// A client of render processor A, beside any panel.
    KorvaFXHandle client;
};
