#pragma once

// The format of chunks and setup buffers, little endian:
//   "KVST", u32 checksum of all that follows, u32 algorithm type, u32 parameters, u16 setups, u16 active setup;
//   for each setup, its name in 64 bytes filled up with zeros, and an f64 for each parameter.

#include "base/Bytes.h"
#include "framework/parameters/Setup.h"

#include <optional>

/// The real-world values of a setup, by parameter number. A parameter that has none holds a NaN.
using SetupValues = std::vector<double>;

inline constexpr size_t LongestSetupName = 63;

struct SavedSetup
{
    std::string name;
    SetupValues values;
};

struct SavedState
{
    KCFourCC algType;
    EPluginSetup activeSetup = EPluginSetup::A;
    /// One setup or both, with equally many values.
    std::vector<SavedSetup> setups;
};

size_t SavedStateSize(size_t setupCount, size_t paramCount);

Bytes EncodeSavedState(const SavedState& state);

/// Nothing for bytes that are cut short, too long or altered.
std::optional<SavedState> DecodeSavedState(ByteView bytes);
