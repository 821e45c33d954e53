#pragma once

#include "base/Handles.h"
#include "channel/KorvaFXCallbacks.h"

#include <array>
#include <string>

/// Is told of a module's changes, on whichever thread the module reports them.
class CKorvaFXListener
{
public:
    virtual ~CKorvaFXListener() = default;
    virtual void OnParameterChange(uint32_t id, double value) = 0;
    virtual void OnPresetChange(uint32_t outputMode, uint32_t soundMode) = 0;
};

/// An external processor module: a library that exports the control API. Owns the library and the handle that its
/// `KorvaFX_Initialize` gave.
class CKorvaFX
{
public:
    static constexpr size_t EntryPointCount = 40;

    CKorvaFX() = default;
    CKorvaFX(const CKorvaFX&) = delete;
    CKorvaFX& operator=(const CKorvaFX&) = delete;
    ~CKorvaFX() { Uninitialize(); }

    /// Lets go of an earlier module first. An empty path stands for the last one given; one of 260 characters or more
    /// is refused, and so is a relative one with a folder. A name alone is looked for beside the program and in the
    /// system folder only.
    bool Load(std::string_view path);
    /// Whether the loaded library exports the least that makes it a module.
    bool HasEntryPoints() const;

    /// Loads the module unless one is loaded, and replaces the handle with a new one. The name may be null.
    bool Initialize(const char* name, std::string_view path);
    /// Releases the handle and unloads the module. The result is the module's; false when it was not asked.
    bool Uninitialize();
    bool IsInitialized() const { return m_handle != nullptr; }

    // Each of these is the module's function of that name, or false without a handle or without that function.
    bool IsConnectionActive() const;
    bool SetParameter(uint32_t id, double value) const;
    bool GetParameter(uint32_t id, double* value) const;
    bool GetParametersArray(uint32_t* ids, double* values, uint32_t count) const;
    bool SetParametersArray(const uint32_t* ids, const double* values, uint32_t count) const;
    bool SetChunk(uint32_t id, const void* data, uint32_t size) const;
    bool GetChunk(uint32_t id, void* data, uint32_t* size) const;
    bool SetBypassMode(bool on) const;
    bool SetDoubleBufferingMode(uint32_t phase, int32_t mode) const;
    bool SetProperty(uint32_t id, const void* data, uint32_t size) const;
    bool GetProperty(uint32_t id, void* data, uint32_t capacity, uint32_t* size) const;
    bool RegisterChangeNotification(uint32_t flags, KorvaFXParameterCallback callback, void* context) const;
    bool VendorSpecific(int32_t first, int32_t second, void* data, int32_t size) const;
    bool Preset_SaveDefault(const char* file) const;
    bool Preset_SaveDefault2(const void* data, uint32_t size) const;
    bool Preset_RegisterFile(const char* file, const char* name, uint32_t mode) const;
    bool Preset_RegisterMem(const void* data, uint32_t size, const char* name, uint32_t mode) const;
    bool Preset_SetActive(int32_t output, int32_t sound) const;
    bool Preset_GetActive(uint32_t* output, uint32_t* sound) const;
    bool Preset_SetParameter(uint32_t id, double value, int32_t output, int32_t sound) const;
    bool Preset_GetParameter(uint32_t id, double* value, int32_t output, int32_t sound) const;
    bool Preset_GetDefaultParameter(uint32_t id, double* value, int32_t output, int32_t sound) const;
    bool Preset_RevertToDefault(int32_t output, int32_t sound) const;
    bool Preset_SetType(int32_t output, int32_t sound, uint32_t type) const;
    bool Preset_GetType(int32_t output, int32_t sound, uint32_t* type) const;
    bool Preset_GetDefaultType(int32_t output, int32_t sound, uint32_t* type) const;
    bool Preset_GetName(char* buffer, uint32_t size, int32_t output, int32_t sound, uint32_t subType) const;
    bool Preset_GetCount(uint32_t* outputs, uint32_t* sounds) const;
    bool Preset_GetNameW(wchar_t* buffer, int32_t size, int32_t output, int32_t sound, uint32_t subType) const;
    bool Preset_SetNameW(const wchar_t* name, int32_t output, int32_t sound, uint32_t subType) const;
    bool Preset_GetParametersArray(uint32_t* ids, double* values, uint32_t count, int32_t output, int32_t sound) const;
    bool Preset_SetParametersArray(const uint32_t* ids, const double* values, uint32_t count, int32_t output,
                                   int32_t sound) const;
    bool Preset_Add(int32_t output, int32_t sound) const;
    bool Preset_Delete(int32_t output, int32_t sound) const;
    bool Preset_GetOutputName(char* buffer, uint32_t size, int32_t output) const;
    bool Preset_RegisterChangeNotification(KorvaFXPresetCallback callback, void* context) const;
    bool CreatePluginWindow(HWND window, const RECT* bounds, uint32_t flags, void* first, void* second) const;
    bool DetachPluginWindow(HWND window, int32_t flags) const;

    /// The listener is not owned, and must last until it is replaced or the module is uninitialised.
    bool RegisterChangeNotification(CKorvaFXListener* listener, uint32_t flags) const;
    bool Preset_RegisterChangeNotification(CKorvaFXListener* listener) const;

private:
    struct EntryPoint;

    static void ParameterChangeTrampoline(uint32_t id, double value, void* listener);
    static void PresetChangeTrampoline(uint32_t outputMode, uint32_t soundMode, void* listener);

    template <typename Function>
    Function* Find(EntryPoint entryPoint) const;
    template <typename... Arguments>
    bool Call(EntryPoint entryPoint, Arguments... arguments) const;

    bool StorePath(std::string_view path);
    bool ReleaseHandle();

    ModuleHandle m_library;
    void* m_handle = nullptr;
    std::string m_path;
    std::array<void*, EntryPointCount> m_entryPoints{};
};
