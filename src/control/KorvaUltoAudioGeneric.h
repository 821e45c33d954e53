#pragma once

// The control API: the one door to a processor's settings and presets.
//
// Every function answers false for a null handle, and traces its call and its result. A handle is used by one thread at
// a time, which must have entered COM wherever an endpoint id is involved.

#include "base/Bytes.h"
#include "base/Handles.h"
#include "channel/KorvaFXCallbacks.h"
#include "control/ParamValues.h"
#include "presets/Modes.h"

#include <cstdint>
#include <optional>

/// The phases of `SetDoubleBufferingMode`.
inline constexpr uint32_t SMOOTHING_BEGIN = 0;
inline constexpr uint32_t SMOOTHING_END = 1;

/// The modes of `Preset_RegisterMem` and `Preset_RegisterFile`: store a blob of default presets, or store nothing. Both
/// then put every preset back to its defaults.
inline constexpr uint32_t REGISTER_BLOB = 0;
inline constexpr uint32_t REGISTER_AGAIN = 1;

enum EKorvaFXInitFlags : uint32_t
{
    /// Shuts the write gate for every other client of the channel.
    KORVAFX_INIT_EXCLUSIVE = 0x1,
    KORVAFX_INIT_REGISTRY_32 = 0x2,
    /// Yields to the 32-bit view.
    KORVAFX_INIT_REGISTRY_64 = 0x4,
    /// Lists the named endpoint for the processor's type, or every endpoint when none is named.
    KORVAFX_INIT_REGISTER_ENDPOINTS = 0x8
};

/// What stands behind a handle. Its operations are described at the functions of the same names; an implementation
/// overrides those that it has, and the others answer false.
class CKorvaUltoAudioGeneric
{
public:
    virtual ~CKorvaUltoAudioGeneric() = default;

    virtual bool Initialize(const char*, uint32_t, const char*) { return false; }
    virtual bool Uninitialize() { return false; }
    virtual bool SetParameter(uint32_t, double) { return false; }
    virtual bool GetParameter(uint32_t, double*) { return false; }
    virtual bool GetParametersArray(const uint32_t*, double*, uint32_t) { return false; }
    virtual bool SetParametersArray(const uint32_t*, const double*, uint32_t) { return false; }
    virtual bool SetChunk(uint32_t, const void*, uint32_t) { return false; }
    virtual bool GetChunk(uint32_t, void*, uint32_t*) { return false; }
    virtual bool RegisterChangeNotification(uint32_t, KorvaFXParameterCallback, void*) { return false; }
    virtual bool IsConnectionActive() { return false; }
    virtual bool CreatePluginWindow(HWND, const RECT*, uint32_t, void*, void*) { return false; }
    virtual bool DetachPluginWindow(HWND, int32_t) { return false; }
    virtual bool VendorSpecific(int32_t, int32_t, void*, int32_t) { return false; }
    virtual bool SetProperty(uint32_t, const void*, uint32_t) { return false; }
    virtual bool GetProperty(uint32_t, void*, uint32_t, uint32_t*) { return false; }
    virtual bool SetBypassMode(bool) { return false; }
    virtual bool SetDoubleBufferingMode(uint32_t, int32_t) { return false; }
    /// Asks the processor for its four status counters. True when one of them, read as signed, is above 0.
    virtual bool QueryStatus(uint32_t*, uint32_t*, uint32_t*, uint32_t*) { return false; }
    virtual bool Preset_SetActive(int32_t, int32_t) { return false; }
    virtual bool Preset_GetActive(uint32_t*, uint32_t*) { return false; }
    virtual bool Preset_SetParameter(uint32_t, double, int32_t, int32_t) { return false; }
    virtual bool Preset_GetParameter(uint32_t, double*, int32_t, int32_t) { return false; }
    virtual bool Preset_GetDefaultParameter(uint32_t, double*, int32_t, int32_t) { return false; }
    virtual bool Preset_RegisterMem(const void*, uint32_t, const char*, uint32_t) { return false; }
    virtual bool Preset_RegisterFile(const char*, const char*, uint32_t) { return false; }
    virtual bool Preset_RevertToDefault(int32_t, int32_t) { return false; }
    virtual bool Preset_RegisterChangeNotification(KorvaFXPresetCallback, void*) { return false; }
    virtual bool Preset_SetType(int32_t, int32_t, uint32_t) { return false; }
    virtual bool Preset_GetType(int32_t, int32_t, uint32_t*) { return false; }
    virtual bool Preset_GetDefaultType(int32_t, int32_t, uint32_t*) { return false; }
    /// The first argument is reserved.
    virtual bool Preset_GetName(void*, char*, uint32_t, int32_t, int32_t, uint32_t) { return false; }
    virtual bool Preset_SetProperty(uint32_t, const void*, uint32_t, int32_t, int32_t) { return false; }
    virtual bool Preset_GetProperty(uint32_t, void*, uint32_t, uint32_t*, int32_t, int32_t) { return false; }
    virtual bool Preset_GetCount(uint32_t*, uint32_t*) { return false; }
    virtual bool Preset_GetNameW(wchar_t*, int32_t, int32_t, int32_t, uint32_t) { return false; }
    virtual bool Preset_GetOutputName(char*, uint32_t, int32_t) { return false; }
    virtual bool Preset_GetSoundMode(uint32_t*, int32_t) { return false; }
    virtual bool Preset_SetSoundMode(int32_t, int32_t) { return false; }
    virtual bool SetRuntimeData_Value(uint32_t, int32_t) { return false; }
    virtual bool GetRuntimeData_Value(uint32_t, int32_t*) { return false; }
    virtual bool SetRuntimeData_Text(uint32_t, const char*) { return false; }
    virtual bool GetRuntimeData_Text(uint32_t, char*, uint32_t) { return false; }
    virtual bool Preset_SetTypeEx(int32_t, int32_t, uint32_t, uint32_t) { return false; }
    virtual bool Preset_GetFlags(int32_t, int32_t, uint32_t*) { return false; }
};

