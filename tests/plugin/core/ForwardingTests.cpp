/*
 * Follows a parameter from the panel to the preset store and the processor, and back. Set stores
 * and sends the value, and Notify with the change notification makes the plug-in read the store
 * again. Packets arrive on their own time, so tests wait for a value before they look at the
 * traffic, and call TakePackets to discard what came earlier. The Link tests check which endpoint,
 * processor or external module a plug-in connects to.
 */
#include "plugin/core/PluginTest.h"

#include "catalog/Options.h"
#include "catalog/ParamIds.h"
#include "control/ControlSupport.h"
#include "simulator/installer/Installer.h"
#include "support/TemporaryFolder.h"
#include "support/TestModule.h"

#include <cmath>

using namespace testing;

namespace
{

using Forwarding = PluginTest;
using Link = PluginTest;

/// The numbers that stored presets and the processor rely on, but for the four switches of a preset's type and the
/// shifted centre gain.
std::map<uint32_t, uint32_t> PlainPairs()
{
    std::map<uint32_t, uint32_t> pairs = {{47, 39}, {88, 6},    {85, 4},    {81, 5},   {89, 9},  {84, 7},
                                          {80, 8},  {90, 13},   {83, 10},   {75, 11},  {76, 12}, {126, 0},
                                          {82, 14}, {119, 32},  {93, 27},   {92, 19},  {77, 15}, {78, 16},
                                          {79, 17}, {120, 150}, {121, 151}, {122, 152}};
    for (uint32_t band = 0; band < 10; ++band)
    {
        // The panel numbers the bands in two runs: bands 0 to 4 start at 21, 26 and so on to 41,
        // bands 5 to 9 at 94 to 114. The processor's numbers are 10 apart and order the five
        // values differently, so band 0 pairs 21 to 25 with 49, 45, 47, 46 and 48.
        uint32_t param = band < 5 ? 21 + 5 * band : 69 + 5 * band;
        for (const uint32_t offset : {4, 0, 2, 1, 3})
            pairs[param++] = 45 + 10 * band + offset;
    }
    return pairs;
}

/// A value of the parameter's scale that it does not have now. A band's type stays clear of the shelves, which have
/// their own limits for its Q.
double AnotherValue(const Plugin& plugin, uint32_t param)
{
    const sCONTROL_PARAM& record = plugin.Param(param);
    const double state = std::round(record.GetState(EPluginSetup::A));
    // Steps down by one state, or from state 0 up to state 3, or to the last state if there are
    // fewer. A switch thus goes from 0 to 1 and from 1 to 0, and a type at 4 goes to 3.
    return record.StateToRealWorld(state == 0 ? std::min<long>(3, record.GetNumStates() - 1) : state - 1);
}

} // namespace

TEST_F(Forwarding, EachParameterReachesTheProcessorAloneAndComesBack)
{
    const auto plugin = Open();
    const std::map<uint32_t, uint32_t> pairs = PlainPairs();
    // 22 single pairs and 10 bands of 5. A parameter listed twice would be merged by the map and
    // show up as a smaller count.
    ASSERT_EQ(pairs.size(), 72u);
    std::map<uint32_t, double> defaults;
    processor.TakePackets();

    for (const auto& [param, id] : pairs)
    {
        SCOPED_TRACE(plugin->Param(param).GetName());
        defaults[param] = Stored(id).value();
        EXPECT_EQ(plugin->Value(param), defaults[param]);

        const double value = AnotherValue(*plugin, param);
        plugin->Set(param, value);
        // Must come before the traffic is taken, or the packet could still be on its way. The
        // single entry then proves that no other parameter was sent along.
        ASSERT_TRUE(processor.WaitForValue(id, value));
        EXPECT_THAT(TakeTraffic(processor), ElementsAre(Format("set %u=%g", id, value)));
        EXPECT_EQ(Stored(id), value);
    }

    // Reverts the store without the plug-in's help, so the defaults can return to the panel only
    // through the notification.
    KorvaFX_Preset_RevertToDefault(client.get(), MODE_ACTIVE, MODE_ACTIVE);
    plugin->notified.clear();
    plugin->Notify(PARAM_PARAMETER_CHANGE_NOTIFICATION);
    for (const auto& [param, value] : defaults)
        EXPECT_EQ(plugin->Value(param), value) << plugin->Param(param).GetName();
    // The 72 changed parameters account for all the notifications; a parameter that kept its value
    // adds none.
    EXPECT_EQ(plugin->notified.size(), pairs.size());
}

TEST_F(Forwarding, AnUnchangedValueIsNotSentAndAnEditReadsNothingBack)
{
    const auto plugin = Open();
    // Changes the store behind the plug-in's back. The old treble value must still be there after
    // the edit below, which shows that editing does not reload the preset.
    KorvaFX_Preset_SetParameter(client.get(), UAAP_ULTO_HF_EFFECT, 99, MODE_ACTIVE, MODE_ACTIVE);
    ASSERT_TRUE(processor.WaitForValue(UAAP_ULTO_HF_EFFECT, 99));
    processor.TakePackets();

    plugin->Set(PARAM_ULTO_BASS_INTENSITY, plugin->Value(PARAM_ULTO_BASS_INTENSITY));
    EXPECT_THAT(processor.TakePackets(), IsEmpty());
    EXPECT_NE(plugin->Value(PARAM_ULTO_TREBLE_INTENSITY), 99);
}

