#pragma once

// The callbacks of the control API, which this library and the external modules have in common.

#include <cstdint>

using KorvaFXParameterCallback = void (*)(uint32_t id, double value, void* context);
using KorvaFXPresetCallback = void (*)(uint32_t outputMode, uint32_t soundMode, void* context);
