#include "AudioTest.h"
#include "endpoints/SystemVolumeControl.h"
#include "endpoints/TopologyWalk.h"

using namespace testing;
using enum AdapterPart;

namespace
{

class SystemVolume : public AudioTest, public CVolumeNotification
{
protected:
    void OnVolumeChanged() override
    {
        EXPECT_NE(GetCurrentThreadId(), m_testThread);
        ++m_notifications;
    }

    int TakeNotifications()
    {
        m_audio.WaitForNotifications();
        return m_notifications.exchange(0);
    }

    const SimulatedEndpoint m_speakers = AddRender(1);

private:
    const DWORD m_testThread = GetCurrentThreadId();
    std::atomic<int> m_notifications = 0;
};

std::vector<std::wstring> NamesOf(const TopologyControls& controls)
{
    std::vector<std::wstring> names;
    for (const auto& control : controls)
        names.push_back(control->GetName());
    return names;
}

} // namespace

TEST_F(SystemVolume, SetsTheMasterAndTheChannelsOfItsEndpoint)
{
    const SimulatedEndpoint other = AddRender(2);
    CSystemVolumeControl volume;
    volume.Init(other.Id());

    EXPECT_TRUE(volume.SetVolume(80));
    EXPECT_TRUE(volume.SetVolume(40, 1));
    EXPECT_FLOAT_EQ(other.Volume().Channel(0), 0.8f);
    EXPECT_FLOAT_EQ(other.Volume().Channel(1), 0.4f);
    EXPECT_EQ(m_speakers.Volume().master, 1);

    EXPECT_TRUE(volume.SetVolume(60, 5));
    EXPECT_EQ(volume.GetVolume(1), 30u);
    EXPECT_EQ(volume.GetVolume(2), 60u);
    EXPECT_FALSE(volume.SetVolume(101));

    EXPECT_TRUE(volume.SetLevelDB(-6) && volume.SetLevelDB(-20, 1));
    EXPECT_NEAR(volume.GetMasterLevelDB(), -6, 1e-4);
    EXPECT_EQ(volume.GetVolume(1), 10u);

    EXPECT_FALSE(volume.GetMute());
    EXPECT_TRUE(volume.SetMute(true) && volume.GetMute() && other.Volume().muted);

    other.SetVolume(0.494f);
    EXPECT_EQ(volume.GetVolume(), 49u);
    other.SetVolume(0.495f);
    EXPECT_EQ(volume.GetVolume(), 50u);
}

TEST_F(SystemVolume, ReportsOnlyTheChangesOfOthers)
{
    CSystemVolumeControl volume;
    CSystemVolumeControl other;
    volume.Init("");
    other.Init("");
    volume.SetListener(this);

    volume.SetVolume(10);
    volume.SetLevelDB(-3, 0);
    volume.SetMute(true);
    AddRender(2).SetVolume(0.5f);
    EXPECT_EQ(TakeNotifications(), 0);

    other.SetVolume(20);
    m_speakers.SetMute(false);
    volume.SetVolume(30);
    EXPECT_EQ(TakeNotifications(), 2);

    volume.SetListener(nullptr);
    other.SetVolume(40);
    EXPECT_EQ(TakeNotifications(), 0);
}

TEST_F(SystemVolume, LeavesNoRegistrationBehindAfterASecondSetUp)
{
    {
        CSystemVolumeControl volume;
        for (int round = 0; round < 2; ++round)
        {
            volume.Init("");
            volume.SetListener(this);
        }
    }
    EXPECT_EQ(m_audio.References(), 0);
}

TEST_F(SystemVolume, ReadsZeroWithoutADevice)
{
    m_speakers.SetVolume(0.5f);
    m_speakers.SetMute(true);
    CSystemVolumeControl neverThere;
    CSystemVolumeControl gone;
    EXPECT_TRUE(neverThere.Init("{unknown}"));
    gone.Init("");
    m_speakers.Remove();

    for (CSystemVolumeControl* volume : {&neverThere, &gone})
    {
        EXPECT_FALSE(volume->SetVolume(1) || volume->SetLevelDB(-1) || volume->SetMute(true) || volume->GetMute());
        EXPECT_EQ(volume->GetVolume(0), 0u);
        EXPECT_EQ(volume->GetMasterLevelDB(), 0);
    }
}

TEST_F(SystemVolume, RefusesChangesUntilItsDeviceOffersAVolume)
{
    CSystemVolumeControl volume;
    m_speakers.SetState(DEVICE_STATE_UNPLUGGED);
    volume.Init(m_speakers.Id());
    EXPECT_FALSE(volume.SetVolume(50) || volume.SetLevelDB(-1) || volume.SetMute(true));

    m_speakers.SetState(DEVICE_STATE_ACTIVE);
    volume.Init(m_speakers.Id());
    EXPECT_TRUE(volume.SetVolume(50));
    EXPECT_EQ(m_speakers.Volume().master, 0.5f);
}

