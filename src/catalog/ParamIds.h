#pragma once

// The processors' parameter ids, by name.

#include <cstdint>

#define PARAMETER(name, id, xmlIndex) inline constexpr uint32_t name = id;
#include "catalog/RenderParameters.inc"
#include "catalog/VoiceCaptureParameters.inc"
#undef PARAMETER

/// The speech-capture family shares its ids with the voice-capture family, all but this one.
inline constexpr uint32_t UVAP_BEAMFORMING_SELECT = 1063;
