#include "plugin/core/PluginTest.h"

#include "catalog/Options.h"
#include "control/ControlSupport.h"
#include "framework/controls/Popup.h"
#include "simulator/installer/DefaultPresetSet.h"

using namespace testing;

namespace
{

using Status = PluginTest;
using Labels = PluginTest;

/// Empty while the panel shows no overlay.
std::wstring StatusText(const Plugin& plugin)
{
    const bool shown = plugin.IsEnabled(PARAM_NON_ACTIVE_LAYER);
    EXPECT_EQ(plugin.IsEnabled(PARAM_LABEL_NOT_ACTIVE), shown);
    EXPECT_EQ(plugin.IsEnabled(PARAM_BAND_1_GAIN), !shown);
    EXPECT_TRUE(plugin.IsEnabled(PARAM_CLOSE));
    return shown ? plugin.Label(PARAM_LABEL_NOT_ACTIVE) : L"";
}

std::vector<uint32_t> EnabledOutputParams(const Plugin& plugin)
{
    std::vector<uint32_t> params = {128, 129, 130, 131, 132, 133, 137};
    std::erase_if(params, [&](uint32_t param) { return !plugin.IsEnabled(param); });
    return params;
}

/// The texts of all of this thread's tooltips.
std::vector<std::wstring> TooltipTexts()
{
    std::vector<std::wstring> texts;
    for (const HWND tooltip : WindowsOfClass("tooltips_class32"))
        std::ranges::copy(ToolTexts(tooltip), std::back_inserter(texts));
    return texts;
}

} // namespace

TEST_F(Status, TellsWhyTheEndpointIsNotSupported)
{
    struct Case
    {
        const char* subType;
        uint32_t options;
        uint16_t channels;
        uint32_t sampleRate;
        bool enhancements;
        const wchar_t* text;
    };
    const Case cases[] = {
        {Advanced, 0, 2, 192000, true, L""},
        {Advanced, 0, 6, 48000, true,
         L"UltoAudio supports stereo output only\r\nThe system is currently configured to 6 channels"},
        {Advanced, OPTION_RESTRICT_RATE, 2, 176400, true,
         L"UltoAudio supports sample rates from 32kHz to 96kHz and stereo output only\r\n"
         L"The system is currently configured to 176.4kHz and 2 channels"},
        {Advanced, 0, 6, 48000, false, L"Audio enhancement for this device is disabled"},
        {Lite, 0, 2, 48000, false, L"Audio enhancement for this device is disabled.\r\n "},
    };
    for (const Case& each : cases)
    {
        SetOptions(each.options);
        SimulatedSpeakers().SetFormat(each.channels, each.sampleRate);
        SimulatedSpeakers().SetEnhancements(each.enhancements);
        EXPECT_EQ(StatusText(*Open(each.subType)), each.text);
    }
}

TEST_F(Status, ADisabledOrMissingPresetIsNotSupported)
{
    CUltoAudioPresetSet set = MakeDefaultPresetSet();
    set.Find(OUTPUT_HEADPHONES_MEDIUM, SOUND_SPEECH)->m_strName = "disabled";
    ASSERT_TRUE(Register(client.get(), set));
    const auto plugin = Open();
    plugin->Set(PARAM_ULTOAUDIO_ACTIVE, 1);

    for (const int32_t sound : {int32_t{SOUND_SPEECH}, MODE_NONE})
    {
        KorvaFX_Preset_SetActive(client.get(), MODE_ACTIVE, sound);
        plugin->Notify(PARAM_PRESET_CHANGE_NOTIFICATION);
        EXPECT_EQ(StatusText(*plugin), L"UltoAudio processes internal speakers output only\r\n");
        EXPECT_EQ(plugin->Param(PARAM_LABEL_SPEAKERS).GetLabel(), "");
        EXPECT_EQ(plugin->Value(PARAM_ULTOAUDIO_ACTIVE), 0);
        EXPECT_EQ(plugin->Value(PARAM_SYSTEM_VOLUME), 100);
    }

    KorvaFX_Preset_SetActive(client.get(), MODE_ACTIVE, SOUND_MUSIC);
    plugin->Notify(PARAM_PRESET_CHANGE_NOTIFICATION);
    EXPECT_EQ(StatusText(*plugin), L"");
    EXPECT_EQ(plugin->Value(PARAM_ULTOAUDIO_ACTIVE), 1);
}