using KORVAFX = CKorvaUltoAudioGeneric*;

/// `name` is an APO key name such as "APORenderGFX", optionally followed by ";" and an endpoint id or a stream number;
/// null stands for the main render processor. `extra` may name a signal-processing mode, an external module or a custom
/// channel. Null for an unknown name only: without a processor the settings are still stored, and every write tries to
/// reach it again.
KORVAFX KorvaFX_Initialize(const char* name, uint32_t flags = 0, const char* extra = nullptr);
bool KorvaFX_Uninitialize(KORVAFX handle);

/// `KorvaFXHandle render(KorvaFX_Initialize("APORenderGFX"));`
using KorvaFXHandle = UniqueHandle<KORVAFX, KorvaFX_Uninitialize>;

void SetTraceLevel(int32_t level);

/// These store the current settings and then send them. They report delivery: without a processor the value is stored
/// and the answer is false. While another client holds the channel exclusively nothing is stored.
bool KorvaFX_SetParameter(KORVAFX handle, uint32_t id, double value);
bool KorvaFX_SetParametersArray(KORVAFX handle, const uint32_t* ids, const double* values, uint32_t count);
bool KorvaFX_SetChunk(KORVAFX handle, uint32_t id, const void* data, uint32_t size);

/// These read what is stored; the processor is not asked. A value that is missing is left as it was.
bool KorvaFX_GetParameter(KORVAFX handle, uint32_t id, double* value);
bool KorvaFX_GetParametersArray(KORVAFX handle, uint32_t* ids, double* values, uint32_t count);
/// `size` only receives: the buffer must hold the whole chunk. Without that knowledge use `ReadWholeChunk`.
bool KorvaFX_GetChunk(KORVAFX handle, uint32_t id, void* data, uint32_t* size);
std::optional<Bytes> ReadWholeChunk(KORVAFX handle, uint32_t id);

/// A callback runs in the message loop of the thread that first registered one, for this handle's own changes too. A
/// later registration replaces it. Which parameter changed is not known: the id and the value are always 0.
bool KorvaFX_RegisterChangeNotification(KORVAFX handle, uint32_t reserved, KorvaFXParameterCallback callback,
                                        void* context);
bool KorvaFX_Preset_RegisterChangeNotification(KORVAFX handle, KorvaFXPresetCallback callback, void* context);

bool KorvaFX_IsConnectionActive(KORVAFX handle);

/// Only external modules give these three a meaning.
bool KorvaFX_CreatePluginWindow(KORVAFX handle, HWND window, const RECT* rect, uint32_t flags, void* first,
                                void* second);
bool KorvaFX_DetachPluginWindow(KORVAFX handle, HWND window, int32_t option);
bool KorvaFX_VendorSpecific(KORVAFX handle, int32_t first, int32_t second, void* data, int32_t option);

/// Properties are stored and never sent. Property 1 is an endpoint id, and reading it is true while that endpoint
/// exists; any other is delivered and still answered with false.
bool KorvaFX_SetProperty(KORVAFX handle, uint32_t id, const void* data, uint32_t size);
bool KorvaFX_GetProperty(KORVAFX handle, uint32_t id, void* data, uint32_t capacity, uint32_t* size);

