#include "ChannelSupport.h"
#include "catalog/SignalProcessingModes.h"
#include "support/DebugOutputCapture.h"

#include <gmock/gmock.h>

#include <aclapi.h>
#include <sddl.h>

using namespace testing;

namespace
{

/// For an exchange that is meant to fail.
constexpr DWORD BrieflyMs = 50;

class Channel : public Test
{
protected:
    void SetUp() override { ASSERT_TRUE(sender.Init({.baseName = name})); }

    bool Send(DWORD timeoutMs, Bytes packet) { return sender.Send(timeoutMs, packet); }
    bool Exists(const char* suffix) const
    {
        return KernelHandle(OpenEventA(SYNCHRONIZE, FALSE, (stem + suffix).c_str())) != nullptr;
    }
    KernelHandle OpenSyncMutex() const
    {
        return KernelHandle(OpenMutexA(SYNCHRONIZE, FALSE, (stem + "_Sync").c_str()));
    }
    /// From a sender bound to MEDIA, which that listener receives and answers.
    void SendOnlyToMedia(const RawProcessor& media, uint8_t value) const
    {
        CInterProcessComm mediaSender;
        ASSERT_TRUE(mediaSender.Init({.baseName = name, .modeBit = MODE_MEDIA}));
        Bytes packet{value};
        auto sent = InBackground([&] { return mediaSender.Send(PatienceMs, packet); });
        EXPECT_EQ(media.Receive(1), Bytes{value});
        media.Acknowledge();
        EXPECT_TRUE(sent.get());
    }

    const std::string name = OwnChannelName();
    const std::string stem = "Global\\" + name;
    CInterProcessComm sender;
};

/// Adds one to the first byte of each packet.
struct Incrementer : CInterProcessComm
{
    ~Incrementer() override { Close(); }
    void OnReceive() override { ++GetBuffer()[0]; }
};

std::string RightsOf(HANDLE object)
{
    LocalMemory<void> descriptor;
    LocalMemory<char> text;
    GetSecurityInfo(object, SE_KERNEL_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr, nullptr, nullptr,
                    OutHandle(descriptor));
    ConvertSecurityDescriptorToStringSecurityDescriptorA(descriptor.get(), SDDL_REVISION_1, DACL_SECURITY_INFORMATION,
                                                         OutHandle(text), nullptr);
    return std::string(TextOrEmpty(text.get()));
}

} // namespace

TEST_F(Channel, HoldsItsNamedObjectsWhileOpen)
{
    EXPECT_TRUE(Exists("_Ready") && Exists("_Read") && Exists("_Discovery_Client") && OpenSyncMutex());
    EXPECT_FALSE(Exists("_Discovery_Server") || Exists("_Exclusive"));
    EXPECT_THAT(RightsOf(RawEvent(stem + "_Ready").get()),
                AllOf(HasSubstr(";LS)"), HasSubstr(";IU)"), Not(HasSubstr(";WD)"))));
    ASSERT_EQ(sender.GetBufferSize(), 4096u);
    sender.GetBuffer().front() = 7;
    EXPECT_THAT(RawBlock(stem + "_Mem", 8193).Copy(0, 2), ElementsAre(0, 7));

    sender.Close();
    sender.Close();
    EXPECT_FALSE(sender.IsOpen() || Exists("_Ready") || Exists("_Read") || Exists("_Discovery_Client") ||
                 OpenSyncMutex() || RawBlock(stem + "_Mem", 1).existed);
    EXPECT_EQ(sender.GetBufferSize(), 0u);
}

TEST_F(Channel, AListenerServesAForeignSender)
{
    const std::pair<uint32_t, std::string> modes[] = {{MODE_DEFAULT, ""},
                                                      {MODE_RAW, ""},
                                                      {0x80, ""},
                                                      {ChannelSettings::NoMode, ""},
                                                      {MODE_MEDIA, "_MEDIA"},
                                                      {MODE_COMMUNICATION, "_COMMUNICATION"}};
    for (const auto& [bit, suffix] : modes)
    {
        SCOPED_TRACE(bit);
        const std::string local = "Local\\" + name + "L";
        Incrementer listener;
        ASSERT_TRUE(listener.Init({.baseName = name + "L",
                                   .mappingSize = 100,
                                   .viewSize = 0,
                                   .listen = true,
                                   .global = false,
                                   .modeBit = bit}));
        EXPECT_EQ(listener.GetBufferSize(), 100u);
        EXPECT_TRUE(CInterProcessComm::NamedEventExists(local + "_Discovery_Server" + suffix));
        EXPECT_FALSE(listener.CheckPeer());
        const KernelHandle client = RawEvent(local + "_Discovery_Client");
        EXPECT_TRUE(listener.CheckPeer());

        const RawBlock memory(local + "_Mem", 101);
        const KernelHandle ready = RawEvent(local + "_Ready" + suffix);
        memory.bytes[1] = 41;
        SetEvent(ready.get());
        ASSERT_TRUE(IsSet(RawEvent(local + "_Read" + suffix), PatienceMs));
        EXPECT_FALSE(IsSet(ready));
        EXPECT_EQ(memory.bytes[1], 42);
    }
}

