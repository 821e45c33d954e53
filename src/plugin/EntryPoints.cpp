#include "plugin/EntryPoints.h"

#include "base/Boundary.h"
#include "framework/values/Memory.h"
#include "plugin/core/UltoAudioOnIAlg.h"

#include <cstring>
#include <utility>

namespace
{

/// Runs the body on what the member of the instance points to. A body without a result answers KT_OK.
template <typename Object, typename Body>
long With(PluginInstance* instance, Object* PluginInstance::*member, long missing, Body body)
{
    if (!instance)
        return KT_BAD_ARGUMENT;
    if (!(instance->*member))
        return missing;

    return CatchAll(KT_FAILED, [&]() -> long {
        if constexpr (std::is_void_v<std::invoke_result_t<Body, Object&>>)
        {
            body(*(instance->*member));
            return KT_OK;
        }
        else
        {
            return body(*(instance->*member));
        }
    });
}

template <typename Body>
long WithAlgorithm(PluginInstance* instance, Body body)
{
    return With(instance, &PluginInstance::algorithm, KT_INSTANCE_NOT_CREATED, body);
}

template <typename Body>
long WithGUI(PluginInstance* instance, Body body)
{
    return With(instance, &PluginInstance::gui, KT_GUI_NOT_READY, body);
}

template <typename Value>
long Store(Value* destination, std::type_identity_t<Value> value)
{
    if (!destination)
        return KT_BAD_ARGUMENT;
    *destination = value;
    return KT_OK;
}

long GiveWindow(PluginInstance* instance, void (CStandardGUI_X::*take)(KCWindow&))
{
    return WithGUI(instance, [&](CStandardGUI_X& gui) {
        if (!instance->window)
            return KT_BAD_ARGUMENT;
        (gui.*take)(*instance->window);
        return KT_OK;
    });
}

/// Null when it cannot be made, or its descriptions cannot be read.
cALGORITHM* CreateAlgorithm(const KorvaComponentInfo& componentInfo, KTResContainerType* resources)
{
    return CatchAll(nullptr, [&]() -> cALGORITHM* {
        auto algorithm = std::make_unique<CUltoAudioOnIAlg>(&componentInfo, resources);
        return algorithm->FinishCreate() == KT_OK ? algorithm.release() : nullptr;
    });
}

void DeleteGUI(PluginInstance& instance)
{
    if (const std::unique_ptr<CStandardGUI_X> gui{std::exchange(instance.gui, nullptr)})
        gui->Dispose();
}

} // namespace

long KP_CreateInstance(PluginInstance* instance)
{
    if (!instance || instance->algorithm)
        return KT_BAD_ARGUMENT;

    instance->reserved = 0;
    KTResContainerType* resources = nullptr;
    const long status = CatchAll(KT_INSTANCE_NOT_CREATED,
                                 [&] { return RMAttachResContainer(instance->resourceReference, &resources); });
    if (status != KT_OK)
        return status;

    instance->algorithm = CreateAlgorithm(instance->componentInfo, resources);
    if (!instance->algorithm)
    {
        RMDetachResContainer(resources);
        return KT_INSTANCE_NOT_CREATED;
    }
    instance->idleStarted = 0;
    return KT_OK;
}

long KP_DeleteInstance(PluginInstance* instance)
{
    // Without a plug-in object nothing is attached: the container may be another instance's.
    return With(instance, &PluginInstance::algorithm, KT_OK, [&](cALGORITHM& algorithm) {
        KTResContainerType* resources = algorithm.GetPluginResContainerRef();
        DeleteGUI(*instance);
        algorithm.Dispose();
        delete std::exchange(instance->algorithm, nullptr);
        RMDetachResContainer(resources);
    });
}

long KP_CreateGUI(PluginInstance* instance)
{
    return WithAlgorithm(instance, [&](cALGORITHM& algorithm) {
        DeleteGUI(*instance);
        KTResContainerType* resources = nullptr;
        const long status = RMGetResContainer(instance->resourceReference, &resources);
        if (resources)
        {
            instance->gui = algorithm.CreateStandardGUI(resources);
            instance->gui->SetAlg(&algorithm);
        }
        return status;
    });
}

long KP_InitGUI(PluginInstance* instance)
{
    return WithGUI(instance, [&](CStandardGUI_X& gui) {
        instance->algorithm->SetGUI(&gui);
        gui.InitDefaultGUI(instance->algorithm);
        return gui.FinishCreate();
    });
}

long KP_ActivateWindow(PluginInstance* instance)
{
    return GiveWindow(instance, &CStandardGUI_X::ActivateWindow);
}

long KP_DeactivateWindow(PluginInstance* instance)
{
    return WithGUI(instance, [](CStandardGUI_X& gui) { gui.DeactivateWindow(); });
}

