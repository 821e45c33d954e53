// The whole product as its user meets it: the host program on the screen, under a real pointer and keyboard.

#include "catalog/KeyPaths.h"
#include "catalog/OutputModeMessages.h"
#include "catalog/ParamIds.h"
#include "channel/InterProcessComm.h"
#include "control/ControlSupport.h"
#include "simulator/audio/SimulatedAudioSystem.h"
#include "simulator/audio/SimulatedMachine.h"
#include "system/FreshMachine.h"
#include "system/RunningHost.h"

namespace
{

// The system's window class for dialogs, which message boxes share.
constexpr const char* MessageBoxClass = "#32770";

/// That of music on medium headphones.
std::string FirstPresetKeyPath()
{
    return GetUserPresetsKeyPath(EAPOType::RenderA, 0).value() + "\\Mode 3,1,0";
}

// Drives the host by its visible controls and checks each step in three places: the processor, the
// store and the screen. The helpers return only once a change has arrived, so that the next step
// starts from a settled state. A failed assertion in a helper ends that helper alone, and the test
// itself goes on.
class Panel : public testing::Test
{
protected:
    /// Clicks the control, and waits until the store and the screen show that preset.
    void Choose(std::string_view control, EOutputMode output, ESoundMode sound)
    {
        host->Click(control);
        ASSERT_TRUE(Eventually([&] {
            return ActiveAddress(client.get()) == std::pair<int32_t, int32_t>(output, sound);
        })) << control;
        // The address alone could change before the panel is redrawn, so the screen is compared as
        // well.
        ASSERT_TRUE(host->ShowsStoredSettings()) << control;
    }

    /// Types a number into the control, and waits until the processor has it.
    void Enter(std::string_view control, uint32_t id, int value)
    {
        // If the processor already had the value, the wait below would succeed without any input.
        ASSERT_NE(host->ProcessorValue(id), value);
        host->Click(control);
        std::string keys;
        // Keys are separated by blanks, so 17 is sent as "1 7 Return".
        for (const char digit : std::to_string(value))
            keys += {digit, ' '};
        PressKeys(keys + "Return");
        ASSERT_TRUE(ProcessorGets(id, value)) << control;

        // A click beside the controls takes the focus ring away.
        host->Click("MetersTitle");
        ASSERT_TRUE(host->ShowsStoredSettings()) << control;
    }

    bool ProcessorGets(uint32_t id, double value) const
    {
        // A parameter without a value compares unequal to every number, so a missing one is waited
        // for like a wrong one.
        return Eventually([&] { return host->ProcessorValue(id) == value; });
    }

    bool ProcessorGets(const std::map<uint32_t, double>& values) const
    {
        // The maps must agree in their ids too: a parameter that has a value in only one of them
        // makes them differ.
        return Eventually([&] { return host->ProcessorValues() == values; });
    }

    void AnswerSettingsQuestion(int button) const
    {
        host->Click("Settings");
        HWND box = nullptr;
        ASSERT_TRUE(Eventually([&] { return (box = host->FindVisibleWindow(MessageBoxClass)) != nullptr; }));

        // Once the screen shows the box, the pointer can reach it.
        const RECT place = PlaceOf(GetDlgItem(box, button));
        ASSERT_TRUE(Eventually([&] {
            const Picture picture = CaptureScreen(place);
            // `GetSysColor` leaves the top byte zero, while the pixels of the screen are opaque,
            // so the alpha is added before comparing.
            const uint32_t face = GetSysColor(COLOR_BTNFACE) | 0xFF000000;
            return std::ranges::count(picture.pixels.Pixels(), face) > 0;
        }));
        ClickAt(CentreOf(place));
        // Waiting for the box to go keeps the next click from landing on it.
        ASSERT_TRUE(Eventually([&] { return !IsWindow(box); }));
    }