/// While it is on, this handle's writes of the bypass parameter are held back. It outlives the handle.
bool KorvaFX_SetBypassMode(KORVAFX handle, bool on);
/// Brackets a batch of changes. A processor that cannot smooth them is bypassed meanwhile, which blocks for 70 ms.
bool KorvaFX_SetDoubleBufferingMode(KORVAFX handle, uint32_t phase, int32_t mode);

/// `MODE_ACTIVE` as the sound picks the one last chosen on that output.
bool KorvaFX_Preset_SetActive(KORVAFX handle, int32_t output, int32_t sound);
/// Either pointer may be null.
bool KorvaFX_Preset_GetActive(KORVAFX handle, uint32_t* output, uint32_t* sound);

/// Stores the value in every addressed preset (see `MODE_ALL`) and reports that. The processor gets it when one
/// of them is the active preset and none of its active sub-presets holds the id.
bool KorvaFX_Preset_SetParameter(KORVAFX handle, uint32_t id, double value, int32_t output, int32_t sound);
/// The user's value, else the default. Sub-presets play no part.
bool KorvaFX_Preset_GetParameter(KORVAFX handle, uint32_t id, double* value, int32_t output, int32_t sound);
bool KorvaFX_Preset_GetDefaultParameter(KORVAFX handle, uint32_t id, double* value, int32_t output, int32_t sound);
/// All that `KorvaFX_Preset_GetParameter` would find, for one registry call per value that the user has changed.
ParamValues ReadWholePreset(KORVAFX handle, PresetAddress address);

/// These store a flat or a sectioned blob of default presets, and discard the user's changes to every preset.
bool KorvaFX_Preset_SaveDefault(KORVAFX handle, const char* file);
bool KorvaFX_Preset_SaveDefault2(KORVAFX handle, const void* data, uint32_t size);
bool KorvaFX_Preset_RegisterFile(KORVAFX handle, const char* file, const char* name, uint32_t mode);
bool KorvaFX_Preset_RegisterMem(KORVAFX handle, const void* data, uint32_t size, const char* name, uint32_t mode);
bool KorvaFX_Preset_RevertToDefault(KORVAFX handle, int32_t output, int32_t sound);

/// The type word selects the sub-presets that are laid over a preset: see `PresetType`.
bool KorvaFX_Preset_SetType(KORVAFX handle, int32_t output, int32_t sound, uint32_t type);
/// Clears the bits of `mask`, then sets `bits`.
bool KorvaFX_Preset_SetTypeEx(KORVAFX handle, int32_t output, int32_t sound, uint32_t bits, uint32_t mask);
bool KorvaFX_Preset_GetType(KORVAFX handle, int32_t output, int32_t sound, uint32_t* type);
bool KorvaFX_Preset_GetDefaultType(KORVAFX handle, int32_t output, int32_t sound, uint32_t* type);
bool KorvaFX_Preset_GetFlags(KORVAFX handle, int32_t output, int32_t sound, uint32_t* flags);

/// A name is cut to the buffer and terminated.
bool KorvaFX_Preset_GetName(KORVAFX handle, char* buffer, uint32_t size, int32_t output, int32_t sound,
                            uint32_t subType);
bool KorvaFX_Preset_GetNameW(KORVAFX handle, wchar_t* buffer, int32_t size, int32_t output, int32_t sound,
                             uint32_t subType);
bool KorvaFX_Preset_GetOutputName(KORVAFX handle, char* buffer, uint32_t size, int32_t output);
/// One more than the largest output and the largest sound mode. Either pointer may be null.
bool KorvaFX_Preset_GetCount(KORVAFX handle, uint32_t* outputs, uint32_t* sounds);

/// The sound mode that an output starts with when it next becomes active.
bool KorvaFX_Preset_GetSoundMode(KORVAFX handle, uint32_t* sound, int32_t output);
bool KorvaFX_Preset_SetSoundMode(KORVAFX handle, int32_t sound, int32_t output);

/// Without a buffer, reading gives the size alone.
bool KorvaFX_Preset_SetProperty(KORVAFX handle, uint32_t id, const void* data, uint32_t size, int32_t output,
                                int32_t sound);
bool KorvaFX_Preset_GetProperty(KORVAFX handle, uint32_t id, void* data, uint32_t capacity, uint32_t* size,
                                int32_t output, int32_t sound);

/// The entries of the block that a running processor shares. A text needs a buffer of 260 characters.
bool KorvaFX_SetRuntimeData_Value(KORVAFX handle, uint32_t id, int32_t value);
bool KorvaFX_GetRuntimeData_Value(KORVAFX handle, uint32_t id, int32_t* value);
bool KorvaFX_SetRuntimeData_Text(KORVAFX handle, uint32_t id, const char* text);
bool KorvaFX_GetRuntimeData_Text(KORVAFX handle, uint32_t id, char* buffer, uint32_t size);
