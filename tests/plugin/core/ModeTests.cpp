#include "plugin/core/PluginTest.h"

#include "base/ComObject.h"
#include "base/RegistryHelpers.h"
#include "base/TextConversion.h"
#include "catalog/KeyPaths.h"
#include "catalog/ParamIds.h"
#include "control/ControlSupport.h"
#include "plugin/core/OutputModeAnnouncer.h"
#include "simulator/installer/DefaultPresetSet.h"
#include "support/DebugOutputCapture.h"

using namespace testing;

namespace
{

constexpr PresetAddress Music{OUTPUT_HEADPHONES_MEDIUM, SOUND_MUSIC};
constexpr PresetAddress Speech{OUTPUT_HEADPHONES_MEDIUM, SOUND_SPEECH};

/// Stands in for the codec vendor's audio service, and for its class object.
class VendorService : public ComObject<IVendorAudioApi, IClassFactory>
{
public:
    VendorService()
    {
        CLSID id;
        CLSIDFromString(L"{F2464A7E-5B09-4199-826F-7D6A16AF2E59}", &id);
        CoRegisterClassObject(id, static_cast<IClassFactory*>(this), CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE,
                              &m_registration);
    }

    ~VendorService() override
    {
        CoRevokeClassObject(m_registration);
        AddRef();
        EXPECT_EQ(Release(), 0u);
    }

    STDMETHODIMP CreateInstance(IUnknown*, REFIID iid, void** object) override { return QueryInterface(iid, object); }
    STDMETHODIMP LockServer(BOOL) override { return S_OK; }
    STDMETHODIMP Reserved1() override { return E_NOTIMPL; }
    STDMETHODIMP Reserved2() override { return E_NOTIMPL; }
    STDMETHODIMP Reserved3() override { return E_NOTIMPL; }
    STDMETHODIMP Reserved4() override { return E_NOTIMPL; }

    STDMETHODIMP SetSpeakerSize(const wchar_t* endpointId, OutputKind kind, uint32_t size) override
    {
        EXPECT_EQ(ToNarrow(endpointId), SimulatedSpeakers().Id());
        calls.push_back(Format("kind %u, size %u", kind, size));
        return S_OK;
    }

    std::vector<std::string> calls;

private:
    DWORD m_registration = 0;
};

/// The outputs that have been broadcast to the window under that name.
std::vector<WPARAM> TakeBroadcasts(const RecordingWindow& window, const char* name = "UAExternalOutputMode")
{
    const UINT id = RegisterWindowMessageA(name);
    std::vector<WPARAM> outputs;
    for (MSG message; PeekMessageA(&message, window.Handle(), id, id, PM_REMOVE);)
        outputs.push_back(message.wParam);
    return outputs;
}

std::vector<uint32_t> SoundModes(const Plugin& plugin)
{
    return plugin.SwitchedOn(PARAM_SOUND_MODE_MUSIC, PARAM_SOUND_MODE_RECORDING);
}

std::vector<uint32_t> Sizes(const Plugin& plugin)
{
    return plugin.SwitchedOn(PARAM_OUTPUT_MODE_SIZE_SMALL, PARAM_OUTPUT_MODE_SIZE_LARGE);
}

class Modes : public PluginTest
{
protected:
    void RegisterWithout(const std::function<bool(const CUltoAudioPreset&)>& unwanted)
    {
        CUltoAudioPresetSet set = MakeDefaultPresetSet();
        std::erase_if(set.m_Presets, [&](const auto& preset) { return unwanted(*preset); });
        ASSERT_TRUE(Register(client.get(), set));
    }

    void Activate(PresetAddress address) { KorvaFX_Preset_SetActive(client.get(), address.output, address.sound); }
};

} // namespace

