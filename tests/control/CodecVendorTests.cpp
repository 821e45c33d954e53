#include "control/CodecVendorManager.h"
#include "control/ControlSupport.h"
#include "simulator/audio/SimulatedAudioSystem.h"
#include "simulator/audio/SimulatedMachine.h"

using namespace testing;

namespace
{

struct CodecVendor : Test
{
    CodecVendor()
    {
        InstallSimulatedMachine();
        for (const char* name : {"APORenderA", "APORenderB", "APOUVCaptureA", "APOUVCaptureB"})
        {
            const KORVAFX processor = processors.emplace_back(KorvaFX_Initialize(name)).get();
            Register(processor, MakeSet({MakeNamedPreset(0, 0, {{4, 1}}), MakeNamedPreset(0, 2, {{4, 1}}),
                                         MakeNamedPreset(1, 0, {})}));
            KorvaFX_Preset_SetType(processor, MODE_ALL, MODE_ALL, 0x8);
        }
    }

    std::vector<uint32_t> Types(int32_t output, int32_t sound) const
    {
        std::vector<uint32_t> types;
        for (const KorvaFXHandle& processor : processors)
            types.push_back(TypeOf(processor.get(), output, sound).value());
        return types;
    }

    RegistrySandbox sandbox;
    SimulatedAudioSystem audio;
    std::vector<KorvaFXHandle> processors;
    const KorvaFXHandle manager{KorvaFX_Initialize("cvmanager")};
};

} // namespace

TEST_F(CodecVendor, MarksTheFirstOutputOnlyWhileACommunicationsProgramRecords)
{
    SimulatedMicrophone().SetSession("C:\\Recorder.exe", AudioSessionStateActive);
    EXPECT_FALSE(KorvaFX_SetParameter(manager.get(), 1, 1.0));
    EXPECT_THAT(Types(0, 0), Each(0x8));

    SimulatedMicrophone().SetSession("C:\\communicator.exe", AudioSessionStateActive);
    EXPECT_FALSE(KorvaFX_SetParameter(manager.get(), 2, 1.0));
    EXPECT_TRUE(KorvaFX_SetParameter(manager.get(), 1, 1.0));
    EXPECT_THAT(Types(0, 2), ElementsAre(0x48, 0x48, 0xA, 0x48));
    EXPECT_THAT(Types(1, 0), Each(0x8));
    EXPECT_EQ(CurrentValue(manager.get(), 1), 1.0);

    EXPECT_TRUE(KorvaFX_SetParameter(manager.get(), 1, 0.5));
    EXPECT_THAT(Types(0, 2), Each(0x8));
    double value = 5.0;
    EXPECT_FALSE(KorvaFX_GetParameter(manager.get(), 1, &value));
    EXPECT_EQ(value, 0.0);
}

TEST_F(CodecVendor, TheFlagIsSetByEitherNameOfAProcessorAndOnlyAChangeIsTrue)
{
    EXPECT_FALSE(SetCommunicationsPresetFlag("APORenderDockA", true));
    EXPECT_FALSE(SetCommunicationsPresetFlag("", true));
    EXPECT_TRUE(SetCommunicationsPresetFlag("apouvcapturelfx", true));
    EXPECT_FALSE(SetCommunicationsPresetFlag("APOUVCaptureA", true));
    EXPECT_THAT(Types(0, 0), ElementsAre(0x8, 0x8, 0xA, 0x8));
}
