#pragma once

// Where each processor type keeps its settings, below HKEY_LOCAL_MACHINE. Stream 0 lives in the product's own key,
// every other in "Stream<n>" beneath it. The types Capture, VolumeCapture and Custom have no product key.

#include "catalog/APOType.h"

#include <optional>
#include <string>

/// The main product's General key, which also holds what concerns every type.
inline constexpr const char* MainGeneralKeyPath = "SOFTWARE\\Korva Audio\\UltoAudio\\General";

std::optional<std::string> GetGeneralKeyPath(EAPOType type, uint32_t stream);
std::optional<std::string> GetUserPresetsKeyPath(EAPOType type, uint32_t stream);
std::optional<std::string> GetDefaultPresetsKeyPath(EAPOType type, uint32_t stream);
