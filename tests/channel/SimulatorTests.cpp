#include "ChannelSupport.h"
#include "catalog/KeyPaths.h"
#include "channel/APORuntimeData.h"
#include "channel/MeterIPC.h"
#include "support/SandboxedSimulator.h"

#include <gmock/gmock.h>

using namespace testing;

namespace
{

class Simulator : public Test
{
protected:
    static RegKey Store(EAPOType type)
    {
        return RegKey::Create(HKEY_LOCAL_MACHINE, *GetGeneralKeyPath(type, OwnStream()), KEY_WRITE);
    }

    const std::string name = Format("KAUAAPO;%u", OwnStream());
    SandboxedSimulator simulator;
    PatientChannel channel{name};
};

} // namespace

TEST_F(Simulator, StartsFromTheStoreOfEachProcessor)
{
    Store(EAPOType::RenderA).WriteDouble("Param7", 0.5);
    Store(EAPOType::RenderA).WriteDword("Param8", 1);
    Store(EAPOType::RenderA).WriteDouble("Parameters", 1);
    Store(EAPOType::RenderB).WriteDouble("Param7", 2);
    simulator.Start();
    EXPECT_EQ(simulator.Value(7), 0.5);
    EXPECT_FALSE(simulator.Value(8) || simulator.Value(0));
    EXPECT_EQ(simulator.Value(7, EAPOType::RenderB), 2);

    PatientChannel renderB(Format("KAUABAPO;%u", OwnStream()));
    EXPECT_TRUE(SendParameter(renderB, 7, 3));
    EXPECT_EQ(simulator.Value(7, EAPOType::RenderB), 3);
    EXPECT_EQ(simulator.Value(7), 0.5);

    EXPECT_TRUE(simulator.Stop());
    EXPECT_FALSE(channel.IsConnected() || renderB.IsConnected());
}

TEST_F(Simulator, TakesEveryPacketAndAnswersTheQueries)
{
    simulator.Start();
    EXPECT_TRUE(SendParametersArray(channel, NumberedItems(300)));
    EXPECT_EQ(simulator.Value(299), 299.5);
    EXPECT_THAT(simulator.TakePackets(), ElementsAre(SizeIs(4096), SizeIs(16 + 45 * 16)));

    EXPECT_TRUE(SendChunk(channel, 1, AsBytes("abc")) && SendSmoothing(channel, 1, 0));
    EXPECT_THAT(simulator.TakePackets(),
                ElementsAre(MakeChunkPacket(1, AsBytes("abc")), MakeFixedPacket(IPC_SET_SMOOTHING, 1)));
    EXPECT_THAT(RequestStatus(channel), Optional(ElementsAre(5, 300, 1, 1)));

    EXPECT_EQ(RequestFeatures(channel), IPC_FEATURE_SMOOTHING);
    simulator.SetSmoothing(false);
    EXPECT_EQ(RequestFeatures(channel), 0u);

    for (const EIPCPacketType type : {IPC_SET_PARAMETER, IPC_SET_PARAMETERS_ARRAY, IPC_SET_CHUNK, EIPCPacketType{6}})
    {
        Bytes absurd = MakeFixedPacket(type, 0xFFFFFFFF, 0xFFFFFFFF);
        EXPECT_TRUE(channel.Send(PatienceMs, absurd)) << type;
    }
}

TEST_F(Simulator, PublishesRuntimeDataAndMovingLevels)
{
    simulator.Start();
    CAPORuntimeData data;
    ASSERT_TRUE(data.Open(name, false));
    EXPECT_EQ(data.GetValue(RTD_BLOCK_SIZE), 1073u);

    CMeterIPC meters;
    ASSERT_TRUE(meters.OpenIndex(OwnStream()));
    const float left = *meters.Read(2);
    EXPECT_THAT((std::array{left, *meters.Read(3)}), Each(AllOf(Gt(0), Le(1))));
    EXPECT_TRUE(simulator.WaitUntil([&] { return meters.Read(2) != left; }));
}

TEST_F(Simulator, CatchesUpAfterBeingSlowOrSilent)
{
    simulator.Start();
    channel.patient = false;
    simulator.SetSilent(true);
    EXPECT_FALSE(SendParameter(channel, 1, 1));
    EXPECT_TRUE(simulator.WaitUntilBusy());
    EXPECT_FALSE(SendParameter(channel, 1, 2) || simulator.Value(1));
    // It was woken for the first value, and reads the buffer only now.
    simulator.SetSilent(false);
    EXPECT_TRUE(simulator.WaitForValue(1, 2));
    EXPECT_THAT(simulator.TakePackets(), SizeIs(1));

    channel.patient = true;
    simulator.SetDelay(100);
    const ULONGLONG start = GetTickCount64();
    EXPECT_TRUE(SendParameter(channel, 1, 3));
    EXPECT_GE(GetTickCount64() - start, 50u);
    EXPECT_EQ(simulator.Value(1), 3);
}

TEST_F(Simulator, RestartsWithTheStoredValueRatherThanAnUnansweredPacket)
{
    simulator.Start();
    simulator.SetSilent(true);
    channel.patient = false;
    EXPECT_FALSE(SendParameter(channel, 1, 1));
    simulator.Kill();
    EXPECT_FALSE(channel.IsConnected());
    Store(EAPOType::RenderA).WriteDouble("Param1", 2);

    simulator.Start();
    channel.patient = true;
    EXPECT_TRUE(SendParameter(channel, 5, 5));
    EXPECT_EQ(simulator.Value(1), 2);
    EXPECT_THAT(simulator.TakePackets(), SizeIs(1));
}

TEST_F(Simulator, EndsWithTheProgramThatStartedIt)
{
    const KernelHandle simulating = RawEvent(Format("Simulating%u", OwnStream()));
    ChildProcess parent("SimulatorParent.exe", {std::to_string(OwnStream())});
    ASSERT_TRUE(IsSet(simulating, 2 * PatienceMs));
    ASSERT_TRUE(channel.IsConnected());

    // Its objects vanish without a signal.
    parent.Kill();
    const ULONGLONG deadline = GetTickCount64() + PatienceMs;
    while (channel.IsConnected() && GetTickCount64() < deadline)
        SwitchToThread();
    EXPECT_FALSE(channel.IsConnected());
}
