#pragma once

// All that UltoAudioOnI64.dll exports. A host looks the functions up by name, and takes their types from here.
//
// It fills in `componentInfo` and `resourceReference` of a `PluginInstance`, and then calls
//
//     KP_CreateInstance, KP_InitAlgToHardware, KP_InitAlg,
//     KP_CreateGUI, KP_InitGUI, KP_GetViewRect,
//     KP_ActivateWindow, once `window` is set and its parent's user data names the endpoint,
//     KP_DoIdle, KP_MetersReadFromDSP and the input functions, as often as it likes,
//     KP_DeleteInstance,
//
// all on one thread, which pumps messages. Each answers a status of framework/values/Errors.h. A call out of that order
// does no harm: without a plug-in object it answers KT_INSTANCE_NOT_CREATED, and where it needs a GUI and has none,
// KT_GUI_NOT_READY. A null pointer or a number out of range changes nothing, and answers KT_BAD_ARGUMENT.
//
// The plug-in calls the host back, and runs a message box, from inside these functions. The host may call others
// meanwhile, but must put off KP_CreateGUI and KP_DeleteInstance until the outer call has returned.

#include "framework/engine/PluginInstance.h"
#include "framework/values/Errors.h"

class KCEventData;
struct BUFFER_HEADER;
struct KorvaMeterInfo;
struct LocateInfo;
enum class ProcessorType : long;
enum class EOSType : long;

namespace kvMIDI
{
class KorvaMidiEvent;
}

#define KP_EXPORT extern "C" __declspec(dllexport)

// The instance and its GUI.

KP_EXPORT long KP_CreateInstance(PluginInstance* instance);
KP_EXPORT long KP_DeleteInstance(PluginInstance* instance);
/// Replaces the GUI that the instance has.
KP_EXPORT long KP_CreateGUI(PluginInstance* instance);
/// Builds the panel. That of a sub-type without a layout is empty.
KP_EXPORT long KP_InitGUI(PluginInstance* instance);

// The window and its input.

/// The first activation connects to the endpoint. The user data of the window's parent is null, or points to a narrow
/// text: an endpoint id, or a stream number in decimal.
KP_EXPORT long KP_ActivateWindow(PluginInstance* instance);
KP_EXPORT long KP_DeactivateWindow(PluginInstance* instance);
KP_EXPORT long KP_SetWindow(PluginInstance* instance);
KP_EXPORT long KP_InitHatch(PluginInstance* instance, const KURect<short>& rect);
KP_EXPORT long KP_MoveHatch(PluginInstance* instance, const KCPoint<short>& origin);
KP_EXPORT long KP_DoMouseDown(PluginInstance* instance, KCEventData* event);
KP_EXPORT long KP_DoMouseMove(PluginInstance* instance, KCEventData* event);
KP_EXPORT long KP_DoMouseUp(PluginInstance* instance, KCEventData* event);
KP_EXPORT long KP_DoMouseWheel(PluginInstance* instance, KCEventData* event);
KP_EXPORT long KP_DoKeyDown(PluginInstance* instance, KCEventData* event, bool& handled);
KP_EXPORT long KP_DoKeyUp(PluginInstance* instance, KCEventData* event);
/// Paints that part of the panel.
KP_EXPORT long KP_SetRefresh(PluginInstance* instance, const KURect<short>& rect);
KP_EXPORT long KP_GetViewRect(PluginInstance* instance, KURect<short>* rect);
/// Shows what has changed, and posts a pending WM_CLOSE or `MINIMIZE_REQUEST` to the top-level window.
KP_EXPORT long KP_DoIdle(PluginInstance* instance);

/// The window message by which the panel asks to be minimised.
inline constexpr unsigned MINIMIZE_REQUEST = 0x32E0;

// Automation. A controller is a control's place in the layout, and its value a state of the control's parameter.

KP_EXPORT long KP_SetControllerValue(PluginInstance* instance, unsigned long controller, double value);
KP_EXPORT long KP_SetAutomationRefCons(PluginInstance* instance, unsigned long controller, long first, long second);
KP_EXPORT long KP_SetControlHighlightInfo(PluginInstance* instance, unsigned long controller, bool highlighted,
                                          bool drawNow);
/// Copies like `strncpy`: a text that fills the length gets no terminator.
KP_EXPORT long KP_TranslateController(PluginInstance* instance, unsigned long controller, double value, char* text,
                                      long length);
/// `name` points to the address of the buffer.
KP_EXPORT long KP_GetControlNameOfLength(PluginInstance* instance, unsigned long controller, long length, char** name);

