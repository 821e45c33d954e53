/*
 * Checks how changes made through one handle reach the clients that asked to hear of them. A write
 * sets named events, and callbacks run when the registering thread pumps its messages, so the
 * tests write first and then pump until a condition holds. The fixture opens a client and a writer
 * on the same processor, and the tests cover which events a change sets, replaced registrations,
 * signals raised during a callback and handles released inside one.
 */
#include "control/ControlSupport.h"
#include "support/MessagePump.h"

using namespace testing;

namespace
{

// The 8 is the type number of APORenderDockA and has to match the processor that the fixture
// opens.
constexpr const char* ParameterEvent = "Global\\ParameterChangeNotification8";
constexpr const char* PresetEvent = "Global\\PresetChangeNotification8";

/// Answers whether the event was set, and resets it.
bool TakeSignal(const char* name)
{
    // The zero timeout asks without waiting. If the event does not exist, the wait fails and
    // counts as not set, and the ResetEvent check then reports the name.
    const KernelHandle event(OpenEventA(EVENT_ALL_ACCESS, FALSE, name));
    const bool signalled = WaitForSingleObject(event.get(), 0) == WAIT_OBJECT_0;
    EXPECT_TRUE(ResetEvent(event.get())) << name;
    return signalled;
}

/// On the dock's processor, whose events no other test program uses.
struct Notifications : Test
{
    static KorvaFXHandle OpenDock() { return OpenOwn("APORenderDockA"); }

    RegistrySandbox sandbox;
    // Not const, unlike the writer, because some tests release the client while they run. Both
    // handles are declared after the sandbox and therefore close before it goes.
    KorvaFXHandle client = OpenDock();
    const KorvaFXHandle writer = OpenDock();
};

} // namespace

TEST_F(Notifications, EachKindOfChangeSetsItsEvents)
{
    const KORVAFX dock = writer.get();
    // (0, 0) becomes the active preset, and the events set here are left for the first row to
    // collect.
    Register(dock, MakeSet({MakeNamedPreset(0, 0, {{4, 1}}), MakeNamedPreset(0, 1, {{4, 2}})}));
    const uint32_t id = 4;
    const double value = 1;

    // The rows run in order and build on each other. A write to the active preset (0, 0) sets the
    // parameter event, while the same write to (0, 1) sets neither until that preset is activated.
    // A new type for the active preset counts as both kinds of change, and a chunk or a closing
    // client as none.
    const struct
    {
        std::function<void()> change;
        bool parameter;
        bool preset;
    } cases[] = {
        {[] {}, true, true},
        {[&] { KorvaFX_SetParameter(dock, id, value); }, true, false},
        {[&] { KorvaFX_SetParametersArray(dock, &id, &value, 1); }, true, true},
        {[&] { KorvaFX_SetChunk(dock, 0, "a", 1); }, false, false},
        {[&] { KorvaFX_Preset_SetParameter(dock, id, 5, 0, 0); }, true, false},
        {[&] { KorvaFX_Preset_SetParameter(dock, id, 5, 0, 1); }, false, false},
        {[&] { KorvaFX_Preset_SetType(dock, 0, 1, 0x2); }, false, false},
        {[&] { KorvaFX_Preset_SetType(dock, 0, 0, 0x2); }, true, true},
        {[&] { KorvaFX_Preset_SetActive(dock, 0, 1); }, true, true},
        {[&] { client.reset(); }, false, false},
    };
    for (const auto& row : cases)
    {
        SCOPED_TRACE(&row - cases);
        row.change();
        // Taking the signal also resets it, so a row is judged by its own change.
        EXPECT_EQ(TakeSignal(ParameterEvent), row.parameter);
        EXPECT_EQ(TakeSignal(PresetEvent), row.preset);
    }
}