    /// Drags from a point of the screen, and answers whether the window came along.
    bool DragsWindow(POINT from) const
    {
        constexpr POINT Distance{120, -70};
        // The target is worked out before the button goes down. As whole rectangles are compared
        // later, a window that changed its size on the way fails too.
        RECT expected = PlaceOf(host->Window());
        OffsetRect(&expected, Distance.x, Distance.y);

        // The plug-in looks at the button as it is now, not as it was when it was pressed.
        MovePointer(from);
        PressButton();
        GUITHREADINFO thread{};
        // `GetGUIThreadInfo` fails unless the size is filled in.
        thread.cbSize = sizeof thread;
        // The capture shows that the window has taken up the press. Only then may the pointer move
        // on.
        const bool grabbed = Eventually([&] {
            GetGUIThreadInfo(GetWindowThreadProcessId(host->Window(), nullptr), &thread);
            return thread.hwndCapture == host->Window();
        });
        MovePointer({from.x + Distance.x, from.y + Distance.y});
        // Without the capture there is no point in waiting for the move.
        const bool moved = grabbed && Eventually([&] {
                               const RECT place = PlaceOf(host->Window());
                               return EqualRect(&place, &expected);
                           });
        // Released on failure as well, or the button would stay down for whatever comes next.
        ReleaseButton();
        return moved;
    }