// Parameters, numbered as in plugin/PanelParameters.h, and meters.

KP_EXPORT long KP_GetParamState(PluginInstance* instance, unsigned long param, double* state);
/// `buffers` may be null.
KP_EXPORT long KP_UpdatePar(PluginInstance* instance, unsigned long param, long state, BUFFER_HEADER** buffers);
KP_EXPORT long KP_MetersGetValue(PluginInstance* instance, unsigned long meter, double* level, long* clipped);
KP_EXPORT long KP_MetersGetInfo(PluginInstance* instance, unsigned long meter, KorvaMeterInfo& info);
KP_EXPORT long KP_MetersResetClip(PluginInstance* instance, unsigned long meter);
KP_EXPORT long KP_MetersReadFromDSP(PluginInstance* instance);

// Processing. The panel has no process code: the sound is processed in the Windows audio engine.

KP_EXPORT long KP_GetProcessCode(PluginInstance* instance);
KP_EXPORT long KP_InitProcessing(PluginInstance* instance);
/// The one function that any thread may call.
KP_EXPORT long KP_ProcessFunctionLock(PluginInstance* instance, bool lock);
KP_EXPORT long KP_LocateDSP(PluginInstance* instance, LocateInfo* info, long* first, long* second);
KP_EXPORT long KP_SetProcessActive(PluginInstance* instance, long active);
KP_EXPORT long KP_ChangeSampleRate(PluginInstance* instance, long sampleRate);
KP_EXPORT long KP_SetBypass(PluginInstance* instance, short bypass);
KP_EXPORT long KP_PreScan(PluginInstance* instance, char* data, long size, long position, char* first, char* second,
                          char* third, char* fourth);
KP_EXPORT long KP_TransportChange(PluginInstance* instance, bool playing, bool recording, long start, long end);
KP_EXPORT long KP_InitAlg(PluginInstance* instance);
/// Sets up the parameters' scales and start values. The callback may be null.
KP_EXPORT long KP_InitAlgToHardware(PluginInstance* instance, ExecCallBack callBack, long refCon, long sampleRate);
KP_EXPORT long KP_SaveCoefsToBuffer(PluginInstance* instance, char* buffer);
KP_EXPORT long KP_SaveStatesToBuffer(PluginInstance* instance, char* buffer);
KP_EXPORT long KP_UpdateAlg(PluginInstance* instance);
KP_EXPORT long KP_RetrieveTRProcessCode(PluginInstance* instance, ProcessorType processor, EOSType system, char* code);
KP_EXPORT long KP_GetTRProcessSize(PluginInstance* instance, ProcessorType processor, EOSType system, long* size);
KP_EXPORT long KP_ReceiveMessage(PluginInstance* instance, char* message, KCFourCC type);
KP_EXPORT long KP_ProcessMidi(PluginInstance* instance, kvMIDI::KorvaMidiEvent& event);
KP_EXPORT long KP_GetIOPortStatus(PluginInstance* instance, long direction, unsigned long port, long* status);
KP_EXPORT long KP_SetIOPortStatus(PluginInstance* instance, long direction, unsigned long port, long status);

// Setups, which go by the codes "setA" and "setB", and chunks.

KP_EXPORT long KP_SetActiveSetupType(PluginInstance* instance, KCFourCC setup);
KP_EXPORT long KP_GetActiveSetupType(PluginInstance* instance, KCFourCC* setup);
KP_EXPORT long KP_LoadFromBuffer(PluginInstance* instance, long* buffer, KCFourCC setup, long size);
/// The buffer has room for `PluginInfo::SetupBufferSize` bytes.
KP_EXPORT long KP_SaveToBuffer(PluginInstance* instance, char* buffer, KCFourCC setup);
KP_EXPORT long KP_GetNumChunks(PluginInstance* instance, unsigned long* count);
KP_EXPORT long KP_GetChunkSize(PluginInstance* instance, unsigned long* size, bool activeSetupOnly, unsigned id);
/// The caller frees the data with `KCMemUtils::DisposeKTPtr`.
KP_EXPORT long KP_GetChunk(PluginInstance* instance, unsigned id, char** data, unsigned long* size,
                           bool activeSetupOnly);
KP_EXPORT long KP_SetChunk(PluginInstance* instance, unsigned id, char* data, unsigned long size);

// The selector is a `PluginInfo`.

KP_EXPORT long KP_GetPluginInfo(PluginInstance* instance, unsigned selector, unsigned index, long* value);
KP_EXPORT long KP_SetPluginInfo(PluginInstance* instance, unsigned selector, unsigned index, long value, char* text);
