/*
 * Offers the control objects as flat functions whose handle is the plain pointer to a heap object.
 * KorvaFX_Initialize creates the object and gives it away, the other calls reach its methods
 * through Forward, and KorvaFX_Uninitialize takes it back and deletes it. Arguments are traced
 * before a call and the result after it, except that KorvaFX_Initialize writes no result line.
 * What an object delivers can be shown only in that second line. The trace level is shared by all
 * handles, and each KorvaFX_Initialize looks for it in the registry again.
 */
#include "control/KorvaUltoAudioGeneric.h"

#include "base/Boundary.h"
#include "base/RegKey.h"
#include "base/TextConversion.h"
#include "catalog/KeyPaths.h"
#include "control/Factory.h"

#include <cstring>
#include <cwchar>

namespace
{

using Interface = CKorvaUltoAudioGeneric;

// Calls one interface method on the object behind the handle. A null handle gives false without a
// call, and CatchAll is given false as the result to fall back on, so that a failure inside the
// object reaches the caller as a plain false. Arguments are taken by value, so a pointer arrives
// as it was passed, null included. A virtual method called through a member pointer still runs the
// override of the actual class.
template <typename Operation, typename... Arguments>
bool Forward(KORVAFX handle, Operation operation, Arguments... arguments)
{
    return handle && CatchAll(false, [&] { return (handle->*operation)(arguments...); });
}

/// Writes the result line of a function that delivers nothing else.
bool Traced(const char* function, bool result)
{
    // Callers pass __func__, so the line carries their own name, for example
    // "KorvaFX_SetParameter(...)=1".
    TRACE(TRACE_RESULT, "%s(...)=%d", function, result);
    return result;
}

/// The traces show the low half of an address.
template <typename Pointer>
unsigned Address(Pointer pointer)
{
    // In a 64-bit process 0x00000001A2B3C4D0 appears as a2b3c4d0, so two different addresses can
    // look alike in a trace. Being a template, it takes callbacks as well as data pointers.
    return static_cast<unsigned>(reinterpret_cast<uintptr_t>(pointer));
}

// Null goes through TextOrEmpty because %s must not be given a null pointer. The length of the
// view can be dropped, since the text came in as a C string and ends in a zero.
const char* Shown(const char* text)
{
    return TextOrEmpty(text).data();
}

// Null is written as a word instead of being followed, since the result line also appears for
// calls that failed over a missing pointer. The overloads are chosen by the type of the out
// parameter, so that type also decides the number format.
std::string FormatTraceValue(const double* value)
{
    return value ? Format("%g", *value) : "NULL";
}

std::string FormatTraceValue(const uint32_t* value)
{
    // The cast fits the argument to %lu: unsigned long is a type of its own even on Windows, where
    // it has 32 bits too.
    return value ? Format("%lu", static_cast<unsigned long>(*value)) : "NULL";
}

std::string FormatTraceValue(const int32_t* value)
{
    return value ? Format("%d", *value) : "NULL";
}

/// Modes and counts are passed as unsigned and shown with their sign.
const int32_t* Signed(const uint32_t* value)
{
    // The language allows an unsigned object to be read through its signed counterpart. A stored
    // 0xFFFFFFFF is shown as -1 instead of 4294967295, and a null pointer stays null.
    return reinterpret_cast<const int32_t*>(value);
}

/// A call that failed has not written the buffer, and one that filled it may have left no terminator.
std::string FormatTraceText(bool written, const char* buffer, size_t size)
{
    if (!buffer)
        return "NULL";
    // The search for the end stops at size, so a full buffer of 4 characters without a terminator
    // yields those 4 and nothing behind them. With written false the length is 0 and the buffer,
    // which may be uninitialised, is not read.
    return {buffer, written ? strnlen(buffer, size) : 0};
}

std::string FormatTraceText(bool written, const wchar_t* buffer, size_t size)
{
    if (!buffer)
        return "NULL";
    // Here size counts wide characters, not bytes. A negative size would turn into a huge size_t,
    // but CKorvaFXImpl answers it with false, so the length is then not measured.
    return ToNarrow({buffer, written ? wcsnlen(buffer, size) : 0});
}

// The level stays as it was unless the value can be read, is a REG_DWORD and has exactly four
// bytes. No registry view is requested, so the one of the process applies, whereas a processor
// follows its own flags.
void ReadTraceLevel()
{
    const RegKey key = RegKey::Open(HKEY_LOCAL_MACHINE, MainGeneralKeyPath, KEY_QUERY_VALUE);
    Bytes data;
    DWORD type = REG_NONE;
    if (key.Read("Debug", data, &type) == ERROR_SUCCESS && type == REG_DWORD && data.size() == sizeof(int32_t))
        SetTraceLevel(*ReadRecord<int32_t>(data));
}

} // namespace

