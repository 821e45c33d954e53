#pragma once

#include <cstdint>

/// The bits of the registry value "UltoAudioOptions".
enum UltoAudioOptionBits : uint32_t
{
    /// Supports sample rates up to 96 kHz only, and says so in the message about an unsupported format.
    OPTION_RESTRICT_RATE = 0x1,
    /// The sound-mode buttons show the processor's preset names.
    OPTION_PRESET_NAMES = 0x8,
    /// Each of these connects to an external processor module in place of the render processors.
    OPTION_EXTERNAL_MODULE_SUNDALE = 0x100,
    OPTION_EXTERNAL_MODULE_FERNLOW = 0x1000,
    OPTION_EXTERNAL_MODULE_DVR = 0x2000,
    OPTION_ANY_EXTERNAL_MODULE =
        OPTION_EXTERNAL_MODULE_SUNDALE | OPTION_EXTERNAL_MODULE_FERNLOW | OPTION_EXTERNAL_MODULE_DVR
};