long KP_SetWindow(PluginInstance* instance)
{
    return GiveWindow(instance, &CStandardGUI_X::SetWindow);
}

long KP_InitHatch(PluginInstance* instance, const KURect<short>& rect)
{
    return WithGUI(instance, [&](CStandardGUI_X& gui) { gui.InitHatch(rect); });
}

long KP_MoveHatch(PluginInstance* instance, const KCPoint<short>& origin)
{
    return WithGUI(instance, [&](CStandardGUI_X& gui) { gui.MoveHatch(origin); });
}

long KP_DoMouseDown(PluginInstance* instance, KCEventData* event)
{
    return WithGUI(instance, [&](CStandardGUI_X& gui) { return gui.DoMouseDown(instance, event); });
}

long KP_DoMouseMove(PluginInstance* instance, KCEventData* event)
{
    return WithGUI(instance, [&](CStandardGUI_X& gui) { return gui.DoMouseMove(instance, event); });
}

long KP_DoMouseUp(PluginInstance* instance, KCEventData* event)
{
    return WithGUI(instance, [&](CStandardGUI_X& gui) { return gui.DoMouseUp(instance, event); });
}

long KP_DoMouseWheel(PluginInstance* instance, KCEventData* event)
{
    return WithGUI(instance, [&](CStandardGUI_X& gui) { return gui.DoMouseWheel(instance, event); });
}

long KP_DoKeyDown(PluginInstance* instance, KCEventData* event, bool& handled)
{
    return WithGUI(instance, [&](CStandardGUI_X& gui) { return gui.DoKey(instance, event, handled); });
}

long KP_DoKeyUp(PluginInstance*, KCEventData*)
{
    return KT_OK;
}

long KP_SetRefresh(PluginInstance* instance, const KURect<short>& rect)
{
    return WithGUI(instance, [&](CStandardGUI_X& gui) {
        if (!gui.GetGM()->IsInitialized())
            return KT_GUI_NOT_READY;
        gui.SetRefresh(rect);
        return KT_OK;
    });
}

long KP_GetViewRect(PluginInstance* instance, KURect<short>* rect)
{
    return WithGUI(instance, [&](CStandardGUI_X& gui) {
        if (!rect)
            return KT_BAD_ARGUMENT;
        gui.GetViewRect(rect);
        instance->viewRect = *rect;
        return KT_OK;
    });
}

long KP_DoIdle(PluginInstance* instance)
{
    if (instance)
        instance->idleStarted = 1;

    return WithGUI(instance, [&](CStandardGUI_X& gui) {
        KCRegion region;
        KMGetVisibleRegion(instance->window, region);
        region.Offset(-gui.GetViewOrigin().h, -gui.GetViewOrigin().v);
        gui.SetVisible(region);
        if (gui.IsVisible())
            instance->algorithm->DoIdle(true);
        gui.DoIdle();
    });
}

long KP_SetControllerValue(PluginInstance* instance, unsigned long controller, double value)
{
    return WithGUI(instance, [&](CStandardGUI_X& gui) { return gui.SetControllerValue(controller, value); });
}

long KP_SetAutomationRefCons(PluginInstance* instance, unsigned long controller, long first, long second)
{
    return WithGUI(instance, [&](CStandardGUI_X& gui) { return gui.SetAutomationRefCons(controller, first, second); });
}

long KP_SetControlHighlightInfo(PluginInstance* instance, unsigned long controller, bool highlighted, bool drawNow)
{
    return WithGUI(instance,
                   [&](CStandardGUI_X& gui) { return gui.SetControlHighlightInfo(controller, highlighted, drawNow); });
}

long KP_TranslateController(PluginInstance* instance, unsigned long controller, double value, char* text, long length)
{
    return WithGUI(instance, [&](CStandardGUI_X& gui) {
        if (!text || length < 0)
            return KT_BAD_ARGUMENT;
        std::string translation;
        const long status = gui.TranslateController(controller, value, translation);
        if (status == KT_OK)
            std::strncpy(text, translation.c_str(), length);
        return status;
    });
}

long KP_GetControlNameOfLength(PluginInstance* instance, unsigned long controller, long length, char** name)
{
    return WithGUI(instance, [&](CStandardGUI_X& gui) {
        return name ? gui.GetControlNameOfLength(controller, length, *name) : KT_BAD_ARGUMENT;
    });
}

long KP_GetParamState(PluginInstance* instance, unsigned long param, double* state)
{
    return WithAlgorithm(instance, [&](cALGORITHM& algorithm) {
        return algorithm.IsParam(param) ? Store(state, algorithm.GetParamState(param)) : KT_BAD_ARGUMENT;
    });
}

long KP_UpdatePar(PluginInstance* instance, unsigned long param, long state, BUFFER_HEADER** buffers)
{
    return WithAlgorithm(instance, [&](cALGORITHM& algorithm) {
        if (!algorithm.IsParam(param))
            return KT_BAD_ARGUMENT;
        Store(buffers, algorithm.UpdateParamState(param, state));
        return KT_OK;
    });
}