    // The order of these members matters. The registry is erased before the audio system and the
    // host start, and since members are destroyed in reverse, it is erased again only after the
    // client, the host and the audio system are gone.
    FreshMachine machine;
    SimulatedAudioSystem audio;
    // Optional, so that a test can replace the host by a new one and leave the registry as it is.
    std::optional<RunningHost> host{std::in_place};
    /// Another client of the same processor.
    KorvaFXHandle client{KorvaFX_Initialize("APORenderGFX")};
};

TEST_F(Panel, OpensOnHeadphonesWithMovingMeters)
{
    EXPECT_TRUE(host->Offers("OutputHeadphones"));
    EXPECT_TRUE(host->Offers("SizeLarge"));
    EXPECT_FALSE(host->Offers("DisableLayer"));

    // Each meter is watched twice, so that a single change after the start does not pass for
    // movement.
    for (const char* meter : {"MeterLeft", "MeterRight", "MeterLeft", "MeterRight"})
    {
        const Picture before = host->PictureOf(meter);
        EXPECT_TRUE(Eventually([&] { return host->PictureOf(meter) != before; })) << meter;
    }
}

TEST_F(Panel, DraggingABandMovesTheCurveAndReachesTheProcessorAndTheRegistry)
{
    const double before = host->ProcessorValue(UAAP_PEQ2_BAND1_GAIN).value();
    const RECT curve = host->PlaceOf("Curve");
    const POINT marker = CentreOf(host->PlaceOf("Band1Marker"));
    // A strip of 10 pixels to the right of the marker, over the whole height of the graph. It
    // shows whether the curve itself follows, and not just the marker.
    const RECT besideMarker{marker.x + 20, curve.top, marker.x + 30, curve.bottom};
    const Picture oldCurve = CaptureScreen(besideMarker);

    // The graph spans 36 dB. All of it follows while the button is still down.
    const LONG distance = (curve.bottom - curve.top) / 4;
    MovePointer(marker);
    PressButton();
    MovePointer({marker.x, marker.y - distance / 2});
    MovePointer({marker.x, marker.y - distance});
    EXPECT_TRUE(Eventually([&] { return std::abs(*host->ProcessorValue(UAAP_PEQ2_BAND1_GAIN) - before - 9) < 0.3; }));
    EXPECT_TRUE(Eventually([&] { return CaptureScreen(besideMarker) != oldCurve; }));
    ReleaseButton();

    EXPECT_TRUE(host->ShowsStoredSettings());
    EXPECT_NEAR(CentreOf(host->PlaceOf("Band1Marker")).y, marker.y - distance, 1);
    // The value has to be in the general key and also in that of the active preset.
    for (const std::string& key : {std::string(MainGeneralKeyPath), FirstPresetKeyPath()})
        EXPECT_EQ(RegKey::Open(HKEY_LOCAL_MACHINE, key, KEY_READ).ReadDouble("Param47"), host->ProcessorValue(47))
            << key;
}

TEST_F(Panel, EveryPresetIsAsItWasLeftAfterSwitchingAndAfterARestart)
{
    Enter("BassIntensity", UAAP_ULTO_BASS_EFFECT, 17);
    // These two are the reference for the music preset: it is compared with them after each
    // return, the last time after the restart.
    const auto music = host->ProcessorValues();
    const Picture musicShown = host->Screenshot();

    Choose("ModeMovies", OUTPUT_HEADPHONES_MEDIUM, SOUND_MOVIES);
    Enter("TrebleIntensity", UAAP_ULTO_HF_EFFECT, 93);
    const auto movies = host->ProcessorValues();
    // The movies preset must have kept its own bass instead of taking over the 17 just entered for
    // music.
    EXPECT_NE(movies.at(UAAP_ULTO_BASS_EFFECT), 17);

    Choose("ModeMusic", OUTPUT_HEADPHONES_MEDIUM, SOUND_MUSIC);
    EXPECT_EQ(host->ProcessorValues(), music);
    EXPECT_EQ(host->Screenshot(), musicShown);

    Choose("SizeLarge", OUTPUT_HEADPHONES_LARGE, SOUND_MUSIC);
    // Another headphone size brings its own bass frequency, which tells this preset from the
    // medium one.
    EXPECT_TRUE(ProcessorGets(UAAP_ULTO_BASS_FREQUENCY, 60));
    Enter("Band3Gain", UAAP_PEQ2_BAND3_GAIN, 11);
    const auto large = host->ProcessorValues();
    const Picture largeShown = host->Screenshot();

    host->Click("Close");
    ASSERT_EQ(host->WaitForExit(), EXIT_SUCCESS);
    // The old host has exited, and the registry was not erased in between, so the new process has
    // to find the last chosen preset there.
    host.emplace();
    EXPECT_EQ(host->ProcessorValues(), large);
    EXPECT_EQ(host->Screenshot(), largeShown);

    Choose("SizeMedium", OUTPUT_HEADPHONES_MEDIUM, SOUND_MUSIC);
    EXPECT_TRUE(ProcessorGets(music));
    EXPECT_EQ(host->Screenshot(), musicShown);
    Choose("ModeMovies", OUTPUT_HEADPHONES_MEDIUM, SOUND_MOVIES);
    EXPECT_TRUE(ProcessorGets(movies));
}

TEST_F(Panel, MasterOffAndOnRestoresTheSameState)
{
    Enter("BassIntensity", UAAP_ULTO_BASS_EFFECT, 17);
    // One effect is switched off first, so that a master switch that simply turned everything on
    // again would be noticed.
    host->Click("LevellerActive");
    ASSERT_TRUE(ProcessorGets(UAAP_LEVELER_ACTIVE, 0));
    ASSERT_TRUE(host->ShowsStoredSettings());
    const auto values = host->ProcessorValues();
    const Picture shown = host->Screenshot();

    host->Click("Master");
    EXPECT_TRUE(ProcessorGets(UAAP_BYPASS_ALL, 1));
    EXPECT_TRUE(host->ShowsStoredSettings());
    // The panel must look different while it is off. Otherwise the comparison at the end would
    // prove little.
    EXPECT_NE(host->Screenshot(), shown);

    host->Click("Master");
    EXPECT_TRUE(ProcessorGets(UAAP_BYPASS_ALL, 0));
    EXPECT_TRUE(host->ShowsStoredSettings());
    EXPECT_EQ(host->ProcessorValues(), values);
    EXPECT_EQ(host->Screenshot(), shown);
}

TEST_F(Panel, ResetRestoresThisModeAndSettingsAsksBeforeItRestoresAll)
{
    const auto defaults = host->ProcessorValues();
    const Picture defaultsShown = host->Screenshot();
    // Reads a preset that need not be the active one, so the movies can be checked while the panel
    // shows music.
    const auto moviesTreble = [&] {
        return PresetValue(client.get(), UAAP_ULTO_HF_EFFECT, OUTPUT_HEADPHONES_MEDIUM, SOUND_MOVIES);
    };
    const std::optional<double> defaultMoviesTreble = moviesTreble();

    Choose("ModeMovies", OUTPUT_HEADPHONES_MEDIUM, SOUND_MOVIES);
    Enter("TrebleIntensity", UAAP_ULTO_HF_EFFECT, 93);
    Choose("ModeMusic", OUTPUT_HEADPHONES_MEDIUM, SOUND_MUSIC);
    // Now both presets differ from their defaults: movies in the treble, music in a band and in
    // the volume switch.
    Enter("Band8Gain", UAAP_PEQ2_BAND8_GAIN, 11);
    host->Click("VolumeActive");
    ASSERT_TRUE(ProcessorGets(UAAP_IVOLUME_ACTIVE, 0));

    host->Click("Reset");
    EXPECT_TRUE(ProcessorGets(defaults));
    EXPECT_TRUE(host->ShowsStoredSettings());
    EXPECT_EQ(host->Screenshot(), defaultsShown);
    // The reset applies to the active mode only, so the 93 entered for movies is still there.
    EXPECT_EQ(moviesTreble(), 93);

    // Something must have been changed for the answer No to have anything to keep.
    Enter("BassIntensity", UAAP_ULTO_BASS_EFFECT, 17);
    AnswerSettingsQuestion(IDNO);
    EXPECT_TRUE(host->ShowsStoredSettings());
    EXPECT_EQ(host->ProcessorValue(UAAP_ULTO_BASS_EFFECT), 17);
    EXPECT_EQ(moviesTreble(), 93);

    AnswerSettingsQuestion(IDYES);
    EXPECT_TRUE(ProcessorGets(defaults));
    EXPECT_TRUE(host->ShowsStoredSettings());
    EXPECT_EQ(host->Screenshot(), defaultsShown);
    // Yes reaches the inactive presets too, which is what sets it apart from the reset above.
    EXPECT_EQ(moviesTreble(), defaultMoviesTreble);
}

TEST_F(Panel, ClosesWhileItAsksWithoutTakingThatForAYes)
{
    Enter("BassIntensity", UAAP_ULTO_BASS_EFFECT, 17);
    host->Click("Settings");
    ASSERT_TRUE(Eventually([&] { return host->FindVisibleWindow(MessageBoxClass) != nullptr; }));

    // Posted, because a sent message would hold the test up until the host had dealt with it.
    PostMessageA(host->Window(), WM_CLOSE, 0, 0);
    EXPECT_EQ(host->WaitForExit(), EXIT_SUCCESS);
    // The host is gone, so the other client is asked. `MODE_ACTIVE` stands for the current output
    // and sound, and their bass must not have gone back to its default.
    EXPECT_EQ(PresetValue(client.get(), UAAP_ULTO_BASS_EFFECT, MODE_ACTIVE, MODE_ACTIVE), 17);
}

TEST_F(Panel, ShowsWhatOthersChange)
{
    const KORVAFX other = client.get();
    // Through the OEM's application, which may still have the broadcasts of panels that have opened to work off.
    const auto unplugHeadphones = [&] {
        // The outcome of the wait is not used here; a change that never came shows up in the
        // comparison of the pictures.
        PostMessageA(HWND_BROADCAST, RegisterWindowMessageA(OutputModeMessageName), OUTPUT_INTERNAL_SPEAKERS, 0);
        Eventually([&] { return ActiveAddress(other).first == OUTPUT_INTERNAL_SPEAKERS; });
    };
    const auto changeAsExternalModule = [] {
        // The value goes straight into the registry, past the control functions. It must be
        // written before the event is set, or the panel could read the old one.
        RegKey::Open(HKEY_LOCAL_MACHINE, FirstPresetKeyPath(), KEY_WRITE).WriteDouble("Param7", 99);
        SetEvent(CInterProcessComm::CreateGlobalEvent("ParameterChangeNotification11").get());
    };
    // The changes build on one another, and their order counts. The external module writes to the
    // key of the first preset, so its turn must come while that preset is active, before the sound
    // mode and the output change.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"BassIntensity",
         [&] { KorvaFX_Preset_SetParameter(other, UAAP_ULTO_BASS_EFFECT, 5, MODE_ACTIVE, MODE_ACTIVE); }},
        {"Curve", [&] { KorvaFX_Preset_SetParameter(other, UAAP_PEQ2_BAND7_GAIN, -12, MODE_ACTIVE, MODE_ACTIVE); }},
        {"TrebleIntensity", changeAsExternalModule},
        {"ModeSpeech", [&] { KorvaFX_Preset_SetActive(other, MODE_ACTIVE, SOUND_SPEECH); }},
        {"OutputInternalSpeakers", unplugHeadphones},
        {"SystemVolume", [] { SimulatedSpeakers().SetVolume(0.3f); }},
        {"Balance", [] { SimulatedSpeakers().SetChannelVolume(0, 0.1f); }},
    };
    for (const auto& [control, change] : changes)
    {
        const Picture before = host->PictureOf(control);
        change();
        // Agreement with the store is not enough, as it would also hold if nothing had happened.
        // The control in question must look different too.
        ASSERT_TRUE(host->ShowsStoredSettings()) << control;
        EXPECT_NE(host->PictureOf(control), before) << control;
    }
}

