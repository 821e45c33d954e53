/*
 * Checks the output meters and the link between the sliders and the system's volume. For the
 * meters the test takes the processor's place: it writes levels to the shared block, has the
 * plug-in read them and asks for the result. For the volume it changes the simulated speakers or
 * the sliders and looks at the other side, where changes from outside take effect in an idle call.
 */
#include "plugin/core/PluginTest.h"

#include "channel/MeterIPC.h"

#include <cmath>

using namespace testing;

namespace
{

using Volume = PluginTest;

class Meters : public PluginTest
{
protected:
    static constexpr uint32_t LeftSlot = 2;
    static constexpr uint32_t RightSlot = 3;
    // What a slot holds once the plug-in has read it, so that the same level is not taken for a
    // new one.
    static constexpr float Taken = -1;

    Meters()
    {
        // The block outlives the processor, and from then on only the test writes to it.
        m_block.Open(0);
        processor.Kill();
        SimulatedSpeakers().SetVolume(1);
    }

    /// What the two meters show, from rest, for these levels.
    std::array<double, 2> Show(Plugin& plugin, float left, float right)
    {
        m_block.Write(LeftSlot, left);
        m_block.Write(RightSlot, right);
        // Without the reset, the fall from an earlier, higher level would mix into the new
        // reading.
        plugin.Param(PARAM_VU_OUT_L).GetMeter()->ResetValue();
        plugin.Param(PARAM_VU_OUT_R).GetMeter()->ResetValue();
        return Read(plugin);
    }

    static std::array<double, 2> Read(Plugin& plugin)
    {
        std::array<double, 2> levels{};
        CALL(plugin, KP_MetersReadFromDSP);
        for (const unsigned long meter : {0, 1})
            EXPECT_EQ(CALL(plugin, KP_MetersGetValue, meter, &levels[meter], nullptr), KT_OK);
        return levels;
    }

    static void RunFor(Plugin& plugin, DWORD milliseconds)
    {
        // Unsigned subtraction keeps the elapsed time right even when the tick count wraps to 0
        // during the loop.
        for (const DWORD start = GetTickCount(); GetTickCount() - start < milliseconds;)
            plugin.Tick();
    }

    CMeterIPC m_block;
};

std::pair<long, long> ChannelPercents()
{
    const EndpointVolume volume = SimulatedSpeakers().Volume();
    return {std::lround(volume.Channel(0) * 100), std::lround(volume.Channel(1) * 100)};
}

} // namespace

TEST_F(Meters, ShowTheOutputLevelsBehindTheSystemVolume)
{
    const auto plugin = Open();
    EXPECT_THAT(Show(*plugin, 0.5f, 0.25f), ElementsAre(0.5, 0.25));
    // Half of full scale is 20 * log10(0.5), about -6.02 dB.
    EXPECT_NEAR(plugin->Value(PARAM_VU_OUT_L), -6, 0.1);
    EXPECT_THAT((std::array{m_block.Read(LeftSlot), m_block.Read(RightSlot)}), Each(Taken));

    SimulatedSpeakers().SetVolume(0.5f);
    // The volume scales the level before it is limited: 0.8 * 0.5 gives 0.4, and 3 * 0.5 gives
    // 1.5, shown as 1. Levels that are not finite count as silence.
    EXPECT_THAT(Show(*plugin, 0.8f, 3), ElementsAre(DoubleNear(0.4, 0.001), 1));
    EXPECT_THAT(Show(*plugin, NAN, INFINITY), Each(0));

    SimulatedSpeakers().SetMute(true);
    EXPECT_THAT(Show(*plugin, 0.5f, 0.5f), Each(0));
}

TEST_F(Meters, RestWhileThePanelIsHiddenOrNotSupported)
{
    const auto plugin = Open();
    ShowWindow(plugin->windows.frame.Handle(), SW_HIDE);
    EXPECT_THAT(Show(*plugin, 0.5f, 0.5f), Each(0));
    // The level is still in its slot, so a hidden panel does not even read the block.
    EXPECT_EQ(m_block.Read(LeftSlot), 0.5f);

    SimulatedSpeakers().SetFormat(6, 48000);
    EXPECT_THAT(Show(*Open(), 0.5f, 0.5f), Each(0));
}

