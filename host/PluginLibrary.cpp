#include "host/PluginLibrary.h"

#include "base/Text.h"
#include "catalog/PluginLocator.h"

#include <stdexcept>

PluginLibrary::PluginLibrary()
{
    const std::optional<std::string> path = FindFileBesideHostOrSystem(FileName);
    if (!path)
        throw std::runtime_error(Format("%s is neither beside this program nor in the system folder", FileName));

    m_module.reset(LoadLibraryA(path->c_str()));
    if (!m_module)
        throw std::runtime_error(Format("%s could not be loaded (error %lu)", FileName, GetLastError()));
}

void PluginLibrary::ReportMissing(const char* name)
{
    throw std::runtime_error(Format("%s has no entry point %s", FileName, name));
}