TEST_F(Forwarding, TheCentredDialogueGainIsShifted)
{
    const auto plugin = Open();
    plugin->Set(PARAM_CENTER_GAIN_C_2, 0);
    // The centred scale is the stored one less 50: 0 is stored as 50, and a stored 80 reads as 30.
    // The plain parameter shows the same 80 unshifted.
    EXPECT_TRUE(processor.WaitForValue(UAAP_CENTER_GAIN_CENTER, 50));

    KorvaFX_Preset_SetParameter(client.get(), UAAP_CENTER_GAIN_CENTER, 80, MODE_ACTIVE, MODE_ACTIVE);
    plugin->Notify(PARAM_PARAMETER_CHANGE_NOTIFICATION);
    EXPECT_EQ(plugin->Value(PARAM_CENTER_GAIN_C_2), 30);
    EXPECT_EQ(plugin->Value(PARAM_CENTER_GAIN_C), 80);
}

TEST_F(Forwarding, TheSwitchesMakeThePresetsTypeAndSurviveAModeSwitch)
{
    const PresetAddress music = Active();
    // Set before the plug-in opens, so that it starts from this type. The bit 0x40 belongs to none
    // of the switches and must survive each step.
    KorvaFX_Preset_SetTypeEx(client.get(), music.output, music.sound, 0x40, 0);
    const auto plugin = Open();

    struct Step
    {
        uint32_t param;
        double value;
        uint32_t id;
        double sent;
        uint32_t type;
    };
    // One of the bits 0x10, 0x08 and 0x04 is set at a time: leveller mode 0, mode 1, or leveller
    // off. Bit 0x02 is set while the bypass parameter is 0. Step three therefore turns 0x52 into
    // 0x4A, and step four makes it 0x46. The mode is sent inverted, the other two values as they
    // are.
    const Step steps[] = {
        {PARAM_LEVELLER_MODE, 0, UAAP_IVOLUME_LEVELER_SELECT, 1, 0x50},
        {PARAM_ULTO_VOLUME_BYPASS, 0, UAAP_IVOLUME_ACTIVE, 0, 0x52},
        {PARAM_LEVELLER_MODE, 1, UAAP_IVOLUME_LEVELER_SELECT, 0, 0x4A},
        {PARAM_LEVELLER_ACTIVE, 0, UAAP_LEVELER_ACTIVE, 0, 0x46},
        {PARAM_ULTO_VOLUME_BYPASS, 1, UAAP_IVOLUME_ACTIVE, 1, 0x44},
        {PARAM_LEVELLER_ACTIVE, 1, UAAP_LEVELER_ACTIVE, 1, 0x48},
    };
    for (const Step& step : steps)
    {
        SCOPED_TRACE(step.type);
        plugin->Set(step.param, step.value);
        EXPECT_EQ(Type(music), step.type);
        EXPECT_TRUE(processor.WaitForValue(step.id, step.sent));

        // Going to another sound mode and back makes the panel rebuild its switches from the
        // stored type. The master bypass afterwards must not disturb that type either.
        plugin->Press(PARAM_SOUND_MODE_MOVIES);
        plugin->Press(PARAM_SOUND_MODE_MUSIC);
        EXPECT_EQ(plugin->Value(step.param), step.value);
        plugin->Set(PARAM_MASTERBP, 1);
        plugin->Set(PARAM_MASTERBP, 0);
        EXPECT_EQ(Type(music), step.type);
    }
}

TEST_F(Forwarding, ABandWithoutAWidthAddsNothingToTheCurve)
{
    const auto plugin = Open();
    const double sound = plugin->Curve(1024);
    const double q = Stored(UAAP_PEQ2_BAND6_Q).value();
    const auto store = [&](double value) {
        KorvaFX_Preset_SetParameter(client.get(), UAAP_PEQ2_BAND6_Q, value, MODE_ACTIVE, MODE_ACTIVE);
        plugin->Notify(PARAM_PARAMETER_CHANGE_NOTIFICATION);
        return plugin->Curve(1024);
    };

    // Without a width the band drops out, so the curve loses just the band's gain at its centre.
    // Restoring the Q must give exactly the old curve, with nothing left over from the zero.
    EXPECT_NEAR(store(0), sound - Stored(UAAP_PEQ2_BAND6_GAIN).value(), 0.2);
    EXPECT_EQ(store(q), sound);
}

