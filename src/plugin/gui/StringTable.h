#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

/// A string of the module in the calling thread's language, cut to 499 characters; nothing when it is missing or
/// empty. The ids are in plugin/ResourceIds.h.
std::optional<std::wstring> LoadText(HMODULE module, UINT id);

/// The text in capitals, whatever its script.
std::wstring ToCapitals(std::wstring_view text);
