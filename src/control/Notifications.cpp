#include "control/ControlUltoAudioAPO.h"

#include "base/Com.h"
#include "base/Text.h"

void CKorvaFXImpl::CreateChangeEvents()
{
    const int type = static_cast<int>(m_type);
    if (!m_presetChange.event)
        m_presetChange.event = CInterProcessComm::CreateGlobalEvent(Format("PresetChangeNotification%d", type));
    if (!m_parameterChange.event)
        m_parameterChange.event = CInterProcessComm::CreateGlobalEvent(Format("ParameterChangeNotification%d", type));
}

void CKorvaFXImpl::SignalBothChanges() const
{
    m_parameterChange.Signal();
    m_presetChange.Signal();
}

bool CKorvaFXImpl::RegisterChangeNotification(uint32_t, KorvaFXParameterCallback callback, void* context)
{
    m_parameterChange.callback = callback;
    m_parameterChange.context = context;
    return StartWatching(m_parameterChange.thread, ParameterChangeThreadProc);
}

bool CKorvaFXImpl::Preset_RegisterChangeNotification(KorvaFXPresetCallback callback, void* context)
{
    m_presetChange.callback = callback;
    m_presetChange.context = context;
    return StartWatching(m_presetChange.thread, PresetChangeThreadProc);
}

bool CKorvaFXImpl::StartWatching(KernelHandle& thread, LPTHREAD_START_ROUTINE entry)
{
    if (!Handle())
        Create("KorvaNotifications", nullptr, "ChangeNotify", nullptr, WS_POPUP | WS_CLIPSIBLINGS, 0, 0);
    if (!thread)
        thread.reset(CreateThread(nullptr, 0, entry, this, 0, nullptr));
    return thread != nullptr;
}

void CKorvaFXImpl::StopWatching()
{
    // The threads use the window and the events, so they end first.
    SetEvent(m_stopEvent.get());
    for (KernelHandle* thread : {&m_presetChange.thread, &m_parameterChange.thread})
    {
        if (*thread)
            WaitForSingleObject(thread->get(), INFINITE);
    }
    if (Handle())
        DestroyWindow(Handle());
    m_presetChange = {};
    m_parameterChange = {};
}

DWORD CKorvaFXImpl::PresetChangeThreadProc(void* instance)
{
    const auto& self = *static_cast<const CKorvaFXImpl*>(instance);
    self.Watch(self.m_presetChange.event.get(), WM_KorvaFX_PresetChange);
    return 0;
}

DWORD CKorvaFXImpl::ParameterChangeThreadProc(void* instance)
{
    const auto& self = *static_cast<const CKorvaFXImpl*>(instance);
    self.Watch(self.m_parameterChange.event.get(), WM_KorvaFX_ParameterChange);
    return 0;
}

void CKorvaFXImpl::Watch(HANDLE event, UINT message) const
{
    const ComApartment apartment;
    const HANDLE events[] = {m_stopEvent.get(), event};
    while (WaitForMultipleObjects(std::size(events), events, FALSE, INFINITE) == WAIT_OBJECT_0 + 1)
    {
        // Reset before posting: a change made while the client handles this one must wake us again.
        ResetEvent(event);
        if (const HWND window = Handle())
            PostMessageA(window, message, 0, 0);
    }
}

// A callback may release this object, so nothing follows its call.
LRESULT CKorvaFXImpl::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_KorvaFX_PresetChange:
        if (m_presetChange.callback)
        {
            ReadActiveModes();
            m_presetChange.callback(m_active.output, m_active.sound, m_presetChange.context);
        }
        return 0;

    case WM_KorvaFX_ParameterChange:
        if (m_parameterChange.callback)
            m_parameterChange.callback(0, 0.0, m_parameterChange.context);
        return 0;

    default:
        return CGenericWindow::WindowProc(window, message, wParam, lParam);
    }
}
