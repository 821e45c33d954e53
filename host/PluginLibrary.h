#pragma once

#include "base/Handles.h"
#include "plugin/EntryPoints.h"

/// The entry point of that name in a `PluginLibrary`: `ENTRY_POINT(library, KP_SetBypass)(instance, 1)`.
#define ENTRY_POINT(library, name) (library).Find<decltype(::name)>(#name)

/// The plug-in, loaded from this program's folder or the system's. It must outlive its instances.
class PluginLibrary
{
public:
    static constexpr const char* FileName = "UltoAudioOnI64.dll";

    /// Throws `std::runtime_error` when the file is missing or cannot be loaded.
    PluginLibrary();

    HMODULE Module() const { return m_module.get(); }

    /// Throws `std::runtime_error` when the library lacks it.
    template <typename Function>
    Function& Find(const char* name) const
    {
        Function* function = FindExport<Function>(Module(), name);
        if (!function)
            ReportMissing(name);
        return *function;
    }

private:
    [[noreturn]] static void ReportMissing(const char* name);

    ModuleHandle m_module;
};
