#pragma once

#include "simulator/processor/SimulatorProcess.h"
#include "support/RegistrySandbox.h"

/// A stream that no test running beside this one has, above the numbers that real endpoints and meter searches use.
inline uint32_t OwnStream()
{
    return 1000 + GetCurrentProcessId();
}

/// A registry sandbox, and a simulator that shares it and is not started yet. It installs nothing. On the stream of its
/// own it meets no other test's channels or meters; the change events are still common to all. It needs the library
/// `simulator_process`.
class SandboxedSimulator : private RegistrySandbox, public SimulatorProcess
{
public:
    explicit SandboxedSimulator(uint32_t stream = OwnStream())
        : SimulatorProcess({.stream = stream, .machineKey = MachineKeyPath(), .install = false})
    {
    }

    using RegistrySandbox::MachineKeyPath;
};