TEST_F(Modes, ASoundModeSwitchesBothProcessorsAndThePanel)
{
    const auto plugin = Open();
    EXPECT_THAT(SoundModes(*plugin), ElementsAre(PARAM_SOUND_MODE_MUSIC));
    plugin->Set(PARAM_ULTO_BASS_INTENSITY, 33);
    ASSERT_TRUE(processor.WaitForValue(UAAP_ULTO_BASS_EFFECT, 33));
    processor.TakePackets();

    plugin->Press(PARAM_SOUND_MODE_SPEECH);
    EXPECT_EQ(Active(), Speech);
    EXPECT_EQ(ActiveOfSecond(), Speech);
    EXPECT_THAT(TakeTraffic(processor), ElementsAre("features", "smoothing 0", StartsWith("array"), "smoothing 1"));
    EXPECT_THAT(SoundModes(*plugin), ElementsAre(PARAM_SOUND_MODE_SPEECH));
    EXPECT_EQ(plugin->Value(PARAM_ULTO_BASS_INTENSITY), 12);
    EXPECT_EQ(plugin->Param(PARAM_LABEL_SPEAKERS).GetLabel(), "Speech");

    plugin->Press(PARAM_SOUND_MODE_SPEECH);
    EXPECT_THAT(processor.TakePackets(), IsEmpty());
    plugin->Press(PARAM_SOUND_MODE_MUSIC);
    EXPECT_EQ(plugin->Value(PARAM_ULTO_BASS_INTENSITY), 33);
}

TEST_F(Modes, AButtonWithoutAPresetKeepsTheSoundMode)
{
    RegisterWithout([](const CUltoAudioPreset& preset) { return preset.GetSoundMode() == SOUND_RECORDING; });
    const auto plugin = Open();
    plugin->Press(PARAM_SOUND_MODE_RECORDING);
    EXPECT_EQ(Active(), Music);
    EXPECT_THAT(SoundModes(*plugin), ElementsAre(PARAM_SOUND_MODE_MUSIC));
}

TEST_F(Modes, TheMasterSwitchBypassesEveryPresetAndFreezesThePanel)
{
    constexpr PresetAddress Other{OUTPUT_EXTERNAL_SPEAKERS_LARGE, SOUND_RECORDING};
    const auto plugin = Open();
    const double bass = plugin->Value(PARAM_ULTO_BASS_INTENSITY);

    plugin->Set(PARAM_MASTERBP, 1);
    EXPECT_THAT((std::array{Type(Music), Type(Other)}), Each(1u));
    EXPECT_TRUE(processor.WaitForValue(UAAP_BYPASS_ALL, 1));
    EXPECT_EQ(Stored(UAAP_BYPASS_ALL), 0);
    EXPECT_THAT(SoundModes(*plugin), IsEmpty());

    plugin->Set(PARAM_ULTO_BASS_INTENSITY, 33);
    plugin->Set(PARAM_LEVELLER_ACTIVE, 0);
    plugin->Press(PARAM_RESET);
    EXPECT_EQ(Stored(UAAP_ULTO_BASS_EFFECT), bass);
    EXPECT_EQ(Type(Music), 1u);
    EXPECT_EQ(Open()->Value(PARAM_MASTERBP), 1);

    plugin->Set(PARAM_MASTERBP, 0);
    EXPECT_THAT((std::array{Type(Music), Type(Other)}), ElementsAre(0x8u, 0x6u));
    EXPECT_TRUE(processor.WaitForValue(UAAP_BYPASS_ALL, 0));
    EXPECT_EQ(plugin->Value(PARAM_ULTO_BASS_INTENSITY), bass);
    EXPECT_THAT(SoundModes(*plugin), ElementsAre(PARAM_SOUND_MODE_MUSIC));

    ShowWindow(plugin->windows.frame.Handle(), SW_HIDE);
    plugin->Set(PARAM_MASTERBP, 1);
    EXPECT_EQ(Type(Music), 0x8u);
}

TEST_F(Modes, AnOffButtonIsUndoneByChoosingASoundMode)
{
    const auto plugin = Open(Basic);
    plugin->Set(PARAM_MASTERBP, 0);
    EXPECT_EQ(Type(Music), 1u);
    EXPECT_EQ(plugin->Value(PARAM_MASTERBP), 1);

    plugin->Press(PARAM_SOUND_MODE_MUSIC);
    EXPECT_THAT((std::array{Type(Music), Type(Speech)}), Each(0x8u));
    EXPECT_EQ(plugin->Value(PARAM_MASTERBP), 0);
    EXPECT_THAT(SoundModes(*plugin), ElementsAre(PARAM_SOUND_MODE_MUSIC));
}

