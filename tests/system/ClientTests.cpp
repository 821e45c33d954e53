/*
 * Runs real client processes against a sandboxed simulator, to check the exchange of packets when
 * two clients write at once and when one dies in the middle. A test tells the link how many
 * clients to expect before it starts them. Afterwards it compares the packets that the simulator
 * took with the store and with the writes that the link has as acknowledged.
 */
#include "control/ControlSupport.h"
#include "support/MessagePump.h"
#include "system/WritingClient.h"

using namespace testing;

namespace
{

struct TwoClients : Test
{
    ChildProcess StartClient(uint32_t number) const
    {
        return ChildProcess("WritingClient.exe",
                            {simulator.MachineKeyPath(), std::to_string(OwnStream()), std::to_string(number)});
    }

    SandboxedSimulator simulator;
    const WritingClientLink link{OwnStream()};
};

} // namespace

TEST_F(TwoClients, WritingAtOnceMixesNoPacketAndLosesNoAcknowledgedOne)
{
    simulator.Start();
    link.ExpectClients(WritingClientCount);
    const ChildProcess first = StartClient(0);
    const ChildProcess second = StartClient(1);
    ASSERT_EQ(first.Wait(6 * PatienceMs), 0u);
    ASSERT_EQ(second.Wait(PatienceMs), 0u);

    // On a busy machine a write may time out, and then it arrives late or not at all. None arrives twice.
    std::set<uint32_t> received[WritingClientCount];
    for (const Bytes& packet : simulator.TakePackets())
    {
        const uint32_t id = ItemsOf(packet).at(0).id;
        ASSERT_LT(id, WrittenIdCount);
        ASSERT_EQ(packet, MakeFixedPacket(IPC_SET_PARAMETER, id, 0, WrittenValue(id)));
        // The ids are split into blocks of `ValuesPerClient`, so the quotient is the number of the
        // client that wrote this one.
        std::set<uint32_t>& ofClient = received[id / ValuesPerClient];
        // The last element of the set is its greatest, so a repeated id fails here just as a late
        // one does.
        ASSERT_TRUE(ofClient.empty() || *ofClient.rbegin() < id) << id << " is out of order";
        ofClient.insert(id);
    }

    const RegKey store = OwnKey();
    uint32_t acknowledgedCounts[WritingClientCount] = {};
    for (uint32_t id = 0; id < WrittenIdCount; ++id)
    {
        ASSERT_EQ(store.ReadDouble(Format("Param%u", id).c_str()), WrittenValue(id)) << id;
        // This holds in one direction only: a packet may arrive without its write having been
        // acknowledged.
        ASSERT_TRUE(!link.Acknowledged(id) || received[id / ValuesPerClient].contains(id)) << id << " was missed";
        acknowledgedCounts[id / ValuesPerClient] += link.Acknowledged(id);
    }
    EXPECT_THAT(acknowledgedCounts, Each(Gt(ValuesPerClient / 2))) << "a client was starved";
}

TEST_F(TwoClients, OneKilledInAnExchangeDoesNotBlockTheOther)
{
    // The processor holds the victim's first packet up, so the victim spends all its time in exchanges.
    simulator.SetSilent(true);
    simulator.Start();
    const KorvaFXHandle survivor = OpenOwn();
    link.ExpectClients(1);
    ChildProcess victim = StartClient(0);
    // Killing the victim before the processor has its packet could hit it outside an exchange, and
    // the test would prove nothing.
    ASSERT_TRUE(simulator.WaitUntilBusy());
    victim.Kill();

    simulator.SetSilent(false);
    // The victim's packet has to be through before the survivor writes, as the expected packets
    // are compared in order.
    ASSERT_TRUE(simulator.WaitForValue(0, WrittenValue(0)));
    EXPECT_TRUE(KorvaFX_SetParameter(survivor.get(), 7, 0.5));
    EXPECT_THAT(simulator.TakePackets(), ElementsAre(MakeFixedPacket(IPC_SET_PARAMETER, 0, 0, WrittenValue(0)),
                                                     MakeFixedPacket(IPC_SET_PARAMETER, 7, 0, 0.5)));
}
