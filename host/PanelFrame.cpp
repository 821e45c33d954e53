#include "host/PanelFrame.h"

#include "base/Boundary.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace
{

/// The system menu and the minimise box do not show, but the taskbar and Alt+F4 go by them.
constexpr DWORD FrameStyle = WS_POPUP | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;

constexpr UINT IdleIntervalMs = 30;

RECT WorkAreaOf(HWND window)
{
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoA(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor);
    return monitor.rcWork;
}

/// The plug-in subclasses the window, and passing a message through that can cost more than the idle call itself.
void CALLBACK OnIdleTimer(HWND, UINT, UINT_PTR frame, DWORD)
{
    CatchAll([frame] { reinterpret_cast<PanelFrame*>(frame)->Idle(); });
}

} // namespace

PanelFrame::PanelFrame(const PluginLibrary& library, PanelChoice choice, std::string endpoint)
    : m_library(library), m_choice(choice), m_endpoint(std::move(endpoint))
{
    if (!Create(ClassName, nullptr, "UltoAudio", nullptr, FrameStyle, WS_EX_APPWINDOW, 0))
        throw std::runtime_error("The window could not be created");
    SetWindowLongPtrA(Handle(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(m_endpoint.c_str()));

    m_panel = std::make_unique<PanelWindow>(library, choice.SubType(), Handle());
    const RECT area = WorkAreaOf(Handle());
    Place({(area.left + area.right - m_panel->Size().cx) / 2, (area.top + area.bottom - m_panel->Size().cy) / 2});
    m_panel->Open();
}

PanelFrame::~PanelFrame()
{
    // The panel's window hands the focus back to this one as it goes, and must not be given it again.
    m_panel.reset();
}

void PanelFrame::Show(int command)
{
    ShowWindow(Handle(), command);
    UpdateIdleTimer();
    Idle();
}

void PanelFrame::Idle()
{
    for (const unsigned long param : std::exchange(m_notifications, {}))
        m_panel->UpdateParam(param, 0);
    m_panel->Idle();
}

LRESULT PanelFrame::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_SIZE:
        UpdateIdleTimer();
        // The panel could not take the focus if this window got it while it was minimised.
        PassFocusOn();
        return 0;

    case WM_SETFOCUS:
        PassFocusOn();
        return 0;

    case MINIMIZE_REQUEST:
        ShowWindow(window, SW_MINIMIZE);
        return 0;

    case PanelWindow::OtherPanelRequest:
        ShowOtherPanel();
        return 0;

    case WM_CLOSE:
        // Nothing is destroyed here: this may be the loop of a message box that the plug-in is waiting for.
        PostQuitMessage(EXIT_SUCCESS);
        return 0;

    default:
        return CGenericWindow::WindowProc(window, message, wParam, lParam);
    }
}

void PanelFrame::ShowOtherPanel()
{
    const std::optional<PanelChoice> other = m_choice.Other();
    if (!other)
        return;

    // The old panel stays if the new one cannot be built, and is gone before the new one hooks this window.
    std::unique_ptr<PanelWindow> panel = std::make_unique<PanelWindow>(m_library, other->SubType(), Handle());
    m_panel.reset();
    m_panel = std::move(panel);
    m_choice = *other;

    RECT place{};
    GetWindowRect(Handle(), &place);
    Place({place.left, place.top});
    m_panel->Open();
    PassFocusOn();
    Idle();
}

void PanelFrame::PassFocusOn()
{
    if (m_panel && IsWindowVisible(m_panel->Handle()) && GetActiveWindow() == Handle())
        SetFocus(m_panel->Handle());
}

/// Takes the panel's size, and stays on the screen. On one that is too small, the caption band does.
void PanelFrame::Place(POINT origin)
{
    const RECT area = WorkAreaOf(Handle());
    const SIZE size = m_panel->Size();
    SetWindowPos(Handle(), nullptr, std::max(area.left, std::min(origin.x, area.right - size.cx)),
                 std::max(area.top, std::min(origin.y, area.bottom - size.cy)), size.cx, size.cy,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

void PanelFrame::UpdateIdleTimer()
{
    const auto timer = reinterpret_cast<UINT_PTR>(this);
    if (IsWindowVisible(Handle()) && !IsIconic(Handle()))
        SetTimer(Handle(), timer, IdleIntervalMs, OnIdleTimer);
    else
        KillTimer(Handle(), timer);
}