long KP_MetersGetValue(PluginInstance* instance, unsigned long meter, double* level, long* clipped)
{
    return WithAlgorithm(instance, [&](cALGORITHM& algorithm) {
        return algorithm.GetMeterManager().GetMeterValue(meter, level, clipped);
    });
}

long KP_MetersGetInfo(PluginInstance* instance, unsigned long meter, KorvaMeterInfo& info)
{
    return WithAlgorithm(instance,
                         [&](cALGORITHM& algorithm) { return algorithm.GetMeterManager().GetMeterInfo(meter, info); });
}

long KP_MetersResetClip(PluginInstance* instance, unsigned long meter)
{
    return WithAlgorithm(instance, [&](cALGORITHM& algorithm) { return algorithm.GetMeterManager().ResetClip(meter); });
}

long KP_MetersReadFromDSP(PluginInstance* instance)
{
    return WithAlgorithm(instance, [](cALGORITHM& algorithm) { return algorithm.GetMeterManager().ReadFromDSP(); });
}

long KP_GetProcessCode(PluginInstance*)
{
    return KT_NO_PROCESS_CODE;
}

long KP_InitProcessing(PluginInstance*)
{
    return KT_OK;
}

long KP_ProcessFunctionLock(PluginInstance* instance, bool lock)
{
    return WithAlgorithm(instance, [&](cALGORITHM& algorithm) {
        kvThread::ThreadMutexInited& mutex = *algorithm.GetProcessSemaphoreIDPtr();
        if (lock)
            mutex.obtain();
        // A host that gives the lock back on a thread that does not hold it must not believe it free.
        else if (!mutex.release())
            return KT_FAILED;
        return KT_OK;
    });
}

long KP_LocateDSP(PluginInstance* instance, LocateInfo* info, long* first, long* second)
{
    return WithAlgorithm(instance, [&](cALGORITHM& algorithm) {
        const long status = algorithm.Locate(info, first, second);
        if (status == KT_OK)
            algorithm.SetProcessActive(true);
        return status;
    });
}

long KP_SetProcessActive(PluginInstance* instance, long active)
{
    return WithAlgorithm(instance, [&](cALGORITHM& algorithm) { algorithm.SetProcessActive(active); });
}

long KP_ChangeSampleRate(PluginInstance* instance, long sampleRate)
{
    return WithAlgorithm(instance, [&](cALGORITHM& algorithm) { return algorithm.ChangeSampleRate(sampleRate); });
}

long KP_SetBypass(PluginInstance* instance, short bypass)
{
    return WithAlgorithm(instance, [&](cALGORITHM& algorithm) { algorithm.SetBypass(bypass); });
}

long KP_PreScan(PluginInstance* instance, char* data, long size, long position, char* first, char* second, char* third,
                char* fourth)
{
    return WithAlgorithm(instance, [&](cALGORITHM& algorithm) {
        algorithm.PreScanData(data, size, position, first, second, third, fourth);
    });
}

long KP_TransportChange(PluginInstance* instance, bool playing, bool recording, long start, long end)
{
    return WithAlgorithm(instance,
                         [&](cALGORITHM& algorithm) { algorithm.TransportChange(playing, recording, start, end); });
}

long KP_InitAlg(PluginInstance* instance)
{
    return WithAlgorithm(instance, [](cALGORITHM& algorithm) { algorithm.InitAlg(true); });
}

long KP_InitAlgToHardware(PluginInstance* instance, ExecCallBack callBack, long refCon, long sampleRate)
{
    return WithAlgorithm(instance, [&](cALGORITHM& algorithm) {
        algorithm.SetSampleRate(sampleRate);
        long status = algorithm.SetExecCallBack(callBack, refCon);
        if (status == KT_OK)
            status = algorithm.InitProcessCode();
        return status == KT_OK ? algorithm.InitData() : status;
    });
}

long KP_SaveCoefsToBuffer(PluginInstance* instance, char* buffer)
{
    return WithAlgorithm(instance, [&](cALGORITHM& algorithm) { return algorithm.GetDSPCoefs(buffer); });
}

long KP_SaveStatesToBuffer(PluginInstance* instance, char* buffer)
{
    return WithAlgorithm(instance, [&](cALGORITHM& algorithm) {
        return buffer && algorithm.GetInitialStates(buffer) ? KT_OK : KT_FAILED;
    });
}

long KP_UpdateAlg(PluginInstance* instance)
{
    return WithAlgorithm(instance, [](cALGORITHM& algorithm) { algorithm.UpdateDSPCoefs(true); });
}

