#pragma once

// Paths of files that are loaded or started, where the folder decides whether the file may be trusted.

#include <optional>
#include <string>
#include <string_view>

/// The full path with backslashes only and without "." and ".." folders. None when it does not fit into MAX_PATH or is
/// not full: when it does not start at the root of a drive or of a share, "C:\..." or "\\server\share\..." with either
/// slash, so that the current folder or the current drive would change what it names.
std::optional<std::string> NormalisedFullPath(std::string_view path);

/// The normalised full path of an existing file, with long names in place of short ones.
/// None for a relative path, a folder or a missing file.
std::optional<std::string> ExistingFilePath(std::string_view path);