// Sets the level for all handles at once. A later KorvaFX_Initialize replaces it if it finds a
// usable value in the registry.
void SetTraceLevel(int32_t level)
{
    TraceLevel = level;
}

// An unknown name gives a null handle, which the other functions answer with false. A known name
// gives a handle whatever the object's own Initialize returns, so a handle proves that the object
// exists and not that it is connected.
KORVAFX KorvaFX_Initialize(const char* name, uint32_t flags, const char* extra)
{
    std::unique_ptr<Interface> object = CreateControlObject(TextOrEmpty(name));
    // Read before the first trace line, so that a changed level already applies to this call.
    ReadTraceLevel();
    TRACE(TRACE_CALL, "KorvaFX_Initialize([kfx==0x%x] \"%s\", %u, \"%s\")", Address(object.get()), Shown(name), flags,
          Shown(extra));
    // Forward does nothing for a null object, so an unknown name needs no branch here.
    Forward(object.get(), &Interface::Initialize, name, flags, extra);
    // From here on the caller owns the object, and must give it back through KorvaFX_Uninitialize.
    return object.release();
}

// Ends the life of the handle whatever the result, so it must not be used or passed here again.
// Null is allowed and gives false.
bool KorvaFX_Uninitialize(KORVAFX handle)
{
    TRACE(TRACE_CALL, "KorvaFX_Uninitialize(0x%x)", Address(handle));
    // Ownership is taken before the call, so the object is deleted even when its Uninitialize
    // reports failure. The deletion comes last, after the result has been traced.
    const std::unique_ptr<Interface> object(handle);
    return Traced(__func__, Forward(handle, &Interface::Uninitialize));
}

bool KorvaFX_SetParameter(KORVAFX handle, uint32_t id, double value)
{
    TRACE(TRACE_CALL, "KorvaFX_SetParameter(0x%x, %u, %g)", Address(handle), id, value);
    return Traced(__func__, Forward(handle, &Interface::SetParameter, id, value));
}

bool KorvaFX_GetParameter(KORVAFX handle, uint32_t id, double* value)
{
    TRACE(TRACE_CALL, "KorvaFX_GetParameter(0x%x, %u, *)", Address(handle), id);
    // Without a place for the value the object is not asked at all. The result line is still
    // written and shows NULL.
    const bool result = value && Forward(handle, &Interface::GetParameter, id, value);
    TRACE(TRACE_RESULT, "KorvaFX_GetParameter(_, _, %s)=%d", FormatTraceValue(value).c_str(), result);
    return result;
}

// Only the count is traced, not the contents of the arrays. Both pointers go on as they are, so
// null arrays and a count of 0 are for the object to judge.
bool KorvaFX_SetParametersArray(KORVAFX handle, const uint32_t* ids, const double* values, uint32_t count)
{
    TRACE(TRACE_CALL, "KorvaFX_SetParametersArray(0x%x, *[...], *[...], %u)", Address(handle), count);
    return Traced(__func__, Forward(handle, &Interface::SetParametersArray, ids, values, count));
}

// Values come back through the array, but the trace tells only whether the call succeeded.
bool KorvaFX_GetParametersArray(KORVAFX handle, uint32_t* ids, double* values, uint32_t count)
{
    TRACE(TRACE_CALL, "KorvaFX_GetParametersArray(0x%x, *[...], *[...], %u)", Address(handle), count);
    return Traced(__func__, Forward(handle, &Interface::GetParametersArray, ids, values, count));
}