TEST_F(Channel, FollowsListenersAsTheyComeAndGo)
{
    EXPECT_FALSE(CInterProcessComm().CheckPeer());
    EXPECT_FALSE(sender.CheckPeer() || Send(PatienceMs, {9}));
    EXPECT_EQ(sender.GetBuffer()[0], 0);

    for (int round = 0; round < 2; ++round)
    {
        {
            Incrementer listener;
            ASSERT_TRUE(listener.Init({.baseName = name, .listen = true, .modeBit = MODE_MOVIE}));
            Bytes packet{1, 2};
            EXPECT_TRUE(sender.Send(PatienceMs, packet));
            EXPECT_THAT(packet, ElementsAre(2, 2));
            EXPECT_TRUE(sender.Send(PatienceMs, sender.GetBuffer()));
            EXPECT_EQ(sender.GetBuffer()[0], 3);
        }
        EXPECT_FALSE(Send(PatienceMs, {9}));
        EXPECT_FALSE(Exists("_Ready_MOVIE"));
        // The second round shows that a closed sender opens itself again.
        sender.Close();
    }
}

TEST_F(Channel, ClientsDoNotTakeEachOthersProbesForAListener)
{
    const auto probe = [&] {
        CInterProcessComm client;
        client.Init({.baseName = name});
        int found = 0;
        for (int round = 0; round < 300; ++round)
            found += client.CheckPeer();
        return found;
    };
    auto other = InBackground(probe);
    EXPECT_EQ(probe() + other.get(), 0);
}

TEST_F(Channel, WaitsForEveryListenerOfItsMode)
{
    const RawProcessor plain;
    const RawProcessor media("_MEDIA");

    auto toBoth = InBackground([&] { return Send(PatienceMs, {1}); });
    EXPECT_EQ(plain.Receive(1), Bytes{1});
    EXPECT_EQ(media.Receive(1), Bytes{1});
    plain.Acknowledge();
    EXPECT_EQ(toBoth.wait_for(std::chrono::milliseconds(BrieflyMs)), std::future_status::timeout);
    media.Acknowledge();
    EXPECT_TRUE(toBoth.get());
    EXPECT_FALSE(IsSet(plain.read) || IsSet(media.read));

    SendOnlyToMedia(media, 2);
    EXPECT_FALSE(IsSet(plain.ready));
}

TEST_F(Channel, AListenerThatResumesReadsTheLatestPacket)
{
    const RawProcessor processor;
    DebugOutputCapture capture;
    auto first = InBackground([&] { return Send(RequestTimeoutMs, {1}); });
    ASSERT_TRUE(processor.AwaitWake());
    EXPECT_FALSE(first.get());
    EXPECT_THAT(capture.Take(), ElementsAre("TimeOut"));
    EXPECT_FALSE(IsSet(processor.ready));
    EXPECT_FALSE(Send(BrieflyMs, {2}));
    EXPECT_FALSE(IsSet(processor.ready));

    // It was woken for the first packet and hung before it read it.
    EXPECT_EQ(processor.Read(1), Bytes{2});
    processor.Acknowledge();
    auto next = InBackground([&] { return Send(PatienceMs, {3}); });
    EXPECT_EQ(processor.Receive(1), Bytes{3});
    processor.Acknowledge();
    EXPECT_TRUE(next.get());
}

