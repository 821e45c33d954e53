#pragma once

#include "catalog/APOType.h"
#include "control/KorvaUltoAudioGeneric.h"

#include <memory>
#include <optional>
#include <string_view>

/// The type of an APO key name such as "APORenderB", in any case.
std::optional<EAPOType> FindAPOType(std::string_view keyName);

/// The processor instance or the facade that the part before the first ";" names, not yet initialised. An empty name
/// stands for the main render processor; an unknown one gives null.
std::unique_ptr<CKorvaUltoAudioGeneric> CreateControlObject(std::string_view name);