TEST_F(Status, TheTimerFollowsTheEndpointUntilItIsGoneAndBack)
{
    const auto plugin = Open();
    plugin->Tick();
    EXPECT_FALSE(plugin->Param(PARAM_NON_ACTIVE_LAYER).IsChanged());

    SimulatedSpeakers().SetEnhancements(false);
    plugin->Tick();
    EXPECT_THAT(StatusText(*plugin), EndsWith(L"disabled"));

    SimulatedSpeakers().Remove();
    plugin->Tick();
    EXPECT_THAT(StatusText(*plugin), EndsWith(L"0 channels"));

    InstallSimulatedMachine();
    plugin->Tick();
    EXPECT_EQ(StatusText(*plugin), L"");
}

TEST_F(Status, TheTimerRestsWhileTheWindowIsHidden)
{
    const auto plugin = Open();
    const HWND frame = plugin->windows.frame.Handle();
    const auto timerId = reinterpret_cast<UINT_PTR>(plugin->instance.algorithm);
    ShowWindow(frame, SW_HIDE);
    plugin->Tick();
    SimulatedSpeakers().SetFormat(6, 48000);
    plugin->Idle();
    EXPECT_FALSE(KillTimer(frame, timerId));
    EXPECT_EQ(StatusText(*plugin), L"");

    ShowWindow(frame, SW_SHOWNOACTIVATE);
    plugin->Idle();
    EXPECT_THAT(StatusText(*plugin), EndsWith(L"6 channels"));
    SimulatedSpeakers().SetFormat(2, 48000);
    plugin->Tick();
    EXPECT_EQ(StatusText(*plugin), L"");

    CALL(*plugin, KP_DeleteInstance);
    EXPECT_FALSE(KillTimer(frame, timerId));
}

TEST_F(Status, AMetersPanelShowsItInATooltip)
{
    constexpr const wchar_t* Text = L"ULTOAudio supports stereo output only.";
    SimulatedSpeakers().SetFormat(6, 48000);
    const auto plugin = Open(MetersPanel);
    EXPECT_THAT(TooltipTexts(), Contains(Text));
    EXPECT_EQ(plugin->Label(PARAM_LABEL_NOT_ACTIVE), L"");

    SimulatedSpeakers().SetFormat(2, 48000);
    plugin->Tick();
    EXPECT_THAT(TooltipTexts(), Not(Contains(Text)));
}

TEST_F(Status, TheOutputDecidesWhichOfItsControlsApply)
{
    const auto plugin = Open();
    const KCStaticText& label = *plugin->instance.gui->FindControl("Small")->GetParamDataVec()[0].GetLabelWin();
    const std::tuple<int32_t, std::vector<uint32_t>, int> cases[] = {
        {OUTPUT_INTERNAL_SPEAKERS, {133, 137}, 128},
        {OUTPUT_HEADPHONES_MEDIUM, {128, 129, 130, 131}, 255},
        {OUTPUT_EXTERNAL_SPEAKERS_LARGE, {128, 129, 130, 132}, 255},
    };
    for (const auto& [output, enabled, brightness] : cases)
    {
        KorvaFX_Preset_SetActive(client.get(), output, MODE_ACTIVE);
        plugin->Notify(PARAM_PRESET_CHANGE_NOTIFICATION);
        EXPECT_EQ(EnabledOutputParams(*plugin), enabled);
        EXPECT_EQ(label.GetTextColor().red, brightness);
        EXPECT_TRUE(plugin->IsEnabled(PARAM_PRESET_NEXT));
    }
}

TEST_F(Status, ALauncherShowsItsProductAndConnectsToNothing)
{
    SimulatedSpeakers().SetFormat(6, 48000);
    processor.TakePackets();
    const auto plugin = Open(Launcher);
    EXPECT_EQ(plugin->Param(PARAM_LABEL_LAUNCHER_TEXT).GetLabel(),
              "Korva UltoAudio delivers studio quality\nsound for an enhanced listening experience.");
    EXPECT_TRUE(plugin->IsEnabled(PARAM_LOGO_ULTO_AUDIO));
    EXPECT_FALSE(plugin->IsEnabled(PARAM_LOGO_ULTO_AUDIO_LE) || plugin->IsEnabled(PARAM_LOGO_ULTO_VOLUME_SD));

    plugin->Tick();
    plugin->Set(PARAM_BAND_1_GAIN, 9);
    EXPECT_TRUE(plugin->IsEnabled(PARAM_LAUNCH_ULTOAUDIO_ORVIK_STANDALONE));
    EXPECT_THAT(processor.TakePackets(), IsEmpty());
}