TEST_F(Channel, AListenerThatStartsIsNotWokenForAnEndedExchange)
{
    // Killed while it was woken.
    std::optional<RawProcessor> killed(std::in_place);
    auto unanswered = InBackground([&] { return Send(RequestTimeoutMs, {1}); });
    ASSERT_TRUE(killed->AwaitWake());
    killed.reset();
    EXPECT_FALSE(unanswered.get());
    std::optional<RawProcessor> restarted(std::in_place);
    EXPECT_FALSE(IsSet(restarted->ready));
    auto next = InBackground([&] { return Send(PatienceMs, {2}); });
    EXPECT_EQ(restarted->Receive(1), Bytes{2});
    restarted->Acknowledge();
    EXPECT_TRUE(next.get());

    // Killed while another sender, which died too, had woken it.
    SetEvent(RawEvent(stem + "_Ready").get());
    restarted.reset();
    EXPECT_FALSE(Send(PatienceMs, {3}));
    std::optional<RawProcessor> last(std::in_place);
    EXPECT_FALSE(IsSet(last->ready));

    // Gone while another sender's exchange, which may have woken a listener in its place, is under way.
    EXPECT_FALSE(Send(0, {4}));
    last.reset();
    const KernelHandle mutex = OpenSyncMutex();
    std::promise<void> woken, ended;
    std::thread other([&] {
        WaitForSingleObject(mutex.get(), INFINITE);
        SetEvent(RawEvent(stem + "_Ready").get());
        woken.set_value();
        ended.get_future().wait();
        ReleaseMutex(mutex.get());
    });
    woken.get_future().wait();
    EXPECT_FALSE(Send(PatienceMs, {5}));
    EXPECT_TRUE(IsSet(RawEvent(stem + "_Ready")));
    ended.set_value();
    other.join();
}

TEST_F(Channel, AListenerThatDoesNotAnswerHoldsNothingBackFromAnother)
{
    const RawProcessor plain;
    const RawProcessor media("_MEDIA");
    for (const uint8_t packet : {1, 2})
    {
        auto sent = InBackground([&] { return Send(RequestTimeoutMs, {packet}); });
        EXPECT_EQ(plain.Receive(1), Bytes{packet});
        plain.Acknowledge();
        EXPECT_FALSE(sent.get());
        EXPECT_FALSE(IsSet(media.ready) || IsSet(plain.read) || IsSet(media.read));
    }

    // Now the other way round; and the next packet is only the media listener's.
    auto toBoth = InBackground([&] { return Send(RequestTimeoutMs, {3}); });
    EXPECT_EQ(media.Receive(1), Bytes{3});
    media.Acknowledge();
    EXPECT_FALSE(toBoth.get());
    SendOnlyToMedia(media, 4);
    EXPECT_FALSE(IsSet(plain.ready));
}

TEST_F(Channel, ASecondSenderWaitsUntilTheFirstHasItsAnswer)
{
    const RawProcessor processor;
    CInterProcessComm other;
    ASSERT_TRUE(other.Init({.baseName = name}));
    auto first = InBackground([&] { return Send(PatienceMs, {1}); });
    ASSERT_TRUE(processor.AwaitWake());
    auto second = InBackground([&] {
        Bytes packet{2};
        return other.Send(PatienceMs, packet);
    });
    EXPECT_EQ(second.wait_for(std::chrono::milliseconds(BrieflyMs)), std::future_status::timeout);
    EXPECT_EQ(processor.Read(1), Bytes{1});
    processor.Acknowledge();
    EXPECT_TRUE(first.get());
    EXPECT_EQ(processor.Receive(1), Bytes{2});
    processor.Acknowledge();
    EXPECT_TRUE(second.get());

    // When the first one's time runs out, the second one still has the whole of its own.
    const RawProcessor media("_MEDIA");
    auto failing = InBackground([&] { return Send(RequestTimeoutMs, {3}); });
    EXPECT_EQ(processor.Receive(1), Bytes{3});
    auto queued = InBackground([&] {
        Bytes packet{4};
        return other.Send(RequestTimeoutMs, packet);
    });
    processor.Acknowledge();
    EXPECT_FALSE(failing.get());
    EXPECT_EQ(processor.Receive(1), Bytes{4});
    processor.Acknowledge();
    EXPECT_EQ(media.Receive(1), Bytes{4});
    media.Acknowledge();
    EXPECT_TRUE(queued.get());
}

TEST_F(Channel, DoesNotTakeALateAcknowledgementForItsOwn)
{
    const RawProcessor processor;
    EXPECT_FALSE(Send(BrieflyMs, {1}));
    processor.Acknowledge();
    EXPECT_FALSE(Send(BrieflyMs, {2}));

    // This time the listener is interrupted between the two halves of its acknowledgement.
    ResetEvent(processor.ready.get());
    auto next = InBackground([&] { return Send(10 * BrieflyMs, {3}); });
    EXPECT_EQ(processor.Receive(1), Bytes{3});
    SetEvent(processor.read.get());
    EXPECT_FALSE(next.get());
}

