#pragma once

#include "catalog/GuiVariants.h"

#include <array>
#include <cstdint>
#include <optional>

/// What the audio driver's installation says about this machine: the four bytes of the registry value
/// "UltoAudioGUIType", lowest first. The first and the third are for the plug-in's sibling libraries.
struct GuiTypeInfo
{
    std::array<uint8_t, 4> bytes{};

    ECodecVendorId CodecVendor() const { return static_cast<ECodecVendorId>(bytes[1]); }
    /// The OEM's product line.
    uint32_t Series() const { return bytes[3]; }
    /// These series have sound modes of their own.
    bool IsGameSeries() const { return Series() == 3 || Series() == 4; }
};

/// From the product's own key, or else from the Gemmit driver's. Only a REG_DWORD counts.
std::optional<GuiTypeInfo> ReadGUIType();
