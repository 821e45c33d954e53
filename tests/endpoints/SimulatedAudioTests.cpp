#include "AudioTest.h"
#include "endpoints/AudioProperties.h"
#include "endpoints/EndpointIDStringList.h"
#include "endpoints/SystemVolumeControl.h"
#include "simulator/audio/SimulatedMachine.h"
#include "simulator/processor/ChildProcess.h"
#include "support/MessagePump.h"

namespace
{

class SimulatedAudio : public AudioTest, public CVolumeNotification
{
protected:
    SimulatedAudio() { InstallSimulatedMachine(); }

    void OnVolumeChanged() override { ++m_notifications; }

    std::atomic<int> m_notifications = 0;
};

} // namespace

TEST_F(SimulatedAudio, TheReadyMadeMachineIsInstalledOnce)
{
    EXPECT_EQ(GetDefaultEndpointIDOfFlow(eRender), "{0.0.0.00000000}.{51a0d100-e4d9-4c57-9a00-000000000000}");
    EXPECT_EQ(CEndpointIDStringList(EAPOType::RenderA).SelectEndpointID(), SimulatedSpeakers().Id());

    SimulatedSpeakers().SetVolume(0.25f);
    SimulatedMicrophone().Remove();
    InstallSimulatedMachine();
    EXPECT_EQ(SimulatedSpeakers().Volume().master, 0.25f);
    EXPECT_EQ(CEndpointIDStringList(EAPOType::VoiceCaptureA).SelectEndpointID(), SimulatedMicrophone().Id());
}

TEST_F(SimulatedAudio, AnotherProcessChangesTheMachine)
{
    CAudioProperties properties;
    properties.Update();
    CSystemVolumeControl volume;
    volume.Init("");
    volume.SetListener(this);

    const ChildProcess mixer("OtherMixer.exe", {m_sandbox.MachineKeyPath()});
    ASSERT_EQ(mixer.Wait(PatienceMs), 0u);
    m_audio.WaitForNotifications();

    EXPECT_EQ(m_notifications, 25);
    EXPECT_EQ(volume.GetVolume(5), 25u);
    EXPECT_EQ(properties.GetFormat(true).Format.nChannels, 6);
    EXPECT_TRUE(properties.IsSysFxDisabled());
    EXPECT_FALSE(CEndpointIDStringList::DeviceExists(SimulatedMicrophone().Id()));
}

TEST_F(SimulatedAudio, ServesOtherApartments)
{
    const auto findSpeakers = [] { EXPECT_EQ(GetDefaultEndpointIDOfFlow(eRender), SimulatedSpeakers().Id()); };
    for (const COINIT model : {COINIT_APARTMENTTHREADED, COINIT_MULTITHREADED})
    {
        std::jthread([&] {
            const SimulatedAudioSystem::Apartment apartment(m_audio, model);
            findSpeakers();
        });
    }
    std::jthread([&] {
        const ComApartment apartment(COINIT_MULTITHREADED);
        findSpeakers();
    });
}

TEST_F(SimulatedAudio, CountsPointersAndRegistrations)
{
    CSystemVolumeControl volume;
    volume.Init("");
    EXPECT_EQ(m_audio.References(), 1);
    volume.SetListener(this);
    EXPECT_EQ(m_audio.References(), 2);
}
