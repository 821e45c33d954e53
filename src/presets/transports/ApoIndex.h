#pragma once

// The preset tools number the processors in a way of their own, which is not that of `EAPOType`. The indexes 4 and 11,
// and those above 13, stand for none.

#include <cstdint>
#include <optional>
#include <string>

/// Below HKEY_LOCAL_MACHINE.
std::optional<std::string> GetDefaultPresetsKeyOfApoIndex(uint32_t index);

/// What the control API knows the processor by, or null.
const char* GetApoNameOfApoIndex(uint32_t index);
