#pragma once

// What a host and a plug-in share.

#include "framework/values/FourCC.h"
#include "framework/values/Geometry.h"

class cALGORITHM;
class CStandardGUI_X;
class KCWindow;

/// The host's choice among the variants of a plug-in.
struct KorvaComponentInfo
{
    KCFourCC subType;
    /// The process code runs on the host's own processor, not on a fixed-point one.
    bool native = true;
};

/// The host owns this record, and passes its address to every entry point.
struct PluginInstance
{
    KorvaComponentInfo componentInfo;
    /// The plug-in's module handle.
    void* resourceReference = nullptr;
    cALGORITHM* algorithm = nullptr;
    CStandardGUI_X* gui = nullptr;
    uint64_t reserved = 0;
    PixelRect viewRect;
    KCWindow* window = nullptr;
    int16_t idleStarted = 0;
};

/// How an algorithm calls its host, on the GUI thread. `message` is an `ExecMessage`.
using ExecCallBack = long (*)(long message, long refCon, void* first, void* second, void* third);

/// For the three parameter messages, `first` points to the parameter's number (`unsigned long`), `second` to its
/// real-world value and `third` to its state (both `double`).
enum class ExecMessage : long
{
    /// An edit of the parameter begins.
    Touch = 1,
    ParamValue = 2,
    /// The edit has ended.
    Release = 3,
    /// `first` is a chain of `BUFFER_HEADER`s for the process code.
    ProcessBuffers = 4
};

/// What `GetPluginInfo` and `SetPluginInfo` are asked about.
enum class PluginInfo : unsigned
{
    NumParams = 1,
    /// The index is the parameter.
    ParamNumStates = 2,
    NumMeters = 3,
    // The bytes that the host must provide to save a setup, the coefficients and the states.
    SetupBufferSize = 4,
    CoefsSize = 5,
    StatesSize = 6,
    /// Can be set too.
    UndoLevel = 7,
    /// Can only be set, from the text. The index is the setup.
    SetupName = 8
};

long GetPluginInfo(PluginInstance* instance, unsigned selector, unsigned index, long* value);
long SetPluginInfo(PluginInstance* instance, unsigned selector, unsigned index, long value, const char* text);
