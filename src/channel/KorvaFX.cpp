#include "channel/KorvaFX.h"

#include "base/Boundary.h"
#include "base/FilePaths.h"

#include <algorithm>

namespace
{

/// A name alone is looked for beside the program and in the system folder, and a full path's module finds what it needs
/// beside it or in the system folder. Neither the current folder nor PATH is searched, nor does a relative path count:
/// what they lead to may have been put there by anyone.
HMODULE LoadModule(const std::string& path)
{
    if (path.find_first_of(":\\/") == std::string::npos)
        return LoadLibraryExA(path.c_str(), nullptr,
                              LOAD_LIBRARY_SEARCH_APPLICATION_DIR | LOAD_LIBRARY_SEARCH_SYSTEM32);

    const std::optional<std::string> full = NormalisedFullPath(path);
    return full
               ? LoadLibraryExA(full->c_str(), nullptr, LOAD_LIBRARY_SEARCH_DLL_LOAD_DIR | LOAD_LIBRARY_SEARCH_SYSTEM32)
               : nullptr;
}

constexpr const char* EntryPointNames[] = {
    "KorvaFX_Initialize",
    "KorvaFX_Uninitialize",
    "KorvaFX_IsConnectionActive",
    "KorvaFX_SetParameter",
    "KorvaFX_GetParameter",
    "KorvaFX_GetParametersArray",
    "KorvaFX_SetParametersArray",
    "KorvaFX_SetChunk",
    "KorvaFX_GetChunk",
    "KorvaFX_SetBypassMode",
    "KorvaFX_SetDoubleBufferingMode",
    "KorvaFX_SetProperty",
    "KorvaFX_GetProperty",
    "KorvaFX_RegisterChangeNotification",
    "KorvaFX_VendorSpecific",
    "KorvaFX_Preset_SaveDefault",
    "KorvaFX_Preset_SaveDefault2",
    "KorvaFX_Preset_RegisterFile",
    "KorvaFX_Preset_RegisterMem",
    "KorvaFX_Preset_SetActive",
    "KorvaFX_Preset_GetActive",
    "KorvaFX_Preset_SetParameter",
    "KorvaFX_Preset_GetParameter",
    "KorvaFX_Preset_GetDefaultParameter",
    "KorvaFX_Preset_RevertToDefault",
    "KorvaFX_Preset_SetType",
    "KorvaFX_Preset_GetType",
    "KorvaFX_Preset_GetDefaultType",
    "KorvaFX_Preset_GetName",
    "KorvaFX_Preset_GetCount",
    "KorvaFX_Preset_GetNameW",
    "KorvaFX_Preset_SetNameW",
    "KorvaFX_Preset_GetParametersArray",
    "KorvaFX_Preset_SetParametersArray",
    "KorvaFX_Preset_Add",
    "KorvaFX_Preset_Delete",
    "KorvaFX_Preset_GetOutputName",
    "KorvaFX_Preset_RegisterChangeNotification",
    "KorvaFX_CreatePluginWindow",
    "KorvaFX_DetachPluginWindow",
};
static_assert(std::size(EntryPointNames) == CKorvaFX::EntryPointCount);

} // namespace

/// A place in the table, found by the compiler: a name that is not there does not compile.
struct CKorvaFX::EntryPoint
{
    consteval EntryPoint(const char* name)
    {
        while (std::string_view(EntryPointNames[index]) != name)
            ++index;
    }

    size_t index = 0;
};

template <typename Function>
Function* CKorvaFX::Find(EntryPoint entryPoint) const
{
    return reinterpret_cast<Function*>(m_entryPoints[entryPoint.index]);
}

template <typename... Arguments>
bool CKorvaFX::Call(EntryPoint entryPoint, Arguments... arguments) const
{
    const auto function = Find<bool(void*, Arguments...)>(entryPoint);
    return m_handle && function && function(m_handle, arguments...);
}

bool CKorvaFX::Load(std::string_view path)
{
    if (!StorePath(path))
        return false;

    Uninitialize();
    m_library.reset(LoadModule(m_path));
    if (!m_library)
        return false;
    std::ranges::transform(EntryPointNames, m_entryPoints.begin(),
                           [&](const char* name) { return FindExport<void>(m_library.get(), name); });
    return true;
}

bool CKorvaFX::HasEntryPoints() const
{
    return Find<void>("KorvaFX_Initialize") && Find<void>("KorvaFX_Uninitialize") && Find<void>("KorvaFX_SetParameter");
}