TEST_F(Modes, APresetWithoutATypeIsGivenItsDefault)
{
    KorvaFX_Preset_SetType(client.get(), Speech.output, Speech.sound, 0);
    KorvaFX_Preset_SetType(client.get(), Music.output, Music.sound, 0x12);
    Open();
    EXPECT_THAT((std::array{Type(Speech), Type(Music)}), ElementsAre(0x8u, 0x12u));
}

TEST_F(Modes, ASizeIsBroadcastForTheOemApplicationToSwitch)
{
    const auto plugin = Open();
    EXPECT_THAT(TakeBroadcasts(plugin->windows.frame), ElementsAre(OUTPUT_HEADPHONES_MEDIUM));
    plugin->Press(PARAM_OUTPUT_MODE_SIZE_MEDIUM);
    plugin->Press(PARAM_OUTPUT_MODE_SIZE_LARGE);
    EXPECT_THAT(TakeBroadcasts(plugin->windows.frame), ElementsAre(OUTPUT_HEADPHONES_LARGE));
    EXPECT_THAT(Sizes(*plugin), ElementsAre(PARAM_OUTPUT_MODE_SIZE_LARGE));
    EXPECT_EQ(Active(), Music);

    SetGuiType(ECodecVendorId::Zef);
    Activate({OUTPUT_INTERNAL_SPEAKERS, SOUND_MUSIC});
    Open()->Press(PARAM_OUTPUT_MODE_SIZE_SMALL);
    EXPECT_THAT(TakeBroadcasts(plugin->windows.frame, "WM_KorvaFX_ZEF_ExternalOutputMode"),
                ElementsAre(OUTPUT_HEADPHONES_SMALL));
    EXPECT_THAT(TakeBroadcasts(plugin->windows.frame), IsEmpty());
}

TEST_F(Modes, WithASarvoCodecThePanelSwitchesAndTellsTheVendorsService)
{
    SetGuiType(ECodecVendorId::Sarvo);
    VendorService service;
    const auto plugin = Open();
    plugin->Press(PARAM_OUTPUT_MODE_SIZE_SMALL);
    EXPECT_THAT((std::array{Active(), ActiveOfSecond()}), Each(PresetAddress{OUTPUT_HEADPHONES_SMALL, SOUND_MUSIC}));
    EXPECT_EQ(plugin->Value(PARAM_ULTO_BASS_FREQUENCY), 120);

    Activate({OUTPUT_EXTERNAL_SPEAKERS_SMALL, SOUND_SPEECH});
    plugin->Press(PARAM_OUTPUT_MODE_SIZE_LARGE);
    EXPECT_EQ(Active(), (PresetAddress{OUTPUT_EXTERNAL_SPEAKERS_LARGE, SOUND_SPEECH}));
    EXPECT_THAT(SoundModes(*plugin), ElementsAre(PARAM_SOUND_MODE_SPEECH));

    EXPECT_THAT(service.calls, ElementsAre("kind 2, size 1", "kind 2, size 0", "kind 1, size 2"));
    EXPECT_THAT(TakeBroadcasts(plugin->windows.frame), IsEmpty());
}

TEST_F(Modes, AMissingVendorServiceIsTracedAndTheSwitchStands)
{
    SetGuiType(ECodecVendorId::Sarvo);
    RegSetDWORDValue(MainGeneralKeyPath, "Debug", TRACE_INFO);
    const auto plugin = Open();
    DebugOutputCapture output(TRACE_OFF);
    plugin->Press(PARAM_OUTPUT_MODE_SIZE_LARGE);
    EXPECT_EQ(Active().output, OUTPUT_HEADPHONES_LARGE);
    EXPECT_THAT(output.Take(), IsSupersetOf({HasSubstr("SrvKorvaApi: Object creation failed."),
                                             HasSubstr("SrvKorvaApi: Failure, hr = 0x80040154")}));
}