TEST_F(Labels, ComeFromTheStringTableInTheVariantsStyle)
{
    const auto plugin = Open();
    EXPECT_EQ(plugin->Label(PARAM_SOUND_MODE_SPEECH), L"Speech\nMode");
    EXPECT_EQ(plugin->Label(PARAM_MASTERBP), L"OFF");
    EXPECT_EQ(plugin->Label(PARAM_STEREO_SPAN), L"SPAN");
    EXPECT_EQ(Open(Basic)->Label(PARAM_SOUND_MODE_SPEECH), L"SPEECH");

    std::string text;
    auto& span = static_cast<CPopup_X&>(*plugin->instance.gui->FindControl("Span"));
    EXPECT_THAT(span.getMenuData()->GetRootMenu().getSubMenuItemVec(), SizeIs(3));
    span.TranslateController(2, text);
    EXPECT_EQ(text, "WIDE");

    // Under Wine only: on Windows the full edition's choice of English would win.
    SetThreadLocale(MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN));
    EXPECT_EQ(Open()->Label(PARAM_OUTPUT_MODE_SIZE_SMALL), L"KLEIN");
}

TEST_F(Labels, OnlyACymelEditionTakesTheUsersLanguage)
{
    RegKey::Create(HKEY_CURRENT_USER, R"(Software\Korva Audio\UltoAudioOnI\General)", KEY_WRITE)
        .WriteDword("LangID", MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN));
    EXPECT_EQ(Open()->Label(PARAM_RESET), L"Reset");
    EXPECT_EQ(Open("YD02")->Label(PARAM_RESET), L"Zurücksetzen");
}

TEST_F(Labels, AnOptionShowsThePresetsNamesOnTheSecondOfEachPair)
{
    const auto isShown = [](const Plugin& plugin, const char* name) {
        return !plugin.instance.gui->FindControl(name)->IsDisabled();
    };
    const auto plain = Open(Compact);
    EXPECT_TRUE(isShown(*plain, "Music") && !isShown(*plain, "Named music"));

    CUltoAudioPresetSet set = MakeDefaultPresetSet();
    set.Find(OUTPUT_INTERNAL_SPEAKERS, SOUND_MUSIC)->m_strName = "muSic";
    set.Find(OUTPUT_INTERNAL_SPEAKERS, SOUND_SPEECH)->m_strName = "Talk";
    ASSERT_TRUE(Register(client.get(), set));
    SetOptions(OPTION_PRESET_NAMES);
    const auto named = Open(Compact);
    EXPECT_TRUE(!isShown(*named, "Music") && isShown(*named, "Named music"));
    EXPECT_EQ(named->Label(PARAM_SOUND_MODE_MUSIC), L"muSic");
    EXPECT_EQ(named->Label(PARAM_SOUND_MODE_SPEECH), L"<None>");
}

TEST_F(Labels, TheGameSeriesHasItsOwnModesAndGreysOutItsEffects)
{
    SetGuiType(ECodecVendorId::Gemmit, 4);
    ASSERT_TRUE(Register(client.get(), MakeDefaultPresetSet(SoundModeNames::GameSeries)));
    const auto plugin = Open("YA07");
    EXPECT_EQ(plugin->Label(PARAM_SOUND_MODE_SPEECH), L"ACTION");
    EXPECT_THAT(TooltipTexts(), Contains(L"Designed for action, adventure and racing games"));
    plugin->Press(PARAM_SOUND_MODE_SPEECH);
    EXPECT_EQ(Active().sound, SOUND_SPEECH);

    const auto expectEffects = [&](bool enabled) {
        for (const uint32_t param : {85, 84, 135, 91, 123, 23, 43, 96, 116, 128, 130})
            EXPECT_EQ(plugin->IsEnabled(param), enabled) << param;
    };
    expectEffects(true);
    plugin->Press(PARAM_MASTERBP);
    expectEffects(false);

    KorvaFX_Preset_SetType(client.get(), MODE_ACTIVE, MODE_ACTIVE, 0x8);
    plugin->Notify(PARAM_PRESET_CHANGE_NOTIFICATION);
    expectEffects(true);
}
