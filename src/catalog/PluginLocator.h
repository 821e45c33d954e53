#pragma once

// Finds the family's plug-in libraries on disk. Each function gives the path of a file that exists; a path of 260
// characters or more is not found.

#include "catalog/GuiVariants.h"

enum class SearchFolder : uint32_t
{
    HostProgram = 0,
    System = 1,
    /// The name as it stands.
    None = 2
};

std::optional<std::string> FindFileInFolder(SearchFolder folder, std::string_view fileName);
std::optional<std::string> FindFileBesideHostOrSystem(std::string_view fileName);

/// The first of the variant's libraries for that OEM and codec vendor that is installed.
std::optional<std::string> FindPluginDll(const GuiVariantInfo& variant, EOemId oem, ECodecVendorId codecVendor);
