/*
 * Runs the host program with simulated devices and compares its window with a twin, a fresh panel
 * that the test itself draws from the stored settings. `ShowsStoredSettings` replaces the twin,
 * and the places, states and masked areas of controls are then taken from it. They are therefore
 * as old as its last call, which is why the constructor makes the first one. The values of the
 * processor come from the simulator's record instead.
 */
#include "system/RunningHost.h"

#include "framework/gui/StandardGUI.h"
#include "host/Screenshot.h"
#include "simulator/processor/SimulatorProcess.h"
#include "support/MessagePump.h"

#include <stdexcept>

namespace
{

constexpr POINT OutOfTheWay{0, 0};

} // namespace

RunningHost::RunningHost(const std::string& subType)
    : m_process("UltoAudioHost.exe", {"--simulate", "--variant", subType}), m_subType(subType)
{
    // The search stores the window as it goes. It also ends when the process has exited, so a host
    // that fails at once does not use up the whole patience.
    Eventually([this] { return (m_window = FindVisibleWindow(PanelFrame::ClassName)) || m_process.Wait(0); });
    if (!m_window)
        throw std::runtime_error("The host showed no window");

    // The name of the link contains the id of the process, which ties this object to the simulator
    // of its own host.
    m_simulator.emplace(SimulatorProcess::LinkName(GetProcessId(m_process.Get()), 1));
    if (const testing::AssertionResult shown = ShowsStoredSettings(); !shown)
        throw std::runtime_error(shown.message());
}

std::optional<DWORD> RunningHost::WaitForExit() const
{
    return m_process.Wait(PatienceMs);
}

HWND RunningHost::FindVisibleWindow(const char* className) const
{
    // Each window found is the starting point for the next search, and null begins at the top. The
    // class alone is not enough, because other processes may have windows of the same one.
    for (HWND window = nullptr; (window = FindWindowExA(nullptr, window, className, nullptr));)
    {
        DWORD processId = 0;
        GetWindowThreadProcessId(window, &processId);
        if (processId == GetProcessId(m_process.Get()) && IsWindowVisible(window))
            return window;
    }
    return nullptr;
}

const cControl_X& RunningHost::Control(std::string_view name) const
{
    const cControl_X* control = m_twin->Panel().Instance()->gui->FindControl(name);
    if (!control)
        throw std::invalid_argument("The layout has no control " + std::string(name));
    return *control;
}

RECT RunningHost::PlaceOf(std::string_view control) const
{
    const RECT window = ::PlaceOf(m_window);
    // Bounds count from the corner of the panel, so the window's place is added: a control at 10
    // in a window at 100 lies at 110 on the screen.
    const PixelRect bounds = Moved(Control(control).GetBounds(), window.left, window.top);
    return {bounds.left, bounds.top, bounds.right, bounds.bottom};
}

Picture RunningHost::Screenshot() const
{
    return WithoutPassingState(CaptureScreen(::PlaceOf(m_window)));
}

bool RunningHost::Offers(std::string_view control) const
{
    return Control(control).IsShown() && !Control(control).IsDisabled();
}

Picture RunningHost::WithoutPassingState(Picture picture) const
{
    const Canvas canvas(picture.pixels, picture.pixels.Bounds());
    // Meters and markers are painted over at the twin's places. The expected picture and the
    // screenshot both pass through here, so what these controls show cannot make the two differ.
    for (const std::unique_ptr<cControl_X>& control : m_twin->Panel().Instance()->gui->GetControllers())
    {
        if (control->GetControlClass() == "VuMeter" || control->GetControlClass() == "Marker")
            canvas.Fill(control->GetDrawableRect(), {0, 0, 0, Opaque});
    }
    return picture;
}

void RunningHost::WaitUntilIdle() const
{
    // The host's thread answers a sent message only after the handler it is in has returned, so
    // this waits for work in progress.
    SendMessageA(m_window, WM_NULL, 0, 0);
}

testing::AssertionResult RunningHost::ShowsStoredSettings()
{
    // A control under the pointer could look different from the twin's, which has no pointer over
    // it. The host must have dealt with that move before the comparison starts.
    MovePointer(OutOfTheWay);
    WaitUntilIdle();

    // The old twin is destroyed here, and references that `Control` gave out end with it.
    m_twin.emplace(m_library, PanelChoice::Resolve(m_subType, USER_DEFAULT_SCREEN_DPI).value());
    PluginInstance* twin = m_twin->Panel().Instance();
    // Draws the whole view once, so that the twin's surface is complete before it is copied.
    ENTRY_POINT(m_library, KP_SetRefresh)(twin, twin->viewRect);
    const Picture expected = WithoutPassingState({twin->gui->GetGM()->GetSurface()});
    // Only the screen is looked at again. The twin keeps the settings it started with, so a change
    // has to be stored before this function is called.
    if (Eventually([&] { return Screenshot() == expected; }))
        return testing::AssertionSuccess();

    SavePng(expected.pixels, L"expected.png");
    // Taken anew, so this picture may be slightly later than the last one compared.
    SavePng(Screenshot().pixels, L"shown.png");
    return testing::AssertionFailure() << "The screen differs from a fresh panel: see shown.png and expected.png";
}

testing::AssertionResult RunningHost::ShowsStoredSettings(std::string_view subType)
{
    // Remembered, so later calls without an argument compare with this variant too.
    m_subType = subType;
    return ShowsStoredSettings();
}

std::optional<double> RunningHost::ProcessorValue(uint32_t id) const
{
    return m_simulator->Record(EAPOType::RenderA).GetValue(id);
}

std::map<uint32_t, double> RunningHost::ProcessorValues() const
{
    // Lets the host finish what it is doing, so that the values are not read halfway through a
    // change.
    WaitUntilIdle();
    std::map<uint32_t, double> values;
    for (uint32_t id = 0; id < ProcessorRecord::IdCount; ++id)
    {
        // Ids without a value are left out instead of being entered as zero.
        if (const std::optional<double> value = ProcessorValue(id))
            values[id] = *value;
    }
    return values;
}
