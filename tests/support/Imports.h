#pragma once

#include <windows.h>

#include <string_view>

/// For as long as the module stays loaded, it calls the replacement in place of what it imports under that name.
/// False when it imports nothing under it; throws when the import cannot be replaced.
bool ReplaceImport(HMODULE module, std::string_view name, void* replacement);
