/*
 * Checks how preset sets are registered, stored, read back and applied. StoredPresets works on the
 * store without a running processor, while LivePresets registers the sample set and then starts
 * the simulator, so that its traffic shows what a change sends. Registering writes the defaults as
 * a blob and makes a registry key for each base preset. A user's changes go into those keys, and
 * the active preset's values are copied to the stream's own key, from which a processor starts.
 */
#include "control/ControlSupport.h"
#include "presets/formats/WholeFile.h"
#include "support/DebugOutputCapture.h"

#include <algorithm>

using namespace testing;

namespace
{

/// No catalogue has this id.
constexpr uint32_t UnknownId = 9999;

CUltoAudioPresetSet SampleSet()
{
    // Bare numbers after the settings are the flags and the mask of a sub-preset. (0, 0) and (2,
    // 3) are the defaults of their outputs, and there is no output 1 and no (0, 3), which several
    // tests rely on. The sub-preset of (2, 3) is itself flagged as default, so that preset starts
    // with type 0x4.
    CUltoAudioPresetSet set = MakeSet({
        MakeNamedPreset(0, 0, {{4, 1}, {5, 1}, {44, 1}}, PRESET_FLAG_DEFAULT),
        MakeNamedPreset(0, 0, {{44, 7}}, 0, 0x2),
        MakeNamedPreset(0, 1, {{4, 2}, {5, 1}, {44, 1}, {UnknownId, 1}}),
        MakeNamedPreset(2, 0, {{4, 3}, {5, 1}, {44, 1}}),
        MakeNamedPreset(2, 3, {{4, 4}, {5, 1}, {44, 1}}, PRESET_FLAG_DEFAULT | 0x8),
        MakeNamedPreset(2, 3, {{5, 9}}, PRESET_FLAG_DEFAULT, 0x4),
    });
    // Ids and names belong together by position, so output 2 is "Desk" and output 0 is "Lid".
    set.m_OutputModeIDs = {2, 0};
    set.m_OutputModeNames = {"Desk", "Lid"};
    return set;
}

RegKey ModeKey(int output, int sound)
{
    // (2, 3) becomes "Mode 2,3,0". The last number is 0 for a base preset, and sub-presets get no
    // key.
    return OwnKey(Format("\\Presets\\User\\Mode %d,%d,0", output, sound).c_str());
}

struct StoredPresets : Test
{
    SandboxedSimulator simulator;
    // The handle needs the simulator's sandbox, and the raw pointer below is taken from the
    // handle, so the order of these members matters.
    const KorvaFXHandle owner = OpenOwn();
    const KORVAFX render = owner.get();
};

/// The sample set, with (0, 0) active in a running processor.
struct LivePresets : StoredPresets
{
    LivePresets()
    {
        // Registering before the simulator starts lets it take its values from the store, so a
        // test's traffic begins with its own first change.
        EXPECT_TRUE(Register(render, SampleSet()));
        simulator.Start();
    }

    std::vector<std::string> Traffic() { return TakeTraffic(simulator); }
};

} // namespace

TEST_F(StoredPresets, RegisteringLaysOutTheStore)
{
    ASSERT_TRUE(Register(render, SampleSet(), "Oem"));

    EXPECT_EQ(OwnKey("\\Presets\\Default").ReadBytes("DefaultPresetOem"), SampleSet().WriteBPAUBlob());
    EXPECT_THAT(OwnKey("\\Presets\\User").SubKeyNames(),
                UnorderedElementsAre("Mode 0,0,0", "Mode 0,1,0", "Mode 2,0,0", "Mode 2,3,0"));
    // The key of a preset without changes is empty, since its values come from the defaults. (2,
    // 3) has a type from the start because of its default sub-preset.
    EXPECT_THAT(ModeKey(0, 0).ValueNames(), IsEmpty());
    EXPECT_EQ(ModeKey(2, 3).ReadDword("Type"), 0x4u);
    // The stream's key gets the parameters of (0, 0), the active preset, and the sound mode of
    // each output.
    EXPECT_THAT(OwnKey().ValueNames(), UnorderedElementsAre("ActiveSoundMode", "SoundModeOnOutput0",
                                                            "SoundModeOnOutput2", "Param4", "Param5", "Param44"));
    EXPECT_EQ(OwnKey().ReadDword("SoundModeOnOutput2"), 3u);
}

