#include "bench/Machine.h"
#include "bench/Measurements.h"
#include "bench/Report.h"
#include "catalog/ParamIds.h"
#include "framework/gui/StandardGUI.h"
#include "host/ChangeWatcher.h"
#include "host/PanelFrame.h"
#include "host/Screenshot.h"
#include "plugin/PanelParameters.h"
#include "simulator/installer/DefaultPresetSet.h"
#include "support/MessagePump.h"

namespace
{

constexpr int DragSteps = 500;
constexpr double DragTarget = 200;
/// The marker goes up and down by this many steps, each of which changes both its gain and its frequency.
constexpr int StepsPerStroke = 10;
constexpr int PixelsPerStep = 3;

constexpr int Clicks = 200;
constexpr double ClickTarget = 600;

struct ModeButton
{
    const char* name;
    ESoundMode sound;
};

/// Music, which is active at first, comes last.
constexpr ModeButton ModeButtons[] = {{"ModeMovies", SOUND_MOVIES},
                                      {"ModeGaming", SOUND_GAMING},
                                      {"ModeSpeech", SOUND_SPEECH},
                                      {"ModeRecording", SOUND_RECORDING},
                                      {"ModeMusic", SOUND_MUSIC}};

using Picture = std::vector<uint32_t>;

/// The advanced panel on the screen as the host shows it, but without an idle timer to fall into the measurements.
class Panel
{
public:
    Panel()
    {
        // The real pointer would send moves of its own.
        SetCursorPos(0, 0);
        ShowWindow(m_frame.Handle(), SW_SHOWNOACTIVATE);
        Settle();
    }

    PixelRect PlaceOf(const char* name) const
    {
        const cControl_X* control = m_frame.Panel().Instance()->gui->FindControl(name);
        Require(control, "The layout lacks a control");
        return control->GetBounds();
    }

    Picture PictureOf(const PixelRect& area) const
    {
        const Surface shown = CaptureWindow(m_frame.Panel().Handle(), {area.left, area.top, area.right, area.bottom});
        return {shown.Pixels().begin(), shown.Pixels().end()};
    }

    Picture WholePicture() const { return PictureOf(m_frame.Panel().Instance()->viewRect); }

    /// Queues a mouse message, and runs the message loop until it would go to sleep.
    void Mouse(UINT message, WPARAM buttons, const PixelPoint& point) const
    {
        PostMessageA(m_frame.Panel().Handle(), message, buttons, MAKELPARAM(point.h, point.v));
        PumpMessages();
    }

    /// Lets the panel read everything back, as it does when it hears of its own change.
    void Settle()
    {
        PumpMessages();
        m_frame.Notify(PARAM_PRESET_CHANGE_NOTIFICATION);
        m_frame.Notify(PARAM_PARAMETER_CHANGE_NOTIFICATION);
        m_frame.Idle();
        PumpMessages();
    }

private:
    const PluginLibrary m_library;
    PanelFrame m_frame{m_library, PanelChoice::Advanced(USER_DEFAULT_SCREEN_DPI)};
    const ChangeWatcher m_watcher{m_frame};
};

/// Times the input, and requires that it changed the area and left nothing for a later idle call to show.
template <typename Input>
Seconds TimeInput(Panel& panel, const PixelRect& area, Input input)
{
    const Picture before = panel.PictureOf(area);
    const Seconds time = Time(input);
    Require(panel.PictureOf(area) != before, "The curve was not repainted");

    const Picture after = panel.WholePicture();
    panel.Settle();
    Require(panel.WholePicture() == after, "The panel was not up to date when the time was taken");
    return time;
}

} // namespace

void MeasureEqualiserDrag()
{
    const Machine machine;
    Panel panel;
    PixelPoint pointer = CentreOf(panel.PlaceOf("Band1Marker"));
    panel.Mouse(WM_LBUTTONDOWN, MK_LBUTTON, pointer);

    // Only the curve can change there.
    PixelRect besideMarker = panel.PlaceOf("Curve");
    besideMarker.left = pointer.h + StepsPerStroke * PixelsPerStep + panel.PlaceOf("Band1Marker").Width();

    int step = 0;
    const auto drag = [&] {
        const int distance = step++ / StepsPerStroke % 2 == 0 ? PixelsPerStep : -PixelsPerStep;
        pointer = MakePoint(pointer.h + distance, pointer.v - distance);

        const std::optional<double> oldGain = machine.simulator.Value(UAAP_PEQ2_BAND1_GAIN);
        const std::optional<double> oldFrequency = machine.simulator.Value(UAAP_PEQ2_BAND1_FREQ);
        const Seconds time = TimeInput(panel, besideMarker, [&] { panel.Mouse(WM_MOUSEMOVE, MK_LBUTTON, pointer); });

        const double gain = machine.simulator.Value(UAAP_PEQ2_BAND1_GAIN).value();
        const double frequency = machine.simulator.Value(UAAP_PEQ2_BAND1_FREQ).value();
        Require(gain != oldGain && machine.Holds(UAAP_PEQ2_BAND1_GAIN, gain) && frequency != oldFrequency &&
                    machine.Holds(UAAP_PEQ2_BAND1_FREQ, frequency),
                "A step of the drag did not reach the processor");
        return time;
    };
    const auto [time, floor] = MediansInTurn(DragSteps, drag, [&] { return machine.TimeRegistryRead(); });
    PrintTime("one step of an equaliser drag, from mouse event to repainted curve", time, RegistryReadFloor(floor),
              DragTarget);
}

void MeasureSoundModeClick()
{
    const Machine machine;
    Panel panel;
    const CUltoAudioPresetSet presets = MakeDefaultPresetSet();

    size_t clicks = 0;
    const auto click = [&] {
        const ModeButton& button = ModeButtons[clicks++ % std::size(ModeButtons)];
        const PixelPoint pointer = CentreOf(panel.PlaceOf(button.name));
        const Seconds time = TimeInput(panel, panel.PlaceOf("Curve"), [&] {
            panel.Mouse(WM_LBUTTONDOWN, MK_LBUTTON, pointer);
            panel.Mouse(WM_LBUTTONUP, 0, pointer);
        });

        const PresetAddress active = machine.ActivePreset();
        Require(active.sound == button.sound, "A click did not change the sound mode");
        const CUltoAudioPreset& preset = *presets.Find(active.output, active.sound);
        for (const uint32_t id : preset.m_ParamIDs)
            Require(machine.simulator.Value(id) == preset.GetParam(id), "A preset did not reach the processor");
        return time;
    };
    const auto [time, floor] = MediansInTurn(Clicks, click, [&] { return machine.TimeRegistryRead(); });
    PrintTime("a sound-mode click, to processor and panel both updated", time, RegistryReadFloor(floor), ClickTarget);
}