TEST_F(Notifications, APresetCallbackSeesTheModesOfItsDeliveryOnTheRegisteringThread)
{
    struct Heard
    {
        uint32_t output, sound;
        DWORD thread;
    } heard{};
    const auto record = [](uint32_t output, uint32_t sound, void* context) {
        *static_cast<Heard*>(context) = {output, sound, GetCurrentThreadId()};
    };
    ASSERT_TRUE(KorvaFX_Preset_RegisterChangeNotification(client.get(), record, &heard));

    KorvaFX_Preset_SetActive(writer.get(), 0, 3);
    // This bypasses the API and happens after the switch but before any message is pumped. The
    // callback must report 6 and not 0, which shows that the modes are read on delivery.
    CreateProductKey(Format("UltoAudio_DockA\\Stream%u", OwnStream())).WriteDword("ActiveOutputMode", 6);
    // The thread id starts at 0, so a nonzero one means that the callback has run.
    ASSERT_TRUE(PumpUntil([&] { return heard.thread != 0; }));
    EXPECT_THAT(heard, FieldsAre(6, 3, GetCurrentThreadId()));
}

TEST_F(Notifications, ALaterRegistrationReplacesTheEarlierAndHearsItsOwnHandle)
{
    int first = 0;
    int second = 0;
    EXPECT_TRUE(KorvaFX_RegisterChangeNotification(client.get(), 0, CountCall, &first));
    EXPECT_TRUE(KorvaFX_RegisterChangeNotification(client.get(), 0, CountCall, &second));
    // The client writes through its own handle, so a handle is not excluded from the news of its
    // own changes.
    KorvaFX_SetParameter(client.get(), 4, 1);
    EXPECT_TRUE(PumpUntil([&] { return second != 0; }));
    EXPECT_EQ(first, 0);
}

TEST_F(Notifications, AChangeMadeWhileOneIsHandledIsNeverLost)
{
    constexpr int Rounds = 500;
    struct Chain
    {
        // Opening works because the fixture's handles already exist and have created the event.
        KernelHandle event{OpenEventA(EVENT_MODIFY_STATE, FALSE, ParameterEvent)};
        int calls = 0;
    } chain;
    const auto signalAgain = [](uint32_t, double, void* context) {
        Chain& chain = *static_cast<Chain*>(context);
        // The signal is raised again while the callback is still running. One signal from outside
        // and 499 from here make 500 calls, and a single lost one would break the chain and leave
        // the count short.
        if (++chain.calls < Rounds)
            SetEvent(chain.event.get());
    };
    KorvaFX_RegisterChangeNotification(client.get(), 0, signalAgain, &chain);

    SetEvent(chain.event.get());
    EXPECT_TRUE(PumpUntil([&] { return chain.calls == Rounds; })) << chain.calls;
}

TEST_F(Notifications, ClientsComeAndGoWithoutDisturbingOneThatStays)
{
    int calls = 0;
    KorvaFX_RegisterChangeNotification(client.get(), 0, CountCall, &calls);
    for (int round = 0; round < 20; ++round)
    {
        // The visitor is released at the end of each round with its registrations still in place.
        const KorvaFXHandle visitor = OpenDock();
        EXPECT_TRUE(KorvaFX_RegisterChangeNotification(visitor.get(), 0, CountCall, &calls));
        // A null callback is accepted too.
        EXPECT_TRUE(KorvaFX_Preset_RegisterChangeNotification(visitor.get(), nullptr, nullptr));
    }
    PumpMessages();
    EXPECT_EQ(calls, 0);

    KorvaFX_SetParameter(writer.get(), 4, 1);
    // All registrations share one counter, so a visitor that was still being called would push it
    // past 1.
    EXPECT_TRUE(PumpUntil([&] { return calls == 1; }));
}

TEST_F(Notifications, ACallbackMayReleaseItsHandleAndTheWindowClassGoesWithIt)
{
    const auto release = [](uint32_t, double, void* handle) { static_cast<KorvaFXHandle*>(handle)->reset(); };
    // The context is the fixture's handle itself, so the callback destroys the object whose
    // notification is being delivered.
    KorvaFX_RegisterChangeNotification(client.get(), 0, release, &client);
    const HWND window = FindNotificationWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(IsWindowVisible(window));

    KorvaFX_SetParameter(writer.get(), 4, 1);
    ASSERT_TRUE(PumpUntil([&] { return !client; }));
    WNDCLASSA windowClass;
    EXPECT_FALSE(IsWindow(window));
    // The class can go although the writer is still open, since the writer has registered no
    // callback.
    EXPECT_FALSE(GetClassInfoA(ThisModule(), "KorvaNotifications", &windowClass));
}