bool KorvaFX_SetChunk(KORVAFX handle, uint32_t id, const void* data, uint32_t size)
{
    TRACE(TRACE_CALL, "KorvaFX_SetChunk(0x%x, %u, *[], %u)", Address(handle), id, size);
    return Traced(__func__, Forward(handle, &Interface::SetChunk, id, data, size));
}

bool KorvaFX_GetChunk(KORVAFX handle, uint32_t id, void* data, uint32_t* size)
{
    TRACE(TRACE_CALL, "KorvaFX_GetChunk(0x%x, %u, *[], *)", Address(handle), id);
    const bool result = Forward(handle, &Interface::GetChunk, id, data, size);
    // The size is read after the call, so the line shows what the object left there and not what
    // the caller passed in.
    TRACE(TRACE_RESULT, "KorvaFX_GetChunk(_, _, _, %s)=%d", FormatTraceValue(size).c_str(), result);
    return result;
}

bool KorvaFX_RegisterChangeNotification(KORVAFX handle, uint32_t reserved, KorvaFXParameterCallback callback,
                                        void* context)
{
    TRACE(TRACE_CALL, "KorvaFX_RegisterChangeNotification(0x%x, %u, 0x%x, 0x%x)", Address(handle), reserved,
          Address(callback), Address(context));
    return Traced(__func__, Forward(handle, &Interface::RegisterChangeNotification, reserved, callback, context));
}

bool KorvaFX_IsConnectionActive(KORVAFX handle)
{
    TRACE(TRACE_CALL, "KorvaFX_IsConnectionActive(0x%x)", Address(handle));
    return Traced(__func__, Forward(handle, &Interface::IsConnectionActive));
}

bool KorvaFX_CreatePluginWindow(KORVAFX handle, HWND window, const RECT* rect, uint32_t flags, void* first,
                                void* second)
{
    // Serves the trace alone: a missing rectangle is shown as {0,0,0,0}, while the object still
    // receives the null pointer and can tell it from a real, empty rectangle.
    const RECT place = rect ? *rect : RECT{};
    TRACE(TRACE_CALL, "KorvaFX_CreatePluginWindow(0x%x, 0x%x, {%d,%d,%d,%d}, %u, 0x%x, 0x%x)", Address(handle),
          Address(window), static_cast<int>(place.left), static_cast<int>(place.top), static_cast<int>(place.right),
          static_cast<int>(place.bottom), flags, Address(first), Address(second));
    return Traced(__func__, Forward(handle, &Interface::CreatePluginWindow, window, rect, flags, first, second));
}

bool KorvaFX_DetachPluginWindow(KORVAFX handle, HWND window, int32_t option)
{
    TRACE(TRACE_CALL, "KorvaFX_DetachPluginWindow(0x%x, 0x%x, {%d}", Address(handle), Address(window), option);
    return Traced(__func__, Forward(handle, &Interface::DetachPluginWindow, window, option));
}

// Nothing is interpreted here. The data is traced by its address, since its size is not known at
// this level.
bool KorvaFX_VendorSpecific(KORVAFX handle, int32_t first, int32_t second, void* data, int32_t option)
{
    TRACE(TRACE_CALL, "KorvaFX_VendorSpecific(0x%x, {%d, %d}, 0x%x, {%d}", Address(handle), first, second,
          Address(data), option);
    return Traced(__func__, Forward(handle, &Interface::VendorSpecific, first, second, data, option));
}

bool KorvaFX_SetProperty(KORVAFX handle, uint32_t id, const void* data, uint32_t size)
{
    TRACE(TRACE_CALL, "KorvaFX_SetProperty(0x%x, %u, *, %u)", Address(handle), id, size);
    return Traced(__func__, Forward(handle, &Interface::SetProperty, id, data, size));
}

// The capacity goes in by value and the size comes back through a pointer of its own, whereas
// KorvaFX_GetChunk has a single pointer for the size.
bool KorvaFX_GetProperty(KORVAFX handle, uint32_t id, void* data, uint32_t capacity, uint32_t* size)
{
    TRACE(TRACE_CALL, "KorvaFX_GetProperty(0x%x, %u, *, %u, *)", Address(handle), id, capacity);
    const bool result = Forward(handle, &Interface::GetProperty, id, data, capacity, size);
    TRACE(TRACE_RESULT, "KorvaFX_GetProperty(_, _, _, _, %s)=%d", FormatTraceValue(size).c_str(), result);
    return result;
}

