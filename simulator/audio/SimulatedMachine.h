#pragma once

// A ready-made machine: built-in speakers and a built-in microphone, whose ids never change.

#include "simulator/audio/SimulatedEndpoint.h"

/// Both are number 0 of their flow, and so its default unless another is chosen.
SimulatedEndpoint SimulatedSpeakers();
SimulatedEndpoint SimulatedMicrophone();

/// Installs whichever of the two is missing. One that is there keeps its format, volume and all else.
void InstallSimulatedMachine();