TEST_F(Panel, StatusOverlayComesAndGoesWithItsCause)
{
    const Picture working = host->Screenshot();
    const SimulatedEndpoint speakers = SimulatedSpeakers();
    // Each function brings its cause about when given true and takes it away when given false.
    const std::function<void(bool)> causes[] = {
        [&](bool present) { speakers.SetFormat(present ? 6 : 2, 48000); },
        [&](bool present) { speakers.SetEnhancements(!present); },
    };
    for (const auto& setCause : causes)
    {
        setCause(true);
        ASSERT_TRUE(host->ShowsStoredSettings());
        // `Offers` asks the fresh panel that `ShowsStoredSettings` has just built, so it has to
        // come after that call.
        EXPECT_TRUE(host->Offers("DisableLayer") && host->Offers("DisableText"));
        EXPECT_NE(host->Screenshot(), working);

        setCause(false);
        ASSERT_TRUE(host->ShowsStoredSettings());
        EXPECT_EQ(host->Screenshot(), working);
    }
}

TEST_F(Panel, CaptionDragsAndTheButtonsMinimiseAndClose)
{
    EXPECT_TRUE(DragsWindow(CentreOf(host->PlaceOf("Brand"))));
    EXPECT_TRUE(host->ShowsStoredSettings());

    host->Click("Minimise");
    ASSERT_TRUE(Eventually([&] { return IsIconic(host->Window()); }));
    // Changed while the window is minimised, so the restored panel has to catch up with a preset
    // it never showed.
    KorvaFX_Preset_SetActive(client.get(), MODE_ACTIVE, SOUND_GAMING);
    // A window manager activates a window before it restores it.
    for (const HWND window : {GetDesktopWindow(), host->Window()})
    {
        SetForegroundWindow(window);
        // The call returns only when the host's thread has answered, so the test does not run
        // ahead to the next step.
        SendMessageA(host->Window(), WM_NULL, 0, 0);
    }
    SendMessageA(host->Window(), WM_SYSCOMMAND, SC_RESTORE, 0);
    EXPECT_TRUE(host->ShowsStoredSettings());
    // Shows that the restored panel takes input as well, and does not merely look right.
    Enter("BassIntensity", UAAP_ULTO_BASS_EFFECT, 17);

    EXPECT_TRUE(KorvaFX_IsConnectionActive(client.get()));
    host->Click("Close");
    EXPECT_EQ(host->WaitForExit(), EXIT_SUCCESS);
    // The same client was connected a moment ago, so it is the end of the host that broke the
    // connection.
    EXPECT_FALSE(KorvaFX_IsConnectionActive(client.get()));
}