bool KorvaFX_SetBypassMode(KORVAFX handle, bool on)
{
    TRACE(TRACE_CALL, "KorvaFX_SetBypassMode(0x%x, %d)", Address(handle), on);
    return Traced(__func__, Forward(handle, &Interface::SetBypassMode, on));
}

bool KorvaFX_SetDoubleBufferingMode(KORVAFX handle, uint32_t phase, int32_t mode)
{
    TRACE(TRACE_CALL, "KorvaFX_SetDoubleBufferingMode(0x%x, %d, %d)", Address(handle), phase, mode);
    return Traced(__func__, Forward(handle, &Interface::SetDoubleBufferingMode, phase, mode));
}

// Negative modes are passed on unchanged, since resolving them is left to the object.
bool KorvaFX_Preset_SetActive(KORVAFX handle, int32_t output, int32_t sound)
{
    TRACE(TRACE_CALL, "KorvaFX_Preset_SetActive(0x%x, %d, %d)", Address(handle), output, sound);
    return Traced(__func__, Forward(handle, &Interface::Preset_SetActive, output, sound));
}

bool KorvaFX_Preset_GetActive(KORVAFX handle, uint32_t* output, uint32_t* sound)
{
    TRACE(TRACE_CALL, "KorvaFX_Preset_GetActive(0x%x, *, *)", Address(handle));
    const bool result = Forward(handle, &Interface::Preset_GetActive, output, sound);
    // The trace copes with either pointer being null and writes NULL for it.
    TRACE(TRACE_RESULT, "KorvaFX_Preset_GetActive(_, %s, %s)=%d", FormatTraceValue(Signed(output)).c_str(),
          FormatTraceValue(Signed(sound)).c_str(), result);
    return result;
}

bool KorvaFX_Preset_SetParameter(KORVAFX handle, uint32_t id, double value, int32_t output, int32_t sound)
{
    TRACE(TRACE_CALL, "KorvaFX_Preset_SetParameter(0x%x, %u, %g, %d, %d)", Address(handle), id, value, output, sound);
    return Traced(__func__, Forward(handle, &Interface::Preset_SetParameter, id, value, output, sound));
}

bool KorvaFX_Preset_GetParameter(KORVAFX handle, uint32_t id, double* value, int32_t output, int32_t sound)
{
    TRACE(TRACE_CALL, "KorvaFX_Preset_GetParameter(0x%x, %u, *, %d, %d)", Address(handle), id, output, sound);
    const bool result = Forward(handle, &Interface::Preset_GetParameter, id, value, output, sound);
    TRACE(TRACE_RESULT, "KorvaFX_Preset_GetParameter(_, _, %s, _, _)=%d", FormatTraceValue(value).c_str(), result);
    return result;
}

// In a processor this may be the call that first loads the default presets from the registry.
bool KorvaFX_Preset_GetDefaultParameter(KORVAFX handle, uint32_t id, double* value, int32_t output, int32_t sound)
{
    TRACE(TRACE_CALL, "KorvaFX_Preset_GetDefaultParameter(0x%x, %u, *, %d, %d)", Address(handle), id, output, sound);
    const bool result = Forward(handle, &Interface::Preset_GetDefaultParameter, id, value, output, sound);
    TRACE(TRACE_RESULT, "KorvaFX_Preset_GetDefaultParameter(_, _, %s, _, _)=%d", FormatTraceValue(value).c_str(),
          result);
    return result;
}

// Short for KorvaFX_Preset_RegisterFile with an empty name and REGISTER_BLOB.
bool KorvaFX_Preset_SaveDefault(KORVAFX handle, const char* file)
{
    TRACE(TRACE_CALL, "KorvaFX_Preset_SaveDefault(0x%x, \"%s\")", Address(handle), Shown(file));
    return Traced(__func__, Forward(handle, &Interface::Preset_RegisterFile, file, "", REGISTER_BLOB));
}