TEST_F(StoredPresets, ARefusedBlobChangesNothing)
{
    EXPECT_FALSE(KorvaFX_Preset_SaveDefault2(render, "BPAU nonsense", 13));
    EXPECT_FALSE(KorvaFX_Preset_SaveDefault2(render, nullptr, 13));
    // With the prefix DefaultPreset this makes a value name of 260 characters, and it is refused
    // before anything is stored.
    EXPECT_FALSE(Register(render, SampleSet(), std::string(247, 'n').c_str()));
    EXPECT_THAT(OwnKey().SubKeyNames(), IsEmpty());

    uint32_t outputs = 0;
    uint32_t sounds = 0;
    EXPECT_TRUE(KorvaFX_Preset_GetCount(render, &outputs, &sounds));
    // Without a set the counts are one and one, not zero.
    EXPECT_EQ(std::pair(outputs, sounds), std::pair(1u, 1u));
}

TEST_F(StoredPresets, AFileIsRegisteredAndOnlyAMissingOneIsTraced)
{
    // The process id keeps test programs that run side by side from using the same file.
    const std::string path = Format("presets-%lu.bin", GetCurrentProcessId());
    const auto failure = Contains(EndsWith("[1]: trace Failed to open (\"" + path + "\") file\n"));
    DebugOutputCapture capture;

    EXPECT_FALSE(KorvaFX_Preset_SaveDefault(render, nullptr));
    EXPECT_FALSE(KorvaFX_Preset_SaveDefault(render, path.c_str()));
    EXPECT_THAT(capture.Take(), failure);

    // The temporary closes the file at once; it is opened without sharing, so the next call could
    // not read it otherwise. An empty file is refused, but without the trace that a missing one
    // causes.
    OwnFile(CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
    EXPECT_FALSE(KorvaFX_Preset_SaveDefault(render, path.c_str()));
    EXPECT_THAT(capture.Take(), Not(failure));

    WriteWholeFile(path, MakeSet({MakeNamedPreset(1, 2, {{4, 8}})}).WriteSVUXBlob().value());
    EXPECT_TRUE(KorvaFX_Preset_SaveDefault(render, path.c_str()));
    EXPECT_EQ(PresetValue(render, 4, 1, 2), 8);
    DeleteFileA(path.c_str());
}

TEST_F(StoredPresets, AllBlobsAreLoadedPastEmptyAndCorruptOnesAndStreamZeroStandsIn)
{
    // This is the key without a stream. The fixture's handle is on a stream of its own that has no
    // defaults.
    const RegKey defaults = CreateProductKey("UltoAudio\\Presets\\Default");
    defaults.WriteBytes("DefaultPresetA", {});
    defaults.WriteBytes("DefaultPresetB", AsBytes("BPAU nonsense"));
    defaults.WriteBytes("DefaultPresetC", MakeSet({MakeNamedPreset(0, 0, {{4, 1}})}).WriteSVUXBlob().value());
    defaults.WriteBytes("DefaultPresetD", MakeSet({MakeNamedPreset(0, 1, {{4, 2}})}).WriteBPAUBlob().value());
    defaults.WriteBytes("defaultPresetE", MakeSet({MakeNamedPreset(0, 2, {{4, 3}})}).WriteBPAUBlob().value());

    double values[3] = {};
    for (int32_t sound = 0; sound < 3; ++sound)
        KorvaFX_Preset_GetDefaultParameter(render, 4, &values[sound], 0, sound);
    // C and D are read although A is empty and B is corrupt, and they may be in different formats.
    // The third value stays 0 because "defaultPresetE" begins with a small letter and is not taken
    // for a blob.
    EXPECT_THAT(values, ElementsAre(1, 2, 0));
}

TEST_F(StoredPresets, AnOpenModeKeyFollowsTheDefaultsWhenTheyAreLoadedAgain)
{
    // A set whose presets hold nothing counts as not loaded, and is replaced at every use.
    const RegKey defaults = OwnKey("\\Presets\\Default");
    defaults.WriteBytes("DefaultPreset", MakeSet({MakeNamedPreset(0, 0, {})}).WriteBPAUBlob().value());
    // Activating opens the mode key while (0, 0) is the first preset of the set.
    EXPECT_TRUE(KorvaFX_Preset_SetActive(render, 0, 0));
    EXPECT_EQ(PresetValue(render, 4, 0, 0), std::nullopt);

    // In the new set (0, 0) comes second. A position remembered from the old set would lead to (1,
    // 1) and its 5 instead of the expected 6.
    defaults.WriteBytes(
        "DefaultPreset",
        MakeSet({MakeNamedPreset(1, 1, {{4, 5}}), MakeNamedPreset(0, 0, {{4, 6}})}).WriteBPAUBlob().value());
    // Called just to have the defaults loaded again, and it accepts null for counts that nobody
    // wants.
    KorvaFX_Preset_GetCount(render, nullptr, nullptr);
    EXPECT_EQ(PresetValue(render, 4, 0, 0), 6);
}

TEST_F(StoredPresets, TheDefaultsDescribeThemselves)
{
    ASSERT_TRUE(Register(render, SampleSet()));
    char name[16] = "untouched";
    // Room for six characters and the terminator, so that "Preset 2,3,0" is cut to "Preset" below.
    wchar_t wideName[7];
    EXPECT_FALSE(KorvaFX_Preset_GetName(render, name, 0, 0, 0, 0));
    EXPECT_FALSE(KorvaFX_Preset_GetName(render, nullptr, 16, 0, 0, 0));
    EXPECT_FALSE(KorvaFX_Preset_GetName(render, name, 16, 1, 0, 0));
    EXPECT_FALSE(KorvaFX_Preset_GetNameW(render, wideName, -1, 0, 0, 0));
    EXPECT_FALSE(KorvaFX_Preset_GetOutputName(render, name, 0, 0));
    EXPECT_FALSE(KorvaFX_Preset_GetOutputName(render, name, 16, 256));
    // None of the failed calls above may write to the buffer.
    EXPECT_STREQ(name, "untouched");

    // Without a processor the active output is still 0, and MODE_ALL in a query settles on one
    // preset, here sound mode 0.
    EXPECT_TRUE(KorvaFX_Preset_GetName(render, name, 16, MODE_ACTIVE, MODE_ALL, 0x2));
    EXPECT_STREQ(name, "Preset 0,0,2");
    EXPECT_TRUE(KorvaFX_Preset_GetNameW(render, wideName, 7, 2, 3, 0));
    EXPECT_STREQ(wideName, L"Preset");
    EXPECT_TRUE(KorvaFX_Preset_GetOutputName(render, name, 3, MODE_ACTIVE));
    EXPECT_STREQ(name, "Li");

    uint32_t outputs = 0;
    uint32_t sounds = 0;
    uint32_t flags = 0;
    uint32_t type = 0;
    KorvaFX_Preset_GetCount(render, &outputs, &sounds);
    KorvaFX_Preset_GetFlags(render, 2, 3, &flags);
    KorvaFX_Preset_GetDefaultType(render, 2, 3, &type);
    // The counts are the highest mode plus one and not the number of modes in use: outputs 0 and 2
    // give 3, sound modes 0, 1 and 3 give 4. The flags are the default flag together with the
    // sample's 0x8.
    EXPECT_THAT((std::array{outputs, sounds, flags, type}), ElementsAre(3, 4, 0x9, 0x4));
}

TEST_F(StoredPresets, AWriteToSeveralPresetsIsFalseWhenAnyOfThemFailed)
{
    ASSERT_TRUE(Register(render, SampleSet()));
    // A handle that has not needed the defaults yet must still know which presets there are.
    EXPECT_TRUE(KorvaFX_Preset_SetParameter(OpenOwn().get(), 4, 8, MODE_ALL, MODE_ALL));
    EXPECT_EQ(ModeKey(2, 0).ReadDouble("Param4"), 8);

    // One key is removed behind the handle's back. The write to all presets must then be false,
    // yet still reach the presets after the missing one.
    RegDeleteKeyA(OwnKey("\\Presets\\User").Get(), "Mode 0,1,0");
    EXPECT_FALSE(KorvaFX_Preset_SetParameter(render, 4, 9, MODE_ALL, MODE_ALL));
    EXPECT_EQ(ModeKey(2, 3).ReadDouble("Param4"), 9);
    EXPECT_FALSE(KorvaFX_Preset_SetType(render, 0, 1, 0x1));
    EXPECT_FALSE(KorvaFX_Preset_RevertToDefault(render, 0, 1));
}

TEST_F(StoredPresets, OnlyActivatingCreatesAModeKey)
{
    // (0, 5) is in no preset set, so there is no key to write to, and the attempts must not make
    // one.
    EXPECT_FALSE(KorvaFX_Preset_SetParameter(render, 4, 1, 0, 5));
    EXPECT_FALSE(KorvaFX_Preset_SetType(render, 0, 5, 1));
    EXPECT_FALSE(KorvaFX_Preset_SetProperty(render, 3, "ab", 2, 0, 5));
    EXPECT_EQ(TypeOf(render, 0, 5), std::nullopt);
    EXPECT_THAT(OwnKey().SubKeyNames(), IsEmpty());

    EXPECT_TRUE(KorvaFX_Preset_SetActive(render, 0, 5));
    EXPECT_EQ(TypeOf(render, 0, 5), 0u);
    EXPECT_TRUE(KorvaFX_Preset_SetProperty(render, 3, "ab", 2, MODE_ACTIVE, MODE_ACTIVE));
    EXPECT_EQ(ModeKey(0, 5).ReadString("Property3"), "ab");

    char buffer[2];
    uint32_t size = 0;
    // A null buffer asks for the size alone.
    EXPECT_TRUE(KorvaFX_Preset_GetProperty(render, 3, nullptr, 0, &size, 0, 5));
    EXPECT_EQ(size, 2u);
    EXPECT_FALSE(KorvaFX_Preset_GetProperty(render, 3, buffer, 1, &size, 0, 5));

    char whole[2] = {};
    EXPECT_TRUE(KorvaFX_Preset_GetProperty(render, 3, whole, 2, &size, 0, 5));
    EXPECT_EQ(std::string(whole, 2), "ab");
    std::ranges::fill(whole, 0);
    // Without a place for the size the result is false, but the bytes are delivered nonetheless.
    EXPECT_FALSE(KorvaFX_Preset_GetProperty(render, 3, whole, 2, nullptr, 0, 5));
    EXPECT_EQ(std::string(whole, 2), "ab");
}

TEST_F(StoredPresets, AWholePresetIsTheUsersValuesOverTheDefaultsWithoutSubPresets)
{
    ASSERT_TRUE(Register(render, SampleSet()));
    ASSERT_TRUE(KorvaFX_Preset_SetParameter(render, 44, 6, 2, 3));
    // The 6 is the user's and replaces the default 1. Parameter 5 stays 1 although the preset's
    // type selects the sub-preset with 9.
    const ParamValues expected{{4, 4}, {5, 1}, {44, 6}};
    EXPECT_EQ(ReadWholePreset(render, {2, 3}), expected);

    // Which preset is active is read anew, for another client may have chosen it.
    ASSERT_TRUE(KorvaFX_Preset_SetActive(OpenOwn().get(), 2, 3));
    EXPECT_EQ(ReadWholePreset(render, {MODE_ACTIVE, MODE_ACTIVE}), expected);

    EXPECT_THAT(ReadWholePreset(render, {1, 0}), IsEmpty());
    EXPECT_THAT(ReadWholePreset(nullptr, {2, 3}), IsEmpty());
}

TEST_F(StoredPresets, ALargeChunkIsCopiedWhole)
{
    CUltoAudioPreset preset = MakeNamedPreset(0, 0, {});
    preset.AppendChunk(0, Bytes(9000, 3));
    ASSERT_TRUE(Register(render, MakeSet({preset})));
    // Activation copies the chunk from the defaults to the stream's key, and no fixed buffer on
    // the way may cut it short.
    EXPECT_EQ(OwnKey().ReadBytes("Chunk0"), Bytes(9000, 3));
}

TEST_F(LivePresets, AnotherSoundModeSendsOnlyWhatDiffers)
{
    // A value of the user's that the defaults of this preset do not have; it must be sent as well.
    ModeKey(0, 1).WriteDouble("Param7", 30);
    EXPECT_TRUE(KorvaFX_Preset_SetActive(render, MODE_ACTIVE, 1));
    EXPECT_TRUE(KorvaFX_Preset_SetActive(render, MODE_ACTIVE, MODE_ACTIVE));
    // Parameters 5 and 44 are 1 in both presets and stay out, and so does the id that no catalogue
    // has. The second activation changes nothing and sends nothing.
    EXPECT_THAT(Traffic(), ElementsAre("array 4=2 7=30"));
    EXPECT_EQ(ActiveAddress(OpenOwn().get()), std::pair(0, 1));
    EXPECT_EQ(CurrentValue(render, 4), 2);
}

TEST_F(LivePresets, AnotherOutputIsSmoothedAndStartsInItsOwnSoundMode)
{
    // With the remembered sound mode and the stored type gone, both have to come from the
    // defaults: (2, 3) is its output's default preset, and 0x4 is its default type.
    OwnKey().DeleteValue("SoundModeOnOutput2");
    ModeKey(2, 3).DeleteValue("Type");
    EXPECT_TRUE(KorvaFX_Preset_SetActive(render, 2, MODE_ACTIVE));
    // The values are framed by the begin and the end of smoothing. 5=9 comes from the sub-preset,
    // and 44 is 1 on both sides and is not sent.
    EXPECT_THAT(Traffic(), ElementsAre("features", "smoothing 0", "array 4=4 5=9", "smoothing 1"));
    EXPECT_EQ(ActiveAddress(render), std::pair(2, 3));

    uint32_t sound = 0;
    // The sound mode comes before the output here. (0, 3) does not exist, whereas (0, 1) does and
    // is merely remembered, since output 2 is the active one.
    EXPECT_FALSE(KorvaFX_Preset_SetSoundMode(render, 3, 0));
    EXPECT_TRUE(KorvaFX_Preset_SetSoundMode(render, 1, 0));
    EXPECT_TRUE(KorvaFX_Preset_GetSoundMode(render, &sound, MODE_ACTIVE));
    EXPECT_EQ(sound, 3u);
    KorvaFX_Preset_SetActive(render, 0, MODE_ACTIVE);
    EXPECT_EQ(ActiveAddress(render), std::pair(0, 1));
}

TEST_F(LivePresets, RenderBChangesItsOutputWithoutSmoothing)
{
    const KorvaFXHandle renderB = OpenOwn("APORenderB");
    Register(renderB.get(), SampleSet());
    KorvaFX_Preset_SetActive(renderB.get(), 2, 0);
    // The simulator is already running here, so registering sends the whole first preset. The
    // change of output then follows as a single difference, with no question about features.
    EXPECT_THAT(TakeTraffic(simulator, EAPOType::RenderB), ElementsAre("array 4=1 5=1 44=1", "array 4=3"));
    EXPECT_THAT(Traffic(), IsEmpty());
}

TEST_F(LivePresets, OnlyTheActivePresetsValueReachesTheProcessor)
{
    EXPECT_TRUE(KorvaFX_Preset_SetParameter(render, 4, 10, 2, 0));
    EXPECT_TRUE(KorvaFX_Preset_SetParameter(render, 5, 20, MODE_ALL, MODE_ALL));
    // Writing to all presets sends the value once, for the active one. The write to (2, 0) is
    // stored and not sent.
    EXPECT_THAT(Traffic(), ElementsAre("set 5=20"));
    EXPECT_EQ(PresetValue(render, 4, 2, 0), 10);
    EXPECT_EQ(PresetValue(render, 5, 2, 3), 20);

    // Another client's switch is seen by the next call.
    KorvaFX_Preset_SetActive(OpenOwn().get(), 0, 1);
    EXPECT_EQ(PresetValue(render, 4, MODE_ACTIVE, MODE_ACTIVE), 2);

    EXPECT_FALSE(KorvaFX_Preset_SetActive(render, MODE_ALL, 0));
    // No output can be chosen but all outputs cannot. The sound mode stays 1 in spite of the 0
    // given here.
    EXPECT_TRUE(KorvaFX_Preset_SetActive(render, MODE_NONE, 0));
    EXPECT_EQ(ActiveAddress(render), std::pair(MODE_NONE, 1));
    // With no output active there is no preset for MODE_ACTIVE to mean, so the write fails.
    EXPECT_FALSE(KorvaFX_Preset_SetParameter(render, 4, 11, MODE_ACTIVE, MODE_ACTIVE));
}

TEST_F(LivePresets, ASubPresetRulesWhileTheTypeSelectsIt)
{
    EXPECT_TRUE(KorvaFX_Preset_SetType(render, MODE_ACTIVE, MODE_ACTIVE, 0x42));
    // The 3 is stored but not sent, because the sub-preset's 7 covers it until the type changes.
    EXPECT_TRUE(KorvaFX_Preset_SetParameter(render, 44, 3, MODE_ACTIVE, MODE_ACTIVE));
    EXPECT_THAT(Traffic(), ElementsAre("array 44=7"));

    // The first number is the bits to set and the second the bits to clear: 0x42 loses 0x2 and
    // gains 0x10, which gives 0x50, and 0x4 becomes 0x14. With 0x2 gone the user's 3 comes
    // through.
    EXPECT_TRUE(KorvaFX_Preset_SetTypeEx(render, MODE_ALL, MODE_ALL, 0x10, 0x3));
    EXPECT_THAT(Traffic(), ElementsAre("array 44=3"));
    EXPECT_EQ(TypeOf(render, 0, 0), 0x50u);
    EXPECT_EQ(TypeOf(render, 2, 3), 0x14u);
}

TEST_F(LivePresets, RevertingEmptiesTheKeyAndSendsAllOfAnActivePreset)
{
    KorvaFX_Preset_SetParameter(render, 4, 10, MODE_ALL, MODE_ALL);
    KorvaFX_Preset_SetType(render, 2, 3, 0x1);
    // Empties the record, so that the checks below see just the traffic of the reverts.
    Traffic();

    EXPECT_TRUE(KorvaFX_Preset_RevertToDefault(render, 2, 3));
    // The type is reset to its default and not removed, while the user's 10 goes.
    EXPECT_THAT(ModeKey(2, 3).ValueNames(), ElementsAre("Type"));
    EXPECT_EQ(TypeOf(render, 2, 3), 0x4u);
    EXPECT_THAT(Traffic(), IsEmpty());

    EXPECT_TRUE(KorvaFX_Preset_RevertToDefault(render, MODE_ACTIVE, MODE_ACTIVE));
    // All three values are sent although only parameter 4 differed; an ordinary switch of presets
    // sends just the differences.
    EXPECT_THAT(Traffic(), ElementsAre("array 4=1 5=1 44=1"));
    EXPECT_EQ(PresetValue(render, 4, 0, 1), 10);
}

TEST_F(LivePresets, RegisteringAgainRestoresTheFactorySettings)
{
    KorvaFX_Preset_SetActive(render, 2, 0);
    KorvaFX_Preset_SetParameter(render, 4, 10, MODE_ALL, MODE_ALL);

    // Done through another handle and without a file, so the first handle has to notice the reset
    // by itself.
    EXPECT_TRUE(KorvaFX_Preset_RegisterFile(OpenOwn().get(), nullptr, "", REGISTER_AGAIN));
    // The output stays 2, but its sound mode goes back from 0 to the default 3. The 4 and the 9
    // below are the values of that preset and its default sub-preset.
    EXPECT_EQ(ActiveAddress(render), std::pair(2, 3));
    EXPECT_EQ(PresetValue(render, 4, 0, 1), 2);
    EXPECT_EQ(simulator.Value(4), 4);
    EXPECT_EQ(simulator.Value(5), 9);
}
