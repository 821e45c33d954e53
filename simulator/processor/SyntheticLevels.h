#pragma once

#include "channel/MeterIPC.h"

/// Writes the levels that imaginary music has at that moment, each between 0 and 1: left and right input into slots 0
/// and 1, left and right output into slots 2 and 3.
void WriteSyntheticLevels(CMeterIPC& meters, double seconds);