// In a processor the empty name makes DefaultPresetValue itself the value name, so each call
// replaces the same stored blob, while blobs registered under a name are kept beside it.
bool KorvaFX_Preset_SaveDefault2(KORVAFX handle, const void* data, uint32_t size)
{
    TRACE(TRACE_CALL, "KorvaFX_Preset_SaveDefault2(0x%x, *[], %u)", Address(handle), size);
    return Traced(__func__, Forward(handle, &Interface::Preset_RegisterMem, data, size, "", REGISTER_BLOB));
}

bool KorvaFX_Preset_RegisterFile(KORVAFX handle, const char* file, const char* name, uint32_t mode)
{
    TRACE(TRACE_CALL, "KorvaFX_Preset_RegisterFile(0x%x, \"%s\", \"%s\", %u)", Address(handle), Shown(file),
          Shown(name), mode);
    return Traced(__func__, Forward(handle, &Interface::Preset_RegisterFile, file, name, mode));
}

// With REGISTER_AGAIN a processor leaves data, size and name aside and applies its stored defaults
// anew. With other modes it fails unless it can both read and store the blob.
bool KorvaFX_Preset_RegisterMem(KORVAFX handle, const void* data, uint32_t size, const char* name, uint32_t mode)
{
    TRACE(TRACE_CALL, "KorvaFX_Preset_RegisterMem(0x%x, *[], %u, \"%s\", %u)", Address(handle), size, Shown(name),
          mode);
    return Traced(__func__, Forward(handle, &Interface::Preset_RegisterMem, data, size, name, mode));
}

// A processor runs the same method itself, for each mode of its defaults, after a registration.
bool KorvaFX_Preset_RevertToDefault(KORVAFX handle, int32_t output, int32_t sound)
{
    TRACE(TRACE_CALL, "KorvaFX_Preset_RevertToDefault(0x%x, %d, %d)", Address(handle), output, sound);
    return Traced(__func__, Forward(handle, &Interface::Preset_RevertToDefault, output, sound));
}

bool KorvaFX_Preset_RegisterChangeNotification(KORVAFX handle, KorvaFXPresetCallback callback, void* context)
{
    TRACE(TRACE_CALL, "KorvaFX_Preset_RegisterChangeNotification(0x%x, 0x%x, 0x%x)", Address(handle), Address(callback),
          Address(context));
    return Traced(__func__, Forward(handle, &Interface::Preset_RegisterChangeNotification, callback, context));
}

bool KorvaFX_Preset_SetType(KORVAFX handle, int32_t output, int32_t sound, uint32_t type)
{
    TRACE(TRACE_CALL, "KorvaFX_Preset_SetType(0x%x, %d, %d, 0x%08x)", Address(handle), output, sound, type);
    return Traced(__func__, Forward(handle, &Interface::Preset_SetType, output, sound, type));
}

// The bits and the mask have the same type, as have the two modes, so arguments in the wrong order
// would compile unnoticed.
bool KorvaFX_Preset_SetTypeEx(KORVAFX handle, int32_t output, int32_t sound, uint32_t bits, uint32_t mask)
{
    TRACE(TRACE_CALL, "KorvaFX_Preset_SetTypeEx(0x%x, %d, %d, %d, %d)", Address(handle), output, sound, bits, mask);
    const bool result = Forward(handle, &Interface::Preset_SetTypeEx, output, sound, bits, mask);
    TRACE(TRACE_RESULT, "KorvaFX_Preset_SetTypeEx(_, _, _, _, _)=%d", result);
    return result;
}

bool KorvaFX_Preset_GetType(KORVAFX handle, int32_t output, int32_t sound, uint32_t* type)
{
    TRACE(TRACE_CALL, "KorvaFX_Preset_GetType(0x%x, %d, %d, *)", Address(handle), output, sound);
    const bool result = Forward(handle, &Interface::Preset_GetType, output, sound, type);
    // The type is written in decimal here and in hexadecimal by KorvaFX_Preset_SetType, so
    // 0x00000010 there matches 16 here.
    TRACE(TRACE_RESULT, "KorvaFX_Preset_GetType(_, _, _, %s)=%d", FormatTraceValue(type).c_str(), result);
    return result;
}