TEST_F(Modes, AnOutputWithoutPresetsCannotBeChosenAndShiftsNoOther)
{
    RegisterWithout([](const CUltoAudioPreset& preset) { return preset.GetOutputMode() == OUTPUT_HEADPHONES_SMALL; });
    SetGuiType(ECodecVendorId::Sarvo);
    const auto plugin = Open();
    plugin->Press(PARAM_OUTPUT_MODE_SIZE_SMALL);
    EXPECT_EQ(Active(), Music);
    EXPECT_THAT(Sizes(*plugin), ElementsAre(PARAM_OUTPUT_MODE_SIZE_MEDIUM));

    Activate({OUTPUT_EXTERNAL_SPEAKERS_SMALL, SOUND_MUSIC});
    plugin->Press(PARAM_OUTPUT_MODE_SIZE_LARGE);
    plugin->Press(PARAM_SOUND_MODE_GAMING);
    EXPECT_EQ(Active(), (PresetAddress{OUTPUT_EXTERNAL_SPEAKERS_LARGE, SOUND_GAMING}));
}

TEST_F(Modes, AnotherClientsSwitchShowsAtTheNextPoll)
{
    const auto plugin = Open();
    const double musicBass = plugin->Curve(32);
    plugin->Notify(PARAM_PRESET_CHANGE_NOTIFICATION);
    EXPECT_FALSE(plugin->Param(PARAM_NON_ACTIVE_LAYER).IsChanged());

    // The curve must follow even while the panel reads nothing else back.
    KorvaFX_Preset_SetType(client.get(), MODE_ALL, MODE_ALL, 1);
    Activate({OUTPUT_INTERNAL_SPEAKERS, SOUND_SPEECH});
    plugin->Notify(PARAM_PRESET_CHANGE_NOTIFICATION);
    EXPECT_TRUE(plugin->Param(PARAM_GRAPH_PEQ).IsChanged());
    EXPECT_LT(plugin->Curve(32), musicBass - 10);
    EXPECT_EQ(plugin->Value(PARAM_MASTERBP), 1);
    EXPECT_THAT(Sizes(*plugin), IsEmpty());

    KorvaFX_Preset_SetType(client.get(), MODE_ACTIVE, MODE_ACTIVE, 0x8);
    plugin->Notify(PARAM_PRESET_CHANGE_NOTIFICATION);
    EXPECT_EQ(plugin->Value(PARAM_MASTERBP), 0);
    EXPECT_THAT(SoundModes(*plugin), ElementsAre(PARAM_SOUND_MODE_SPEECH));
}

TEST_F(Modes, ResetRestoresOneModeAndSettingsAsksAndRestoresAll)
{
    const auto plugin = Open();
    plugin->Set(PARAM_ULTO_BASS_INTENSITY, 33);
    plugin->Press(PARAM_SOUND_MODE_SPEECH);
    plugin->Set(PARAM_ULTO_BASS_INTENSITY, 34);
    plugin->Set(PARAM_BAND_10_GAIN, 18);
    plugin->Set(PARAM_LEVELLER_ACTIVE, 0);

    plugin->Press(PARAM_RESET);
    EXPECT_EQ(plugin->Value(PARAM_ULTO_BASS_INTENSITY), 12);
    EXPECT_EQ(plugin->Value(PARAM_BAND_10_GAIN), -2.5);
    EXPECT_EQ(plugin->Value(PARAM_LEVELLER_ACTIVE), 1);
    EXPECT_EQ(Type(Speech), 0x8u);
    EXPECT_TRUE(processor.WaitForValue(UAAP_ULTO_BASS_EFFECT, 12));

    AnswerMessageBox(IDNO);
    plugin->Press(PARAM_RESET_SETTINGS);
    ShowWindow(plugin->windows.frame.Handle(), SW_HIDE);
    plugin->Press(PARAM_RESET_SETTINGS);
    EXPECT_EQ(Stored(UAAP_ULTO_BASS_EFFECT, Music), 33);

    ShowWindow(plugin->windows.frame.Handle(), SW_SHOWNOACTIVATE);
    AnswerMessageBox(IDYES);
    plugin->Press(PARAM_RESET_SETTINGS);
    EXPECT_THAT((std::array{Active(), ActiveOfSecond()}), Each(Music));
    EXPECT_EQ(plugin->Value(PARAM_ULTO_BASS_INTENSITY), 56);
    EXPECT_THAT(SoundModes(*plugin), ElementsAre(PARAM_SOUND_MODE_MUSIC));
    EXPECT_TRUE(processor.WaitForValue(UAAP_ULTO_BASS_EFFECT, 56));
}