bool CKorvaFX::Initialize(const char* name, std::string_view path)
{
    if (!m_library)
        Load(path);
    const auto initialize = Find<void*(const char*, uint32_t, const char*)>("KorvaFX_Initialize");
    if (!initialize || !StorePath(path))
        return false;

    ReleaseHandle();
    m_handle = initialize(name, 0, m_path.c_str());
    return IsInitialized();
}

bool CKorvaFX::Uninitialize()
{
    const bool result = ReleaseHandle();
    m_entryPoints = {};
    m_library.reset();
    return result;
}

bool CKorvaFX::StorePath(std::string_view path)
{
    if (path.size() >= MAX_PATH)
        return false;
    if (!path.empty())
        m_path = path;
    return true;
}

bool CKorvaFX::ReleaseHandle()
{
    const bool result = Call("KorvaFX_Uninitialize");
    m_handle = nullptr;
    return result;
}

bool CKorvaFX::RegisterChangeNotification(CKorvaFXListener* listener, uint32_t flags) const
{
    return RegisterChangeNotification(flags, ParameterChangeTrampoline, listener);
}

bool CKorvaFX::Preset_RegisterChangeNotification(CKorvaFXListener* listener) const
{
    return Preset_RegisterChangeNotification(PresetChangeTrampoline, listener);
}

void CKorvaFX::ParameterChangeTrampoline(uint32_t id, double value, void* listener)
{
    if (listener)
        CatchAll([&] { static_cast<CKorvaFXListener*>(listener)->OnParameterChange(id, value); });
}

void CKorvaFX::PresetChangeTrampoline(uint32_t outputMode, uint32_t soundMode, void* listener)
{
    if (listener)
        CatchAll([&] { static_cast<CKorvaFXListener*>(listener)->OnPresetChange(outputMode, soundMode); });
}

bool CKorvaFX::IsConnectionActive() const
{
    return Call("KorvaFX_IsConnectionActive");
}

bool CKorvaFX::SetParameter(uint32_t id, double value) const
{
    return Call("KorvaFX_SetParameter", id, value);
}

bool CKorvaFX::GetParameter(uint32_t id, double* value) const
{
    return Call("KorvaFX_GetParameter", id, value);
}

bool CKorvaFX::GetParametersArray(uint32_t* ids, double* values, uint32_t count) const
{
    return Call("KorvaFX_GetParametersArray", ids, values, count);
}

bool CKorvaFX::SetParametersArray(const uint32_t* ids, const double* values, uint32_t count) const
{
    return Call("KorvaFX_SetParametersArray", ids, values, count);
}

bool CKorvaFX::SetChunk(uint32_t id, const void* data, uint32_t size) const
{
    return Call("KorvaFX_SetChunk", id, data, size);
}

bool CKorvaFX::GetChunk(uint32_t id, void* data, uint32_t* size) const
{
    return Call("KorvaFX_GetChunk", id, data, size);
}

bool CKorvaFX::SetBypassMode(bool on) const
{
    return Call("KorvaFX_SetBypassMode", on);
}

bool CKorvaFX::SetDoubleBufferingMode(uint32_t phase, int32_t mode) const
{
    return Call("KorvaFX_SetDoubleBufferingMode", phase, mode);
}

bool CKorvaFX::SetProperty(uint32_t id, const void* data, uint32_t size) const
{
    return Call("KorvaFX_SetProperty", id, data, size);
}

bool CKorvaFX::GetProperty(uint32_t id, void* data, uint32_t capacity, uint32_t* size) const
{
    return Call("KorvaFX_GetProperty", id, data, capacity, size);
}

bool CKorvaFX::RegisterChangeNotification(uint32_t flags, KorvaFXParameterCallback callback, void* context) const
{
    return Call("KorvaFX_RegisterChangeNotification", flags, callback, context);
}

bool CKorvaFX::VendorSpecific(int32_t first, int32_t second, void* data, int32_t size) const
{
    return Call("KorvaFX_VendorSpecific", first, second, data, size);
}

bool CKorvaFX::Preset_SaveDefault(const char* file) const
{
    return Call("KorvaFX_Preset_SaveDefault", file);
}

bool CKorvaFX::Preset_SaveDefault2(const void* data, uint32_t size) const
{
    return Call("KorvaFX_Preset_SaveDefault2", data, size);
}

bool CKorvaFX::Preset_RegisterFile(const char* file, const char* name, uint32_t mode) const
{
    return Call("KorvaFX_Preset_RegisterFile", file, name, mode);
}

