#pragma once

// Windows' seven audio signal-processing modes, each with a bit of the product's own; a set of modes is the OR of their
// bits. Names and GUID texts are compared without regard to case. A look-up that gives a text answers null for no
// match.

#include <guiddef.h>

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

enum ModeBit : uint32_t
{
    MODE_DEFAULT = 0x1,
    MODE_RAW = 0x2,
    MODE_COMMUNICATION = 0x4,
    MODE_SPEECH = 0x8,
    MODE_NOTIFICATION = 0x10,
    MODE_MEDIA = 0x20,
    MODE_MOVIE = 0x40
};

/// The modes of an endpoint whose registration names none.
constexpr uint32_t GetDefaultModeBits()
{
    return MODE_DEFAULT | MODE_RAW;
}

uint32_t GetModeCount();
const char* GetModeNameByIndex(int index);
const char* GetModeNameByBit(uint32_t bit);
const char* GetModeNameByGUID(const GUID& guid);

/// A null name matches no mode.
std::optional<uint32_t> GetModeIndexByName(const char* name);
std::optional<uint32_t> GetModeBitByName(const char* name);
bool IsDefaultMode(const char* name);
bool IsRawMode(const char* name);

std::optional<uint32_t> GetModeBitByGUID(const GUID& guid);
/// 0, the empty set, for a text that is no mode's GUID.
uint32_t GetModeBitByGUIDString(const char* text);
uint32_t ModeBitsFromGUIDStrings(std::span<const std::string> texts);

/// In the order of the bits.
std::vector<std::string> GetModeGUIDStrings(uint32_t bits);
std::vector<std::string> GetModeNames(uint32_t bits);

/// The sound mode stored for one signal-processing mode, in the main product's key whatever the processor.
std::optional<uint32_t> ReadSoundModeSetting(uint32_t bit, bool render);
bool WriteSoundModeSetting(uint32_t bit, bool render, uint32_t value);