TEST_F(SystemVolume, GivesEachBranchOfTheTopologyAControl)
{
    const ComPtr<IMMDevice> device = OpenDevice(m_speakers.Id());
    EXPECT_THAT(NamesOf(BuildTopologyControls(device)),
                ElementsAre(L"Master", L"Front", L"REAR", L"Center", L"Center Input", L"Subwoofer"));

    m_audio.FailCall("GetType", 1);
    EXPECT_THAT(NamesOf(BuildTopologyControls(device)), ElementsAre(L"Master", L"Front"));
}

TEST_F(SystemVolume, DrivesAPartOfTheAdapter)
{
    CSystemVolumeControl front;
    front.Init(ChannelPart::Front, "");
    front.SetListener(this);

    EXPECT_EQ(front.GetVolume(), 100u);
    EXPECT_TRUE(front.SetVolume(50, 1));
    EXPECT_THAT(m_speakers.Part(FrontVolume).levels, Each(FloatNear(-6.0119f, 1e-3f)));
    EXPECT_TRUE(front.SetVolume(0));
    EXPECT_THAT(m_speakers.Part(FrontVolume).levels, Each(AdapterMinLevel));
    EXPECT_EQ(front.GetVolume(), 0u);
    EXPECT_TRUE(front.SetMute(true) && front.GetMute() && m_speakers.Part(FrontMute).muted);
    m_speakers.SetPart(MasterMute, {.muted = true});
    EXPECT_EQ(TakeNotifications(), 0);

    m_speakers.SetPart(FrontVolume, {.levels = {-20, -6}});
    m_speakers.SetPart(FrontMute, {});
    EXPECT_EQ(TakeNotifications(), 2);
    EXPECT_EQ(front.GetVolume(0), 9u);
    EXPECT_EQ(front.GetVolume(7), 50u);
    EXPECT_EQ(front.GetMasterLevelDB(), -6);
}

TEST_F(SystemVolume, CopesWithPartsThatLackSomething)
{
    CSystemVolumeControl rear;
    rear.Init(ChannelPart::Rear, "");
    EXPECT_TRUE(rear.SetLevelDB(-12));
    EXPECT_THAT(m_speakers.Part(RearVolume).levels, Each(-12));
    EXPECT_FALSE(rear.SetMute(true));

    CSystemVolumeControl subwoofer;
    subwoofer.Init(ChannelPart::Subwoofer, "");
    EXPECT_TRUE(subwoofer.SetVolume(70));
    EXPECT_THAT(m_speakers.Part(SubwooferVolume).levels, Each(SubwooferLevel));
    EXPECT_EQ(subwoofer.GetVolume(), 0u);

    CSystemVolumeControl beyondTheHardware;
    beyondTheHardware.Init(ChannelPart::Side, "");
    EXPECT_FALSE(beyondTheHardware.SetVolume(70));

    CSystemVolumeControl withoutRange;
    m_audio.FailCall("GetLevelRange", 1);
    withoutRange.Init(ChannelPart::Front, "");
    EXPECT_FALSE(withoutRange.SetVolume(0));
}

TEST_F(SystemVolume, AbsorbsAnyFailingCall)
{
    for (const ChannelPart part : {ChannelPart::Speakers, ChannelPart::Front})
    {
        FailEachCallOf([&] {
            CSystemVolumeControl volume;
            EXPECT_TRUE(volume.Init(part, ""));
            volume.SetListener(this);
            volume.SetVolume(100, 0);
            EXPECT_THAT(volume.GetVolume(0), AnyOf(0u, 100u));
            EXPECT_FALSE(volume.GetMute());
        });
    }
}

TEST(VolumeSink, ShowsBothFacesAndFailsWithoutAnOwner)
{
    CVolumeComNotification sink(nullptr);
    ComPtr<IAudioEndpointVolumeCallback> callback;
    ComPtr<IUnknown> identity;
    ComPtr<IPart> part;
    ASSERT_EQ(sink.QueryInterface(IID_PPV_ARGS(&callback)), S_OK);
    EXPECT_EQ(callback->OnNotify(nullptr), E_FAIL);
    callback.As(&identity);
    EXPECT_EQ(identity.Get(), static_cast<IControlChangeNotify*>(&sink));
    EXPECT_EQ(callback.As(&part), E_NOINTERFACE);
}
