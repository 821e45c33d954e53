#pragma once

#include "host/PanelChoice.h"
#include "host/PanelWindow.h"

#include <set>

/// A top-level window without a frame, which a panel fills. It minimises itself and changes to the variant's other
/// panel when asked to; closing it posts WM_QUIT. Its thread must pump messages.
class PanelFrame : public CGenericWindow
{
public:
    static constexpr const char* ClassName = "UltoAudioHost";
    static constexpr const char* FirstStream = "0";

    /// The endpoint is an id or a stream number. The panel connects to it at once, and stays hidden until `Show`.
    /// Throws as `PanelWindow` does.
    PanelFrame(const PluginLibrary& library, PanelChoice choice, std::string endpoint = FirstStream);
    ~PanelFrame() override;

    /// From then on it calls `Idle` by itself, except while it is minimised.
    void Show(int command = SW_SHOWNORMAL);

    /// Has the next `Idle` pass a notification parameter to the panel, once however often it is asked.
    void Notify(unsigned long param) { m_notifications.insert(param); }

    void Idle();

    /// It lasts until the user asks for the other one.
    PanelWindow& Panel() const { return *m_panel; }

    LRESULT WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void ShowOtherPanel();
    void PassFocusOn();
    void Place(POINT origin);
    void UpdateIdleTimer();

    const PluginLibrary& m_library;
    PanelChoice m_choice;
    /// The window's user data points to it.
    const std::string m_endpoint;
    std::set<unsigned long> m_notifications;
    std::unique_ptr<PanelWindow> m_panel;
};
