#include "catalog/PluginLocator.h"

#include <windows.h>

#include <shlobj.h>
#include <shlwapi.h>

namespace
{

/// With its closing backslash.
std::optional<std::string> FolderPath(SearchFolder folder)
{
    char buffer[MAX_PATH];
    switch (folder)
    {
    case SearchFolder::HostProgram: {
        const std::string_view program(buffer, GetModuleFileNameA(nullptr, buffer, MAX_PATH));
        if (program.empty() || program.size() >= MAX_PATH)
            return std::nullopt;
        return std::string(program.substr(0, program.rfind('\\') + 1));
    }
    case SearchFolder::System:
        if (!SHGetSpecialFolderPathA(nullptr, buffer, CSIDL_SYSTEM, FALSE))
            return std::nullopt;
        return std::string(buffer) + '\\';
    default:
        return std::string();
    }
}

} // namespace

std::optional<std::string> FindFileInFolder(SearchFolder folder, std::string_view fileName)
{
    std::optional<std::string> path = FolderPath(folder);
    if (!path || path->append(fileName).size() >= MAX_PATH || !PathFileExistsA(path->c_str()))
        return std::nullopt;
    return path;
}

std::optional<std::string> FindFileBesideHostOrSystem(std::string_view fileName)
{
    const std::optional<std::string> besideHost = FindFileInFolder(SearchFolder::HostProgram, fileName);
    return besideHost ? besideHost : FindFileInFolder(SearchFolder::System, fileName);
}

std::optional<std::string> FindPluginDll(const GuiVariantInfo& variant, EOemId oem, ECodecVendorId codecVendor)
{
    for (const PluginDllEntry& entry : variant.dllEntries)
    {
        if (entry.eOem != oem || (entry.eCodecVendor != codecVendor && entry.eCodecVendor != ECodecVendorId::Any))
            continue;
        if (std::optional<std::string> path = FindFileBesideHostOrSystem(entry.szDllName))
            return path;
    }
    return std::nullopt;
}
