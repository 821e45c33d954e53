// The host's windows: dragging them, the requests posted to them, and the idle call and the timer that they bring.

#include "plugin/core/UltoAudioOnIAlg.h"

#include "base/Boundary.h"

#include <utility>

namespace
{

constexpr UINT StatusIntervalMs = 1000;

} // namespace

HWND CUltoAudioOnIAlg::GetPluginWindow() const
{
    return GetGUI() ? GetGUI()->GetWindowHandle() : nullptr;
}

HWND CUltoAudioOnIAlg::GetParentWindow() const
{
    const HWND parent = GetParent(GetPluginWindow());
    return parent ? parent : GetPluginWindow();
}

HWND CUltoAudioOnIAlg::GetTopLevelWindow() const
{
    HWND window = GetPluginWindow();
    while (const HWND parent = GetParent(window))
        window = parent;
    return window;
}

bool CUltoAudioOnIAlg::IsDragThroughControl(const cControl_X& control) const
{
    const std::string_view name = control.GetNamePtr();
    return m_edition.IsFull() && (name == "DisableLayer" || name == "DisableText");
}

void CUltoAudioOnIAlg::AttachDraggableClients()
{
    DetachDraggableClients();
    if (!m_edition.Has(VariantFlag::Draggable) || !m_windowVisible)
        return;

    for (CDraggableClient& client : m_draggableClients)
    {
        client.SetContext(GetPanel(), this);
        client.SetCaptionHeight(GetPanel()->GetCaptionSize());
    }
    m_draggableClients[0].Attach(GetPluginWindow());
    m_draggableClients[1].Attach(GetTopLevelWindow());
}

void CUltoAudioOnIAlg::DetachDraggableClients()
{
    for (CDraggableClient& client : m_draggableClients)
        client.Detach();
}

void CUltoAudioOnIAlg::ShowCollapseState()
{
    ShowValue(PARAM_COLLAPSE, !m_edition.IsAdvancedLayout());
}

void CUltoAudioOnIAlg::DoIdle(short visible)
{
    const bool windowVisible = IsPanelVisible();
    if (std::exchange(m_windowVisible, windowVisible) != windowVisible)
        AttachDraggableClients();

    if (m_activated && windowVisible && m_timerWindow != GetParentWindow())
    {
        m_audioProperties.Update();
        UpdateStatus();
        StartStatusTimer();
    }
    if (m_volumeChanged.exchange(false))
        OnVolumeChanged();

    cALGORITHM::DoIdle(visible);

    // Without a window the message would go to the thread.
    if (const std::optional<UINT> request = std::exchange(m_windowRequest, std::nullopt); request && GetPluginWindow())
        PostMessageA(GetTopLevelWindow(), *request, 0, 0);
}

void CUltoAudioOnIAlg::StartStatusTimer()
{
    StopStatusTimer();
    // A timer without a window is given an id of the system's, which the procedure would take for an object.
    m_timerWindow = GetParentWindow();
    if (m_timerWindow)
        SetTimer(m_timerWindow, reinterpret_cast<UINT_PTR>(this), StatusIntervalMs, StatusTimerProc);
}

void CUltoAudioOnIAlg::StopStatusTimer()
{
    if (const HWND window = std::exchange(m_timerWindow, nullptr))
        KillTimer(window, reinterpret_cast<UINT_PTR>(this));
}

void CALLBACK CUltoAudioOnIAlg::StatusTimerProc(HWND, UINT, UINT_PTR id, DWORD)
{
    if (auto* algorithm = reinterpret_cast<CUltoAudioOnIAlg*>(id))
        CatchAll([algorithm] { algorithm->OnStatusTimer(); });
}

void CUltoAudioOnIAlg::OnStatusTimer()
{
    if (!IsWindowVisible(m_timerWindow))
    {
        StopStatusTimer();
        return;
    }

    // Opened anew, so that an endpoint that has gone reads as the all-zero format.
    m_audioProperties.Reset();
    if (!IsSameFormat(m_audioProperties.GetFormat(true), m_shownFormat) ||
        m_audioProperties.IsSysFxDisabled() != m_effectsDisabled)
        UpdateStatus();
}