TEST_F(Panel, WorksByTheKeyboardAndTheWheel)
{
    // Without a window manager, the keys go to the window under the pointer.
    MovePointer(CentreOf(host->PlaceOf("Brand")));
    // Four steps forward and one back end on the third control, so this tests both directions. The
    // blank then presses that control.
    PressKeys("Tab Tab Tab Tab shift+Tab space");
    EXPECT_TRUE(ProcessorGets(UAAP_ULTO_BASS_EFFECT, 72)) << "That of the movies";

    MovePointer(CentreOf(host->PlaceOf("BassIntensity")));
    TurnWheelUp();
    // Any rise will do: the size of one notch is not fixed here.
    EXPECT_TRUE(Eventually([&] { return host->ProcessorValue(UAAP_ULTO_BASS_EFFECT) > 72; }));

    PressKeys("alt+F4");
    EXPECT_EQ(host->WaitForExit(), EXIT_SUCCESS);
}

TEST_F(Panel, ChangesBetweenTheAdvancedAndTheBasicPanel)
{
    const auto changesTo = [&](std::string_view subType) {
        const RECT before = PlaceOf(host->Window());
        host->Click("Collapse");
        // The two panels differ in height, so the lower edge tells when the change is done.
        // Comparing sooner could catch the old panel.
        Eventually([&] { return PlaceOf(host->Window()).bottom != before.bottom; });
        return host->ShowsStoredSettings(subType);
    };

    ASSERT_TRUE(changesTo("YA16"));
    // A choice made on one panel must work there and leave the other one in agreement with the
    // store after the change back.
    Choose("ModeGaming", OUTPUT_HEADPHONES_MEDIUM, SOUND_GAMING);
    EXPECT_TRUE(DragsWindow(CentreOf(host->PlaceOf("Brand"))));

    ASSERT_TRUE(changesTo("YA15"));
    Enter("BassIntensity", UAAP_ULTO_BASS_EFFECT, 17);
}

} // namespace
