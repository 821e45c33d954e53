#pragma once

#include "control/KorvaUltoAudioGeneric.h"
#include "host/PluginLibrary.h"
#include "simulator/audio/SimulatedAudioSystem.h"
#include "simulator/audio/SimulatedMachine.h"
#include "simulator/installer/Installer.h"
#include "support/SandboxedSimulator.h"

/// The loaded plug-in on a simulated machine in a registry sandbox: the speakers are the first stream's endpoint, and
/// their processors are running with the default presets. It uses the product's named objects, so its tests are
/// EXCLUSIVE. It needs the libraries `plugin_host`, `simulated_audio`, `simulator_installer` and
/// `simulator_process`, and DEPENDS on `UltoAudioOnI64`.
struct PluginRig
{
    PluginRig()
    {
        InstallSimulatedMachine();
        InstallRenderProcessors(SimulatedSpeakers().Id());
        processor.Start();
        client.reset(KorvaFX_Initialize("APORenderGFX"));
    }

    SandboxedSimulator processor{0};
    SimulatedAudioSystem audio;
    PluginLibrary library;
    /// Another program's handle on the processor that the panel edits.
    KorvaFXHandle client;
};
