/*
 * Checks the factory preset set and the installer that writes it for the two render processors.
 * The first tests examine the set in memory: its addresses, its switches and its parameter ranges.
 * The others install into a sandboxed registry and read the result through registry keys, control
 * handles or a simulator process that shares the sandbox.
 */
#include "catalog/ParamIds.h"
#include "control/ControlSupport.h"
#include "simulator/audio/SimulatedMachine.h"
#include "simulator/installer/DefaultPresetSet.h"
#include "simulator/installer/Installer.h"

using namespace testing;

TEST(DefaultPresetSet, EveryAddressIsDistinctAndItsDefaultTypeAgreesWithItsSwitches)
{
    const CUltoAudioPresetSet set = MakeDefaultPresetSet();
    // Collects the values of each base preset, so that two presets with the same tuning would
    // leave fewer than 7 * 5 = 35 entries.
    std::set<std::vector<double>> tunings;
    for (int32_t output = 0; output < 7; ++output)
    {
        for (int32_t sound = 0; sound < 5; ++sound)
        {
            SCOPED_TRACE(Format("%d,%d", output, sound));
            const CUltoAudioPreset* base = set.Find(output, sound);
            ASSERT_NE(base, nullptr);
            EXPECT_EQ(base->GetParamCount(), 76u);
            EXPECT_EQ(base->IsDefault(), sound == SOUND_MUSIC);
            tunings.insert(base->m_ParamValues);

            // Parameter 26 chooses between 0x8 and 0x10 and counts only while 153 is not 0. With
            // 20 at 0, 153 at 1 and 26 at 0 the type is 0x2 | 0x8 = 0xA; with 153 at 0 as well it
            // is 0x2 | 0x4 = 0x6.
            const uint32_t levelerMode = base->GetParam(26) == 0 ? 0x8 : 0x10;
            const uint32_t type = (base->GetParam(20) == 0 ? 0x2 : 0) | (base->GetParam(153) == 0 ? 0x4 : levelerMode);
            EXPECT_EQ(set.GetDefaultSubType(output, sound), type);

            // Each mask belongs to a sub-preset that holds exactly one setting, so selecting 0x2,
            // for example, changes parameter 20 to 0 and nothing else.
            const std::pair<uint32_t, SPresetParam> switches[] = {
                {0x1, {1, 1}}, {0x2, {20, 0}}, {0x4, {153, 0}}, {0x8, {26, 0}}, {0x10, {26, 1}}};
            for (const auto& [mask, setting] : switches)
                EXPECT_THAT(set.Find(output, sound, mask), Pointee(MakeNamedPreset(output, sound, {setting})));
        }
    }
    EXPECT_EQ(tunings.size(), 35u);
}

TEST(DefaultPresetSet, EveryParameterOfThePanelIsThereAndInItsRange)
{
    struct Range
    {
        std::vector<uint32_t> ids;
        double lowest, highest;
    };
    std::vector<Range> ranges = {
        {{0, 6, 9, 13, 19, 20, 26, 39, 150, 153}, 0, 1},
        {{1}, 0, 0},
        {{4, 7, 10, 151, 152}, 0, 100},
        {{5}, 20, 650},
        {{8}, 500, 20000},
        {{11}, 0, 2},
        {{12}, 0, 10},
        {{14}, 0, 20},
        {{15}, -80, -20},
        {{16}, 0, 40},
        {{17}, -140, -30},
        {{27}, -40, 0},
        {{32}, -20, 0},
    };
    // Ten bands of five ids each, 45 to 49 up to 135 to 139. These 50 and the 26 ids listed above
    // make the 76 parameters that the test before this one counts.
    for (uint32_t band = 45; band <= 135; band += 10)
        ranges.insert(
            ranges.end(),
            {{{band}, 0, 0}, {{band + 1}, 16, 22000}, {{band + 2}, -18, 18}, {{band + 3}, 0.4, 6}, {{band + 4}, 1, 1}});

    const CUltoAudioPresetSet set = MakeDefaultPresetSet();
    for (const auto& preset : set.m_Presets)
    {
        // A sub-preset holds just its own switch, so looking for the whole panel in it would fail.
        if (!preset->IsBase())
            continue;
        for (const Range& range : ranges)
        {
            // Optional also fails on an id that is absent, so a missing parameter is reported
            // along with one out of range.
            for (const uint32_t id : range.ids)
                EXPECT_THAT(preset->GetParam(id), Optional(AllOf(Ge(range.lowest), Le(range.highest)))) << id;
        }
    }
}

