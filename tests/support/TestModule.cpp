// Stands in for an external processor module. Like a real one, it exports only a part of the control API.

#include "support/TestModule.h"

#include "base/Text.h"

#define EXPORT extern "C" __declspec(dllexport)

namespace
{

TestModuleState State;

/// False for a handle that is not this module's.
bool Record(void* handle, std::string call)
{
    // The call is noted before the handle is checked, so one with a foreign handle still shows up
    // in the list although it answers false.
    State.calls.push_back(std::move(call));
    return handle == &State;
}

} // namespace

EXPORT TestModuleState* GetState()
{
    return &State;
}

EXPORT void* KorvaFX_Initialize(const char* name, uint32_t flags, const char* extra)
{
    // A refused attempt is recorded too, but it opens no handle: the refusal returns before the
    // count goes up.
    State.calls.push_back(Format("Initialize(%s, %u, %s)", name ? name : "null", flags, extra));
    if (State.refusesToInitialize)
        return nullptr;
    ++State.openHandles;
    // Each client gets the same handle, the address of the one state, and so they all share its
    // values and callbacks.
    return &State;
}

EXPORT bool KorvaFX_Uninitialize(void* handle)
{
    --State.openHandles;
    return Record(handle, "Uninitialize()");
}

EXPORT bool KorvaFX_IsConnectionActive(void* handle)
{
    // Bypasses `Record`, so that polling the connection does not clutter the list that tests
    // compare.
    return handle == &State && State.connectionActive;
}

EXPORT bool KorvaFX_SetParameter(void* handle, uint32_t id, double value)
{
    State.values[id] = value;
    return Record(handle, Format("SetParameter(%u, %g)", id, value));
}

EXPORT bool KorvaFX_GetParameter(void* handle, uint32_t id, double* value)
{
    // `Record` stands first so that a failed read is noted as well. The lookup by `contains` keeps
    // the subscript below from inserting a zero for an unknown id, and on failure `*value` stays
    // untouched.
    if (!Record(handle, Format("GetParameter(%u)", id)) || !State.values.contains(id))
        return false;
    *value = State.values[id];
    return true;
}

EXPORT bool KorvaFX_Preset_SetParameter(void* handle, uint32_t id, double value, int32_t output, int32_t sound)
{
    // Only recorded: the value does not enter `values`, so `KorvaFX_GetParameter` will not return
    // it.
    return Record(handle, Format("Preset_SetParameter(%u, %g, %d, %d)", id, value, output, sound));
}

EXPORT bool KorvaFX_RegisterChangeNotification(void* handle, uint32_t flags, KorvaFXParameterCallback callback,
                                               void* context)
{
    State.parameterCallback = callback;
    State.parameterContext = context;
    return Record(handle, Format("RegisterChangeNotification(%u)", flags));
}

EXPORT bool KorvaFX_Preset_RegisterChangeNotification(void* handle, KorvaFXPresetCallback callback, void* context)
{
    State.presetCallback = callback;
    State.presetContext = context;
    return Record(handle, "Preset_RegisterChangeNotification()");
}