TEST_F(Channel, KeepsOtherSendersOutButTakesOverAnAbandonedMutex)
{
    const RawProcessor processor;
    const KernelHandle mutex = OpenSyncMutex();
    std::promise<void> held, abandon;
    std::thread other([&] {
        WaitForSingleObject(mutex.get(), INFINITE);
        held.set_value();
        abandon.get_future().wait();
    });
    held.get_future().wait();
    EXPECT_FALSE(Send(BrieflyMs, {1}));
    EXPECT_EQ(processor.memory.bytes[1], 0);
    abandon.set_value();
    other.join();

    auto sent = InBackground([&] { return Send(PatienceMs, {2}) && !Send(0, {3}) && !Send(0, {4}); });
    EXPECT_EQ(processor.Receive(1), Bytes{2});
    EXPECT_EQ(WaitForSingleObject(mutex.get(), 0), DWORD{WAIT_TIMEOUT});
    processor.Acknowledge();
    EXPECT_TRUE(sent.get());
    // Released after success and failure alike, rather than abandoned with the thread.
    EXPECT_EQ(WaitForSingleObject(mutex.get(), PatienceMs), WAIT_OBJECT_0);
}

TEST_F(Channel, TheNextSenderLetsAListenerFinishWithThePacketOfOneThatDied)
{
    const RawProcessor processor;
    // It has written its packet and woken the listener when it dies, with the mutex.
    const auto dieInAnExchange = [&](uint8_t value) {
        std::thread([&] {
            const KernelHandle mutex = OpenSyncMutex();
            WaitForSingleObject(mutex.get(), INFINITE);
            processor.memory.bytes[1] = value;
            SetEvent(processor.ready.get());
        }).join();
        ASSERT_TRUE(processor.AwaitWake());
    };
    const auto sendAfterTheDeadOne = [&](uint8_t dead, uint8_t value) {
        SCOPED_TRACE(int{value});
        auto next = InBackground([&] { return Send(PatienceMs, {value}); });
        EXPECT_EQ(next.wait_for(std::chrono::milliseconds(BrieflyMs)), std::future_status::timeout);
        EXPECT_EQ(processor.Read(1), Bytes{dead});
        processor.Acknowledge();
        EXPECT_EQ(processor.Receive(1), Bytes{value});
        processor.Acknowledge();
        EXPECT_TRUE(next.get());
    };
    dieInAnExchange(1);
    sendAfterTheDeadOne(1, 2);

    // Also when the mutex is taken over by the next sender's look for listeners that have gone.
    auto media = std::make_unique<RawProcessor>("_MEDIA");
    auto both = InBackground([&] { return Send(PatienceMs, {3}); });
    EXPECT_EQ(processor.Receive(1), Bytes{3});
    EXPECT_EQ(media->Receive(1), Bytes{3});
    processor.Acknowledge();
    media->Acknowledge();
    EXPECT_TRUE(both.get());
    dieInAnExchange(4);
    media.reset();
    sendAfterTheDeadOne(4, 5);
}

TEST_F(Channel, RefusesWhatDoesNotFit)
{
    const RawProcessor processor;
    EXPECT_FALSE(Send(PatienceMs, Bytes(4097, 1)));
    EXPECT_FALSE(IsSet(processor.ready) || processor.memory.bytes[1] != 0);

    const size_t room = 259 - std::string_view("Global\\_Discovery_Server_COMMUNICATION").size();
    std::string longest = name;
    longest.resize(room, 'x');
    CInterProcessComm channel;
    EXPECT_FALSE(channel.Init({.baseName = longest + 'x'}) || channel.IsOpen());
    EXPECT_TRUE(channel.Init({.baseName = longest}));
}

TEST_F(Channel, AFailedInitLeavesNothingOpen)
{
    sender.Close();
    KernelHandle squatter(CreateMutexA(nullptr, FALSE, (stem + "_Ready").c_str()));
    EXPECT_FALSE(sender.Init({.baseName = name}));
    EXPECT_FALSE(Exists("_Read") || OpenSyncMutex() || sender.GetBufferSize() != 0);

    squatter.reset();
    const RawProcessor processor;
    EXPECT_TRUE(sender.CheckPeer());
    EXPECT_TRUE(sender.IsOpen());
}

TEST_F(Channel, AnExclusiveSenderShutsTheOthersOut)
{
    EXPECT_TRUE(sender.IsWriteAllowed() && !sender.IsExclusiveActive());

    CInterProcessComm owner;
    ASSERT_TRUE(owner.Init({.baseName = name, .exclusive = true}));
    EXPECT_TRUE(IsSet(RawEvent(stem + "_Exclusive")));
    EXPECT_TRUE(owner.IsWriteAllowed() && owner.IsExclusiveActive());
    EXPECT_TRUE(!sender.IsWriteAllowed() && sender.IsExclusiveActive());

    owner.Close();
    EXPECT_TRUE(sender.IsWriteAllowed());
}