TEST(Installer, StartsBothProcessorsOnHeadphonesAndNeverInstallsOverTheUser)
{
    const RegistrySandbox sandbox;
    ASSERT_TRUE(InstallRenderProcessors("{first}", 7));
    for (const char* product : {"UltoAudio", "UltoAudio_B"})
    {
        const RegKey general = CreateProductKey(std::string(product) + "\\Stream7");
        EXPECT_EQ(general.ReadString("Property1"), "{first}");
        EXPECT_EQ(general.ReadDword("ActiveOutputMode"), 3u);
        EXPECT_EQ(general.ReadDword("ActiveSoundMode"), 1u);
        EXPECT_EQ(general.ReadDouble("Param1"), 0);
        EXPECT_EQ(general.ReadDouble("Param5"), 90);
    }

    // Stream 7 is the one installed above, so these calls alter the user's side of that same
    // store.
    const KorvaFXHandle render(KorvaFX_Initialize("APORenderGFX;7"));
    KorvaFX_Preset_SetActive(render.get(), MODE_ACTIVE, SOUND_SPEECH);
    KorvaFX_Preset_SetParameter(render.get(), UAAP_ULTO_BASS_EFFECT, 99, MODE_ACTIVE, MODE_ACTIVE);
    // The second installation reports success yet leaves both the endpoint id and the user's 99 as
    // they were.
    ASSERT_TRUE(InstallRenderProcessors("{second}", 7));
    EXPECT_EQ(CreateProductKey("UltoAudio\\Stream7").ReadString("Property1"), "{first}");
    EXPECT_EQ(PresetValue(render.get(), UAAP_ULTO_BASS_EFFECT, MODE_ACTIVE, MODE_ACTIVE), 99);
}

TEST(Installer, NamesTheSoundModesForTheMachinesSeries)
{
    const auto installedNames = [](uint32_t guiType) {
        // A sandbox for each call gives the installer an empty store; with a shared one the names
        // of the first series would still be there for the second.
        const RegistrySandbox sandbox;
        CreateProductKey("UltoAudio\\General").WriteDword("UltoAudioGUIType", guiType);
        EXPECT_TRUE(InstallRenderProcessors("{id}", OwnStream()));

        const KorvaFXHandle render = OpenOwn();
        std::vector<std::string> names;
        char name[200];
        // The loop ends at the first sound mode without a name, so the list also proves that there
        // is no sixth.
        for (int32_t sound = 0; KorvaFX_Preset_GetName(render.get(), name, sizeof name, 0, sound, 0); ++sound)
            names.emplace_back(name);
        return names;
    };
    EXPECT_THAT(installedNames(0x02000100), ElementsAre("Movies", "Music", "Gaming", "Speech", "Recording"));
    EXPECT_THAT(installedNames(0x04000100),
                ElementsAre("War Room", "Multimedia", "Soundscape", "Action", "Battlefield"));
}

TEST(Installer, TheSimulatorRunsItBeforeItsProcessorsReadTheStore)
{
    constexpr uint32_t Stream = 8;
    const RegistrySandbox sandbox;
    // The simulator is a process of its own and has to be told the sandbox's key, or it would not
    // read the store that this test inspects.
    SimulatorProcess simulator({.stream = Stream, .machineKey = sandbox.MachineKeyPath()});
    simulator.Start();

    EXPECT_EQ(CreateProductKey("UltoAudio_B\\Stream8").ReadString("Property1"), SimulatedSpeakers().Id());
    // No client has written anything here, so both processors can have 90 only from the installed
    // store.
    EXPECT_EQ(simulator.Value(UAAP_ULTO_BASS_FREQUENCY), 90);
    EXPECT_EQ(simulator.Value(UAAP_ULTO_BASS_FREQUENCY, EAPOType::RenderB), 90);
}