TEST_F(Forwarding, ALiteEditionKeepsItsBandsApartAndSendsNothing)
{
    const auto plugin = Open(Lite);
    processor.TakePackets();
    plugin->Set(PARAM_BAND_3_FREQ, 300);
    plugin->Set(PARAM_BAND_3_GAIN, -9);
    plugin->Set(PARAM_MASTERBP, 1);
    plugin->Press(PARAM_LEVELER_OFF);
    plugin->Press(PARAM_LEVELER_MIDNIGHT);

    // The 300 was below what this band may have in the lite edition, so it was raised to 512. The
    // curve shows that the gain took effect there.
    EXPECT_EQ(plugin->Value(PARAM_BAND_3_FREQ), 512);
    EXPECT_LT(plugin->Curve(512), -8);
    EXPECT_THAT(plugin->SwitchedOn(PARAM_LEVELER_OFF, PARAM_LEVELER_MIDNIGHT), ElementsAre(PARAM_LEVELER_MIDNIGHT));
    EXPECT_THAT(processor.TakePackets(), IsEmpty());
}

TEST_F(Link, TheParentsUserDataNamesTheEndpoint)
{
    const SimulatedEndpoint second = SimulatedEndpoint(eRender, 1).Install("Second", Headphones);
    second.SetVolume(0.3f);
    ASSERT_TRUE(InstallRenderProcessors(second.Id(), 1));
    const KorvaFXHandle secondProcessor(KorvaFX_Initialize("APORenderGFX;1"));
    // Marks the second endpoint's preset, so that the value read below tells which endpoint the
    // plug-in has chosen.
    KorvaFX_Preset_SetParameter(secondProcessor.get(), UAAP_ULTO_BASS_EFFECT, 1, MODE_ACTIVE, MODE_ACTIVE);

    const std::string id = second.Id();
    // A number counts if the text starts with its digits, so 1st works but a leading space does
    // not. What names no second endpoint leaves the plug-in on the default one, with its volume of
    // 80.
    const std::pair<const char*, bool> cases[] = {{id.c_str(), true}, {"1", true},   {"1st", true},    {"0", false},
                                                  {"7", false},       {" 1", false}, {nullptr, false}, {"", false}};
    for (const auto& [userData, isSecond] : cases)
    {
        SCOPED_TRACE(TextOrEmpty(userData));
        Plugin plugin(library, Advanced);
        // This asks for the status before the endpoint is known.
        plugin.Set(PARAM_ULTOAUDIO_ACTIVE, 1);
        plugin.Open(userData);
        EXPECT_EQ(plugin.Value(PARAM_ULTO_BASS_INTENSITY) == 1, isSecond);
        EXPECT_EQ(plugin.Value(PARAM_SYSTEM_VOLUME), isSecond ? 30 : 80);

        second.SetEnhancements(false);
        plugin.Notify(PARAM_LABEL_SPEAKERS);
        EXPECT_EQ(plugin.IsEnabled(PARAM_NON_ACTIVE_LAYER), isSecond);
        second.SetEnhancements(true);
    }
}

TEST_F(Link, TheVolumeProductHasAProcessorOfItsOwn)
{
    const KorvaFXHandle volume(KorvaFX_Initialize("APOVSDRenderGFX"));
    // A single preset in a set of its own: its label can come from no other processor, and having
    // no neighbour it leaves nothing to step to.
    ASSERT_TRUE(Register(volume.get(), MakeSet({MakeNamedPreset(0, 0, {{1, 0}})})));
    KorvaFX_Preset_SetActive(volume.get(), 0, 0);

    const auto plugin = Open("YF06");
    EXPECT_EQ(plugin->Param(PARAM_LABEL_SPEAKERS).GetLabel(), "Preset 0,0,0");
    EXPECT_FALSE(plugin->IsEnabled(PARAM_PRESET_NEXT));
    plugin->Set(PARAM_SYSTEM_VOLUME, 25);
    EXPECT_FLOAT_EQ(SimulatedSpeakers().Volume().master, 0.25f);
}

TEST_F(Link, AnOptionConnectsToAnExternalModuleAndToNoSecondProcessor)
{
    // Declared first so that it is removed last: Windows does not delete a DLL that is still
    // loaded.
    const TemporaryFolder folder;
    const std::string path = folder.PathOf("UltoAudioMirrelFernlow64.dll");
    ASSERT_TRUE(CopyFileA(TestModule::FileName, path.c_str(), FALSE));
    const ModuleHandle module(LoadLibraryA(path.c_str()));
    // The test loads the copy itself to watch its state, and this handle keeps the state readable
    // after the plug-in has closed its own.
    TestModuleState& state = *FindExport<TestModuleState*()>(module.get(), "GetState")();

    SetOptions(OPTION_EXTERNAL_MODULE_FERNLOW | OPTION_EXTERNAL_MODULE_DVR);
    auto plugin = Open();
    // Two options are set, yet just one handle is opened. The sound mode below reaches the first
    // processor and leaves the second at music.
    EXPECT_EQ(state.openHandles, 1);
    plugin->Set(PARAM_ULTO_BASS_INTENSITY, 33);
    EXPECT_EQ(state.values[UAAP_ULTO_BASS_EFFECT], 33);
    plugin->Press(PARAM_SOUND_MODE_SPEECH);
    EXPECT_EQ(Active().sound, SOUND_SPEECH);
    EXPECT_EQ(ActiveOfSecond().sound, SOUND_MUSIC);

    plugin.reset();
    EXPECT_EQ(state.openHandles, 0);
}
