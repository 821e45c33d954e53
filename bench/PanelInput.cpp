#include "base/RegKey.h"
#include "base/Text.h"
#include "bench/Machine.h"
#include "bench/Measurements.h"
#include "bench/Report.h"
#include "catalog/ParamIds.h"
#include "catalog/ParamsMap.h"
#include "framework/gui/StandardGUI.h"
#include "host/ChangeWatcher.h"
#include "host/PanelFrame.h"
#include "host/Screenshot.h"
#include "plugin/PanelParameters.h"
#include "simulator/installer/DefaultPresetSet.h"
#include "simulator/installer/Installer.h"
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
/// For each parameter that a preset holds more than the simulator's, against the least that copying it costs.
constexpr double AddedParameterTarget = 1.25;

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

/// Movies and music, clicked in turn. Music is active at first.
constexpr ModeButton TwoModeButtons[] = {{"ModeMovies", SOUND_MOVIES}, {"ModeMusic", SOUND_MUSIC}};

/// The simulator's presets, whose base presets also hold every other parameter of the render processors. Those are 0
/// or 1 by the parity of the id and the sound mode, so that each of them differs between movies and music.
CUltoAudioPresetSet MakeFullPresetSet(const CUltoAudioPresetSet& presets)
{
    CUltoAudioPresetSet full = presets;
    for (size_t index = 0; CUltoAudioPreset* preset = full.GetPreset(index); ++index)
    {
        if (!preset->IsBase())
            continue;
        for (const auto* entry = RenderParamMap.FirstByParamID(); entry; entry = RenderParamMap.NextByParamID())
        {
            if (!preset->GetParam(entry->nParamID))
                preset->AppendParam(entry->nParamID, (entry->nParamID + preset->GetSoundMode()) % 2);
        }
        preset->SortByID();
    }
    return full;
}

/// The least that a click's copy of one parameter can cost: on each of two keys that hold every parameter, as the
/// render processors' current keys do at full size, a read of the stored value and a write of another one.
class ParameterCopyFloor
{
public:
    explicit ParameterCopyFloor(std::span<const uint32_t> ids)
    {
        for (const uint32_t id : ids)
            m_names.push_back(Format("Param%u", id));
        for (const char* name : {"A", "B"})
        {
            m_keys.push_back(
                RegKey::Create(HKEY_LOCAL_MACHINE, std::string(Folder) + '\\' + name, KEY_QUERY_VALUE | KEY_SET_VALUE));
            for (const std::string& param : m_names)
                Require(m_keys.back().WriteDouble(param.c_str(), 0), "The registry could not be written");
        }
    }

    ~ParameterCopyFloor()
    {
        m_keys.clear();
        RegDeleteTreeA(HKEY_LOCAL_MACHINE, Folder);
    }

    ParameterCopyFloor(const ParameterCopyFloor&) = delete;
    ParameterCopyFloor& operator=(const ParameterCopyFloor&) = delete;

    /// Copies every parameter in a row, one key after the other, as a click does. Timed alone, the four calls cost more
    /// than a click pays for them, most likely for waking the registry's server, which the calls of a click share.
    Seconds Time() const
    {
        const Seconds all = ::Time([this] {
            for (const RegKey& key : m_keys)
                for (const std::string& name : m_names)
                    Copy(key, name.c_str());
        });
        return all / static_cast<double>(m_names.size());
    }

private:
    static constexpr const char* Folder = R"(SOFTWARE\Korva Audio\UltoAudio\Benchmark)";

    static void Copy(const RegKey& key, const char* name)
    {
        double value = 0;
        DWORD size = sizeof value;
        Require(RegQueryValueExA(key.Get(), name, nullptr, nullptr, reinterpret_cast<BYTE*>(&value), &size) ==
                    ERROR_SUCCESS,
                "The registry could not be read");
        value = value == 0 ? 1 : 0;
        Require(RegSetValueExA(key.Get(), name, 0, REG_BINARY, reinterpret_cast<const BYTE*>(&value), sizeof value) ==
                    ERROR_SUCCESS,
                "The registry could not be written");
    }

    std::vector<std::string> m_names;
    std::vector<RegKey> m_keys;
};

/// Clicks the buttons in turn, and answers the median time of a click, that of R and that of each further floor.
template <typename... Floors>
auto TimeClicks(const Machine& machine, Panel& panel, const CUltoAudioPresetSet& presets,
                std::span<const ModeButton> buttons, Floors&&... floors)
{
    size_t clicks = 0;
    const auto click = [&] {
        const ModeButton& button = buttons[clicks++ % buttons.size()];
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
    return MediansInTurn(
        Clicks, click, [&] { return machine.TimeRegistryRead(); }, floors...);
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
    const auto [time, floor] = TimeClicks(machine, panel, MakeDefaultPresetSet(), ModeButtons);
    PrintTime("a sound-mode click, to processor and panel both updated", time, RegistryReadFloor(floor), ClickTarget);
}

void MeasureFullPresetClick()
{
    const CUltoAudioPresetSet simulatorPresets = MakeDefaultPresetSet();
    const CUltoAudioPresetSet fullPresets = MakeFullPresetSet(simulatorPresets);
    const size_t fewer = simulatorPresets.Find(InstalledOutput, SOUND_MUSIC)->GetParamCount();
    const std::vector<uint32_t>& allIDs = fullPresets.Find(InstalledOutput, SOUND_MUSIC)->m_ParamIDs;
    const size_t all = allIDs.size();

    const ParameterCopyFloor copyFloor(allIDs);

    // Each on a machine of its own, since both are installed under the same names.
    const auto timeOn = [&](const CUltoAudioPresetSet& presets) {
        const Machine machine;
        machine.RegisterDefaultPresets(presets);
        Panel panel;
        return TimeClicks(machine, panel, presets, TwoModeButtons, [&] { return copyFloor.Time(); });
    };
    const auto [fewerTime, fewerFloor, fewerCopyFloor] = timeOn(simulatorPresets);
    const auto [allTime, allFloor, allCopyFloor] = timeOn(fullPresets);

    const auto printClick = [](const std::string& work, Seconds time, Seconds floor) {
        PrintRow({.work = work,
                  .measured = FormatTime(time),
                  .floor = FormatTime(floor) + ": " + RegistryReadFloor(floor).name,
                  .ratio = Format("%.0f R", time / floor)});
    };
    printClick(Format("a click between movies and music, on presets of %zu parameters", fewer), fewerTime, fewerFloor);
    printClick(Format("the same, on presets of all %zu parameters of the render processors", all), allTime, allFloor);

    // Each run against its own floor, so that whatever else the machine does between the two runs cancels out.
    const double added = static_cast<double>(all - fewer);
    const double perParameter = (allTime / allCopyFloor - fewerTime / fewerCopyFloor) / added;
    PrintRow(
        {.work = Format("of that, each of the %zu parameters more", all - fewer),
         .measured = FormatTime((allTime - fewerTime) / added),
         .floor = FormatTime(allCopyFloor) +
                  Format(": the stored value read and the new one written, on each of two keys of %zu values", all),
         .ratio = Format("%.2f x", perParameter),
         .target = Format("%.2f x", AddedParameterTarget),
         .met = perParameter <= AddedParameterTarget});
}
