#pragma once

// Paths of files that are loaded or started, where the folder decides whether the file may be trusted.

#include <optional>
#include <string>
#include <string_view>

/// Whether the path starts at the root of a drive or of a share, so that neither the current folder nor the current
/// drive changes what it names: "C:\...", "\\server\share\..." or either with forward slashes.
bool IsFullPath(std::string_view path);

/// The full path with backslashes only and without "." and ".." folders. None when it is not full or does not fit into
/// MAX_PATH.
std::optional<std::string> NormalisedFullPath(std::string_view path);

/// The normalised full path of an existing file, with the long name of each folder that was given by its short one.
/// None for a relative path, a folder or a missing file.
std::optional<std::string> ExistingFilePath(std::string_view path);