TEST_F(Meters, AClickClearsTheClipAndAStoppedProcessorTheLevel)
{
    const auto plugin = Open();
    const KCParamExtensionMeter& right = *plugin->Param(PARAM_VU_OUT_R).GetMeter();
    Show(*plugin, 1, 1);
    EXPECT_TRUE(right.IsClipped());
    // The click is on the left meter, but it clears the right one as well.
    plugin->Notify(PARAM_VU_OUT_L);
    EXPECT_FALSE(right.IsClipped());

    // Merely falling back, the level would never reach 0.
    RunFor(*plugin, 600);
    EXPECT_THAT(Read(*plugin), Each(0));
    EXPECT_EQ(right.GetPeakValue(), 0);
}

TEST_F(Meters, FindABlockThatAppearsLater)
{
    m_block.Close();
    // An endpoint that no stream has takes whichever block there is.
    const auto plugin = Open(Advanced, nullptr);
    Read(*plugin);
    ASSERT_TRUE(m_block.Open(0));
    // Gives the plug-in time to look for the block again. The read that follows lets it find the
    // block before the levels are written.
    RunFor(*plugin, 500);
    Read(*plugin);
    EXPECT_THAT(Show(*plugin, 0.5f, 0.25f), ElementsAre(0.5, 0.25));
}

TEST_F(Volume, AChangeFromOutsideWaitsForTheNextIdleCall)
{
    const auto plugin = Open();
    SimulatedSpeakers().SetVolume(0.6f);
    SimulatedSpeakers().SetChannelVolume(1, 0.2f);
    audio.WaitForNotifications();
    EXPECT_EQ(plugin->Value(PARAM_SYSTEM_VOLUME), 80);
    EXPECT_EQ(plugin->Param(PARAM_BALANCE).GetScaleInfo().maximum, 80);

    plugin->Idle();
    EXPECT_EQ(plugin->Value(PARAM_SYSTEM_VOLUME), 60);
    // The right channel's 20 less the volume of 60. The balance's scale follows the volume, so its
    // ends move from 80 to 60.
    EXPECT_EQ(plugin->Value(PARAM_BALANCE), -40);
    EXPECT_EQ(plugin->Param(PARAM_BALANCE).GetScaleInfo().minimum, -60);
}

TEST_F(Volume, TheSlidersSetTheSystemsVolumeAndBalance)
{
    const auto plugin = Open();
    plugin->Set(PARAM_BALANCE, 20);
    // A positive balance lowers the left channel and keeps the right one at the volume of 80.
    EXPECT_EQ(ChannelPercents(), std::pair(60L, 80L));
    plugin->Set(PARAM_BALANCE, 0);
    plugin->Set(PARAM_SYSTEM_VOLUME, 35);
    EXPECT_EQ(ChannelPercents(), std::pair(35L, 35L));

    // The basic edition does not pass its balance on, so the channels stay as they were.
    Open(Basic)->Set(PARAM_BALANCE, 20);
    EXPECT_EQ(ChannelPercents(), std::pair(35L, 35L));
}

TEST_F(Volume, TheBalanceKeepsToTheVolumeThatThePanelHasJustSet)
{
    const auto plugin = Open();
    plugin->Set(PARAM_SYSTEM_VOLUME, 30);
    plugin->Set(PARAM_BALANCE, 10);
    // No idle call came between the two edits. A balance based on the volume read at the start
    // would have given 70 and 80.
    EXPECT_EQ(ChannelPercents(), std::pair(20L, 30L));
}

TEST_F(Volume, AHeldSliderDoesNotFollowTheSystem)
{
    const auto plugin = Open();
    KCEventData event;
    event.where = {100, 110};
    event.buttons[KCEventData::LeftButton] = true;
    CALL(*plugin, KP_DoMouseDown, &event);
    const double held = plugin->Value(PARAM_SYSTEM_VOLUME);

    const auto turnTo = [&](float scalar) {
        SimulatedSpeakers().SetVolume(scalar);
        audio.WaitForNotifications();
        plugin->Idle();
        return plugin->Value(PARAM_SYSTEM_VOLUME);
    };
    EXPECT_EQ(turnTo(0.1f), held);
    CALL(*plugin, KP_DoMouseUp, &event);
    // After the release the slider follows again. The volume differs from the 10 that was ignored,
    // so this is a fresh change and not the earlier one catching up.
    EXPECT_EQ(turnTo(0.2f), 20);
}