long KP_RetrieveTRProcessCode(PluginInstance* instance, ProcessorType processor, EOSType system, char* code)
{
    return WithAlgorithm(
        instance, [&](cALGORITHM& algorithm) { return algorithm.RetrieveTRProcessCode(processor, system, code); });
}

long KP_GetTRProcessSize(PluginInstance* instance, ProcessorType processor, EOSType system, long* size)
{
    return WithAlgorithm(instance, [&](cALGORITHM& algorithm) {
        if (!size)
            return KT_BAD_ARGUMENT;
        *size = algorithm.GetTRProcessSize(processor, system);
        return *size != 0 ? KT_OK : KT_FAILED;
    });
}

long KP_ReceiveMessage(PluginInstance* instance, char* message, KCFourCC type)
{
    return WithAlgorithm(instance, [&](cALGORITHM& algorithm) { return algorithm.ReceiveMessage(message, type); });
}

long KP_ProcessMidi(PluginInstance* instance, kvMIDI::KorvaMidiEvent& event)
{
    return WithAlgorithm(instance, [&](cALGORITHM& algorithm) { algorithm.MidiProcessInput(event); });
}

long KP_GetIOPortStatus(PluginInstance* instance, long direction, unsigned long port, long* status)
{
    return WithAlgorithm(instance,
                         [&](cALGORITHM& algorithm) { return algorithm.GetIOPortStatus(direction, port, status); });
}

long KP_SetIOPortStatus(PluginInstance* instance, long direction, unsigned long port, long status)
{
    return WithAlgorithm(instance,
                         [&](cALGORITHM& algorithm) { return algorithm.SetIOPortStatus(direction, port, status); });
}

long KP_SetActiveSetupType(PluginInstance* instance, KCFourCC setup)
{
    return WithAlgorithm(instance, [&](cALGORITHM& algorithm) {
        if (algorithm.ChangeActiveSetup(SetupOfCode(setup)) && instance->gui)
            instance->gui->PresetModified(EPluginSetup::None);
    });
}

long KP_GetActiveSetupType(PluginInstance* instance, KCFourCC* setup)
{
    return WithAlgorithm(instance, [&](cALGORITHM& algorithm) {
        return Store(setup, algorithm.GetActiveSetup() == EPluginSetup::A ? SETUP_A_CODE : SETUP_B_CODE);
    });
}

long KP_LoadFromBuffer(PluginInstance* instance, long* buffer, KCFourCC setup, long size)
{
    return WithAlgorithm(instance,
                         [&](cALGORITHM& algorithm) { return algorithm.LoadSetupFromBuffer(buffer, setup, size); });
}

long KP_SaveToBuffer(PluginInstance* instance, char* buffer, KCFourCC setup)
{
    return WithAlgorithm(instance, [&](cALGORITHM& algorithm) { return algorithm.SaveSetupToBuffer(buffer, setup); });
}

long KP_GetNumChunks(PluginInstance* instance, unsigned long* count)
{
    return WithAlgorithm(instance, [&](cALGORITHM& algorithm) { return Store(count, algorithm.GetNumChunks()); });
}

long KP_GetChunkSize(PluginInstance* instance, unsigned long* size, bool activeSetupOnly, unsigned id)
{
    return WithAlgorithm(instance, [&](cALGORITHM& algorithm) {
        if (!size)
            return KT_BAD_ARGUMENT;
        *size = 0;
        return algorithm.GetChunkSize(id, activeSetupOnly, *size);
    });
}

long KP_GetChunk(PluginInstance* instance, unsigned id, char** data, unsigned long* size, bool activeSetupOnly)
{
    return WithAlgorithm(instance, [&](cALGORITHM& algorithm) {
        if (!data || !size)
            return KT_BAD_ARGUMENT;

        *size = 0;
        std::string chunk;
        const long status = algorithm.GetChunk(id, chunk, activeSetupOnly);
        if (chunk.empty())
            return status;

        *size = static_cast<unsigned long>(chunk.size());
        *data = KCMemUtils::NewKTPtr(chunk.size());
        if (!*data)
            return KT_OUT_OF_MEMORY;
        chunk.copy(*data, chunk.size());
        return status;
    });
}

long KP_SetChunk(PluginInstance* instance, unsigned id, char* data, unsigned long size)
{
    return WithAlgorithm(instance, [&](cALGORITHM& algorithm) { return algorithm.SetChunk(id, data, size); });
}

long KP_GetPluginInfo(PluginInstance* instance, unsigned selector, unsigned index, long* value)
{
    return WithAlgorithm(instance, [&](cALGORITHM&) { return GetPluginInfo(instance, selector, index, value); });
}

long KP_SetPluginInfo(PluginInstance* instance, unsigned selector, unsigned index, long value, char* text)
{
    return WithAlgorithm(instance, [&](cALGORITHM&) { return SetPluginInfo(instance, selector, index, value, text); });
}
