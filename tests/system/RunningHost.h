#pragma once

#include "host/PanelFrame.h"
#include "simulator/processor/ChildProcess.h"
#include "simulator/processor/SimulatorLink.h"
#include "system/Desktop.h"

#include <gtest/gtest.h>

#include <map>

class cControl_X;

/// `UltoAudioHost.exe --simulate` on the screen, used and watched from outside.
///
/// Where its controls lie, and how they should look, is learnt from a twin: a hidden panel of the same sub-type in this
/// process, which needs a `SimulatedAudioSystem`.
class RunningHost
{
public:
    /// Returns once the panel shows; throws `std::runtime_error` if it never does.
    explicit RunningHost(const std::string& subType = "YA15");

    HWND Window() const { return m_window; }
    std::optional<DWORD> WaitForExit() const;

    /// The host's top-level window of that class, or null while none shows.
    HWND FindVisibleWindow(const char* className) const;

    /// On the screen. A marker's place is the one at the last `ShowsStoredSettings`.
    RECT PlaceOf(std::string_view control) const;
    Picture PictureOf(std::string_view control) const { return CaptureScreen(PlaceOf(control)); }
    /// The whole panel but for its meters.
    Picture Screenshot() const;
    /// Whether the panel, at the last `ShowsStoredSettings`, showed the control and let it be used.
    bool Offers(std::string_view control) const;

    void Click(std::string_view control) const { ClickAt(CentreOf(PlaceOf(control))); }

    /// Takes the pointer away, and waits until the screen shows, pixel for pixel, what a panel would that was opened
    /// now. Call it once the store has begun to change: it lets the host finish what it is doing.
    testing::AssertionResult ShowsStoredSettings();
    /// The same for a host that has changed to another panel.
    testing::AssertionResult ShowsStoredSettings(std::string_view subType);

    std::optional<double> ProcessorValue(uint32_t id) const;
    /// All that render processor A holds, once the host has finished what it is doing.
    std::map<uint32_t, double> ProcessorValues() const;

private:
    const cControl_X& Control(std::string_view name) const;
    /// Blanks the meters, and the markers, which show which of them was used last.
    Picture WithoutPassingState(Picture picture) const;
    void WaitUntilIdle() const;

    ChildProcess m_process;
    HWND m_window = nullptr;
    std::optional<SimulatorLink> m_simulator;
    std::string m_subType;
    PluginLibrary m_library;
    std::optional<PanelFrame> m_twin;
};