bool KorvaFX_Preset_GetDefaultType(KORVAFX handle, int32_t output, int32_t sound, uint32_t* type)
{
    TRACE(TRACE_CALL, "KorvaFX_Preset_GetDefaultType(0x%x, %d, %d, *)", Address(handle), output, sound);
    const bool result = Forward(handle, &Interface::Preset_GetDefaultType, output, sound, type);
    TRACE(TRACE_RESULT, "KorvaFX_Preset_GetDefaultType(_, _, _, %s)=%d", FormatTraceValue(type).c_str(), result);
    return result;
}

bool KorvaFX_Preset_GetFlags(KORVAFX handle, int32_t output, int32_t sound, uint32_t* flags)
{
    TRACE(TRACE_CALL, "KorvaFX_Preset_GetFlags(0x%x, %d, %d, _)", Address(handle), output, sound);
    const bool result = Forward(handle, &Interface::Preset_GetFlags, output, sound, flags);
    // A null pointer is shown as 0. A processor answers it with false, so the result tells it
    // apart from flags that are 0.
    TRACE(TRACE_RESULT, "KorvaFX_Preset_GetFlags(_, _, %d)=%d", flags ? *flags : 0, result);
    return result;
}

bool KorvaFX_Preset_GetName(KORVAFX handle, char* buffer, uint32_t size, int32_t output, int32_t sound,
                            uint32_t subType)
{
    TRACE(TRACE_CALL, "KorvaFX_Preset_GetName(0x%x, *, %d, %d, %d, 0x%08x)", Address(handle), size, output, sound,
          subType);
    // The handle is given twice, as the object to call and as the untyped first argument of the
    // method, which CKorvaFXImpl does not use.
    const bool result = Forward(handle, &Interface::Preset_GetName, handle, buffer, size, output, sound, subType);
    TRACE(TRACE_RESULT, "KorvaFX_Preset_GetName(_, %s, _, _, _, _)=%d", FormatTraceText(result, buffer, size).c_str(),
          result);
    return result;
}

bool KorvaFX_Preset_GetNameW(KORVAFX handle, wchar_t* buffer, int32_t size, int32_t output, int32_t sound,
                             uint32_t subType)
{
    TRACE(TRACE_CALL, "KorvaFX_Preset_GetNameW(0x%x, *, %d, %d, %d, %d)", Address(handle), size, output, sound,
          subType);
    const bool result = Forward(handle, &Interface::Preset_GetNameW, buffer, size, output, sound, subType);
    TRACE(TRACE_RESULT, "Preset_GetNameW(_, %s, _, _, _, _)=%d", FormatTraceText(result, buffer, size).c_str(), result);
    return result;
}

// In a processor, false can also mean that the output is known but has no name.
bool KorvaFX_Preset_GetOutputName(KORVAFX handle, char* buffer, uint32_t size, int32_t output)
{
    TRACE(TRACE_CALL, "KorvaFX_Preset_GetOutputName(0x%x, *, %d, %d)", Address(handle), size, output);
    const bool result = Forward(handle, &Interface::Preset_GetOutputName, buffer, size, output);
    TRACE(TRACE_RESULT, "KorvaFX_Preset_GetOutputName(_, %s, _, _)=%d", FormatTraceText(result, buffer, size).c_str(),
          result);
    return result;
}

// In a processor the counts are the largest modes plus one. They serve as loop bounds, and an
// address below them may still have no preset.
bool KorvaFX_Preset_GetCount(KORVAFX handle, uint32_t* outputs, uint32_t* sounds)
{
    TRACE(TRACE_CALL, "KorvaFX_Preset_GetCount(0x%x, *, *)", Address(handle));
    const bool result = Forward(handle, &Interface::Preset_GetCount, outputs, sounds);
    TRACE(TRACE_RESULT, "KorvaFX_Preset_GetCount(_, %s, %s, _)=%d", FormatTraceValue(Signed(outputs)).c_str(),
          FormatTraceValue(Signed(sounds)).c_str(), result);
    return result;
}

bool KorvaFX_Preset_GetSoundMode(KORVAFX handle, uint32_t* sound, int32_t output)
{
    TRACE(TRACE_CALL, "KorvaFX_Preset_GetSoundMode(0x%x, *, %d)", Address(handle), output);
    const bool result = Forward(handle, &Interface::Preset_GetSoundMode, sound, output);
    TRACE(TRACE_RESULT, "KorvaFX_Preset_GetSoundMode(_, %s, _)=%d", FormatTraceValue(Signed(sound)).c_str(), result);
    return result;
}