bool CKorvaFX::Preset_RegisterMem(const void* data, uint32_t size, const char* name, uint32_t mode) const
{
    return Call("KorvaFX_Preset_RegisterMem", data, size, name, mode);
}

bool CKorvaFX::Preset_SetActive(int32_t output, int32_t sound) const
{
    return Call("KorvaFX_Preset_SetActive", output, sound);
}

bool CKorvaFX::Preset_GetActive(uint32_t* output, uint32_t* sound) const
{
    return Call("KorvaFX_Preset_GetActive", output, sound);
}

bool CKorvaFX::Preset_SetParameter(uint32_t id, double value, int32_t output, int32_t sound) const
{
    return Call("KorvaFX_Preset_SetParameter", id, value, output, sound);
}

bool CKorvaFX::Preset_GetParameter(uint32_t id, double* value, int32_t output, int32_t sound) const
{
    return Call("KorvaFX_Preset_GetParameter", id, value, output, sound);
}

bool CKorvaFX::Preset_GetDefaultParameter(uint32_t id, double* value, int32_t output, int32_t sound) const
{
    return Call("KorvaFX_Preset_GetDefaultParameter", id, value, output, sound);
}

bool CKorvaFX::Preset_RevertToDefault(int32_t output, int32_t sound) const
{
    return Call("KorvaFX_Preset_RevertToDefault", output, sound);
}

bool CKorvaFX::Preset_SetType(int32_t output, int32_t sound, uint32_t type) const
{
    return Call("KorvaFX_Preset_SetType", output, sound, type);
}

bool CKorvaFX::Preset_GetType(int32_t output, int32_t sound, uint32_t* type) const
{
    return Call("KorvaFX_Preset_GetType", output, sound, type);
}

bool CKorvaFX::Preset_GetDefaultType(int32_t output, int32_t sound, uint32_t* type) const
{
    return Call("KorvaFX_Preset_GetDefaultType", output, sound, type);
}

bool CKorvaFX::Preset_GetName(char* buffer, uint32_t size, int32_t output, int32_t sound, uint32_t subType) const
{
    return Call("KorvaFX_Preset_GetName", buffer, size, output, sound, subType);
}

bool CKorvaFX::Preset_GetCount(uint32_t* outputs, uint32_t* sounds) const
{
    return Call("KorvaFX_Preset_GetCount", outputs, sounds);
}

bool CKorvaFX::Preset_GetNameW(wchar_t* buffer, int32_t size, int32_t output, int32_t sound, uint32_t subType) const
{
    return Call("KorvaFX_Preset_GetNameW", buffer, size, output, sound, subType);
}

bool CKorvaFX::Preset_SetNameW(const wchar_t* name, int32_t output, int32_t sound, uint32_t subType) const
{
    return Call("KorvaFX_Preset_SetNameW", name, output, sound, subType);
}

bool CKorvaFX::Preset_GetParametersArray(uint32_t* ids, double* values, uint32_t count, int32_t output,
                                         int32_t sound) const
{
    return Call("KorvaFX_Preset_GetParametersArray", ids, values, count, output, sound);
}

bool CKorvaFX::Preset_SetParametersArray(const uint32_t* ids, const double* values, uint32_t count, int32_t output,
                                         int32_t sound) const
{
    return Call("KorvaFX_Preset_SetParametersArray", ids, values, count, output, sound);
}

bool CKorvaFX::Preset_Add(int32_t output, int32_t sound) const
{
    return Call("KorvaFX_Preset_Add", output, sound);
}

bool CKorvaFX::Preset_Delete(int32_t output, int32_t sound) const
{
    return Call("KorvaFX_Preset_Delete", output, sound);
}

bool CKorvaFX::Preset_GetOutputName(char* buffer, uint32_t size, int32_t output) const
{
    return Call("KorvaFX_Preset_GetOutputName", buffer, size, output);
}

bool CKorvaFX::Preset_RegisterChangeNotification(KorvaFXPresetCallback callback, void* context) const
{
    return Call("KorvaFX_Preset_RegisterChangeNotification", callback, context);
}

bool CKorvaFX::CreatePluginWindow(HWND window, const RECT* bounds, uint32_t flags, void* first, void* second) const
{
    return Call("KorvaFX_CreatePluginWindow", window, bounds, flags, first, second);
}

bool CKorvaFX::DetachPluginWindow(HWND window, int32_t flags) const
{
    return Call("KorvaFX_DetachPluginWindow", window, flags);
}
