// Usage: FirstPaint MACHINE_KEY
// Shows an empty window, then loads the plug-in and paints its advanced panel once.
//
// It is a program of its own, and does without `PanelWindow`, so that nothing has loaded the framework's library or
// warmed any cache before the clock starts.

#include "bench/FirstPaint.h"

#include "base/GenericWindow.h"
#include "framework/gui/StandardGUI.h"
#include "host/PanelChoice.h"
#include "host/PluginLibrary.h"
#include "host/Screenshot.h"
#include "plugin/PanelParameters.h"
#include "simulator/MachineKey.h"
#include "simulator/audio/SimulatedAudioSystem.h"
#include "support/MessagePump.h"

#include <psapi.h>

#include <cstdio>

namespace
{

constexpr long SampleRate = 48000;
constexpr RECT EmptyWindowPlace{0, 0, 200, 100};

size_t WorkingSet()
{
    PROCESS_MEMORY_COUNTERS counters{};
    Require(GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters), "The memory could not be measured");
    return counters.WorkingSetSize;
}

// Loads the plug-in and calls its entry points directly, from creating the instance to the first
// paint. The constructor does all of this, so Measure times the whole opening by timing one
// construction. The instance holds pointers into this object, which therefore has to stay where it
// was built.
class BarePanel : public CGenericWindow
{
public:
    BarePanel()
    {
        PluginInstance* const instance = &m_instance;
        instance->componentInfo.subType = KCFourCC(PanelChoice::Advanced(USER_DEFAULT_SCREEN_DPI).SubType());
        instance->resourceReference = m_library.Module();

        PixelRect view;
        ENTRY_POINT(m_library, KP_CreateInstance)(instance);
        ENTRY_POINT(m_library, KP_InitAlgToHardware)(instance, nullptr, 0, SampleRate);
        ENTRY_POINT(m_library, KP_InitAlg)(instance);
        ENTRY_POINT(m_library, KP_CreateGUI)(instance);
        ENTRY_POINT(m_library, KP_InitGUI)(instance);
        // The panel's size is known only once its GUI exists, so the window is created after
        // KP_InitGUI.
        ENTRY_POINT(m_library, KP_GetViewRect)(instance, &view);

        m_place = {0, 0, view.Width(), view.Height()};
        // Without WS_VISIBLE the window stays hidden until the instance has its window and
        // KP_ActivateWindow has run.
        Require(!view.IsEmpty() && Create(nullptr, nullptr, "", &m_place, WS_POPUP, 0, 0), "The panel did not open");
        SetWindowLongPtrA(Handle(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>("0"));
        m_window = KCWindow(Handle());
        instance->window = &m_window;

        ENTRY_POINT(m_library, KP_ActivateWindow)(instance);
        ShowWindow(Handle(), SW_SHOWNOACTIVATE);
        ENTRY_POINT(m_library, KP_MetersReadFromDSP)(instance);
        ENTRY_POINT(m_library, KP_DoIdle)(instance);
        // The pending WM_PAINT is delivered here, which puts the first paint inside the
        // constructor and so inside the measured time.
        PumpMessages();
    }

    // The body runs before any member is destroyed, so the library is still loaded for this call.
    ~BarePanel() override { ENTRY_POINT(m_library, KP_DeleteInstance)(&m_instance); }

    LRESULT WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message != WM_PAINT)
            return CGenericWindow::WindowProc(window, message, wParam, lParam);
        // Windows goes on sending WM_PAINT while part of the window is invalid, and the message
        // loop would not run dry. The base class does not see this message, so it has to be
        // validated here.
        ValidateRect(window, nullptr);
        // The whole view is drawn, whichever part was invalid.
        ENTRY_POINT(m_library, KP_SetRefresh)(&m_instance, m_instance.viewRect);
        return 0;
    }

    /// Every pixel of the back buffer starts transparent, and every pixel of a window reads as opaque.
    bool IsFullyPainted() const
    {
        return std::ranges::equal(CaptureWindow(Handle(), m_place).Pixels(),
                                  m_instance.gui->GetGM()->GetSurface().Pixels());
    }

    /// Without an endpoint or a preset the panel shows a notice, and has had less to do.
    bool IsConnected() const
    {
        const cALGORITHM& algorithm = *m_instance.algorithm;
        // The answer is indirect: a disabled mode other than 0 for this parameter, in the active
        // setup, is taken as the sign that the panel has both.
        return algorithm.GetParam(PARAM_NON_ACTIVE_LAYER).GetDisabledMode(algorithm.GetActiveSetup()) != 0;
    }

private:
    // Declared first, so that it is loaded before the instance is set up and unloaded after the
    // instance is gone.
    const PluginLibrary m_library;
    PluginInstance m_instance;
    KCWindow m_window;
    RECT m_place{};
};

FirstPaintResult Measure()
{
    // Declared before the panel, so that it is in place when the plug-in loads and outlasts the
    // panel.
    const SimulatedAudioSystem audio;
    CGenericWindow emptyWindow;
    // This window makes the process pay for its first window before the baseline is read, so that
    // cost is not counted as the panel's.
    emptyWindow.Create(nullptr, nullptr, "", &EmptyWindowPlace, WS_POPUP | WS_VISIBLE, 0, 0);
    PumpMessages();
    Require(!GetModuleHandleA("KorvaGUILib64.dll"), "The framework was loaded before its time");

    FirstPaintResult result{};
    // An empty optional reserves the panel's place without constructing it, so nothing is loaded
    // before the clock starts.
    std::optional<BarePanel> panel;
    result.emptyWindowMemory = WorkingSet();
    result.time = Time([&] { panel.emplace(); });
    // Read before the checks below, because the screenshot that IsFullyPainted takes needs memory
    // of its own.
    result.panelMemory = WorkingSet();

    Require(panel->IsFullyPainted(), "The panel was not painted in full");
    Require(panel->IsConnected(), "The panel found no endpoint or no preset");
    return result;
}

} // namespace

int main(int argumentCount, char** arguments)
{
    try
    {
        // The count is tested first, so arguments[1] is used only when it was given. The
        // redirection has to come before Measure, whose work is meant to see the starter's
        // registry key.
        Require(argumentCount == 2 && RedirectMachineKey(arguments[1]), "This program is started by UltoAudioBench");
        const FirstPaintLink link;
        // When Measure throws, nothing is written, and the exit code keeps the starter from
        // reading the link.
        link.Result() = Measure();
        return EXIT_SUCCESS;
    }
    catch (const std::exception& error)
    {
        std::fprintf(stderr, "FirstPaint: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