// The sound mode comes before the output, the reverse of KorvaFX_Preset_SetActive. Both are
// int32_t, so a swap would go unnoticed by the compiler.
bool KorvaFX_Preset_SetSoundMode(KORVAFX handle, int32_t sound, int32_t output)
{
    TRACE(TRACE_CALL, "KorvaFX_Preset_SetSoundMode(0x%x, %d, %d)", Address(handle), sound, output);
    const bool result = Forward(handle, &Interface::Preset_SetSoundMode, sound, output);
    TRACE(TRACE_RESULT, "KorvaFX_Preset_SetSoundMode(_, _, _)=%d", result);
    return result;
}

bool KorvaFX_Preset_SetProperty(KORVAFX handle, uint32_t id, const void* data, uint32_t size, int32_t output,
                                int32_t sound)
{
    TRACE(TRACE_CALL, "KorvaFX_Preset_SetProperty(0x%x, %u, *, %u, %d, %d)", Address(handle), id, size, output, sound);
    return Traced(__func__, Forward(handle, &Interface::Preset_SetProperty, id, data, size, output, sound));
}

bool KorvaFX_Preset_GetProperty(KORVAFX handle, uint32_t id, void* data, uint32_t capacity, uint32_t* size,
                                int32_t output, int32_t sound)
{
    TRACE(TRACE_CALL, "KorvaFX_Preset_GetProperty(0x%x, %u, *, %u, *, %d, %d)", Address(handle), id, capacity, output,
          sound);
    const bool result = Forward(handle, &Interface::Preset_GetProperty, id, data, capacity, size, output, sound);
    // The contents of the buffer are not traced, as only their size is known here.
    TRACE(TRACE_RESULT, "KorvaFX_Preset_GetProperty(_, _, _, _, %s, _, _)=%d", FormatTraceValue(size).c_str(), result);
    return result;
}

bool KorvaFX_SetRuntimeData_Value(KORVAFX handle, uint32_t id, int32_t value)
{
    TRACE(TRACE_CALL, "KorvaFX_SetRuntimeData_Value(0x%x, %u, %d)", Address(handle), id, value);
    return Traced(__func__, Forward(handle, &Interface::SetRuntimeData_Value, id, value));
}

bool KorvaFX_GetRuntimeData_Value(KORVAFX handle, uint32_t id, int32_t* value)
{
    TRACE(TRACE_CALL, "KorvaFX_GetRuntimeData_Value(0x%x, %u, *)", Address(handle), id);
    // As in KorvaFX_GetParameter, a null pointer is refused before the object is asked.
    const bool result = value && Forward(handle, &Interface::GetRuntimeData_Value, id, value);
    TRACE(TRACE_RESULT, "KorvaFX_GetRuntimeData_Value(_, _, %s)=%d", FormatTraceValue(value).c_str(), result);
    return result;
}

bool KorvaFX_SetRuntimeData_Text(KORVAFX handle, uint32_t id, const char* text)
{
    TRACE(TRACE_CALL, "KorvaFX_SetRuntimeData_Text(0x%x, %u, \"%s\")", Address(handle), id, Shown(text));
    const bool result = Forward(handle, &Interface::SetRuntimeData_Text, id, text);
    TRACE(TRACE_RESULT, "KorvaFX_SetRuntimeData_Text(_, _, _, _)=%d", result);
    return result;
}

// The size limits how far the trace reads the buffer as well, so it must be the true number of
// characters the buffer can hold.
bool KorvaFX_GetRuntimeData_Text(KORVAFX handle, uint32_t id, char* buffer, uint32_t size)
{
    TRACE(TRACE_CALL, "KorvaFX_GetRuntimeData_Text(0x%x, %d, _, %d)", Address(handle), id, size);
    const bool result = Forward(handle, &Interface::GetRuntimeData_Text, id, buffer, size);
    TRACE(TRACE_RESULT, "KorvaFX_GetRuntimeData_Text(_, _, %s, _)=%d", FormatTraceText(result, buffer, size).c_str(),
          result);
    return result;
}
