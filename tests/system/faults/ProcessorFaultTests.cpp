// The processor fails while the user drags the first band's gain.

#include "catalog/ParamIds.h"
#include "system/faults/FaultTest.h"

namespace
{

// Holds the first band's marker down from the constructor on and drags it while the processor is
// killed, silenced, stopped or restarted. Each step checks the panel's value, its picture and the
// store, none of which may depend on the processor; whether the processor holds the gain is asked
// separately. The tests differ in when the fault comes and in what must have caught up once the
// processor is back.
class ProcessorFaults : public FaultTest
{
protected:
    ProcessorFaults()
    {
        processor.SetMetersMoving(false);
        panel.Press("Band1Marker");
    }

    double Gain() const { return panel.Value(PARAM_BAND_1_GAIN); }

    /// A step towards 0 dB and perhaps beyond, which the panel and the store must follow whatever the processor does.
    void Drag()
    {
        const double gain = Gain();
        const Picture look = panel.Look();
        // A gain above 0 moves the pointer 3 to 30 pixels down, any other moves it up. The marker
        // thus never sticks at an end of its range, where the checks below would fail.
        panel.DragBy(0, dice.Between(3, 30) * (gain > 0 ? 1 : -1));
        EXPECT_NE(Gain(), gain);
        EXPECT_NE(panel.Look(), look);
        EXPECT_EQ(Stored(UAAP_PEQ2_BAND1_GAIN), Gain());
    }

    bool ProcessorHoldsGain() const { return processor.Value(UAAP_PEQ2_BAND1_GAIN) == Gain(); }

    /// On a busy machine a healthy processor can miss a step too.
    bool DragReachesProcessor()
    {
        for (int step = 0; step < 100; ++step)
        {
            Drag();
            if (ProcessorHoldsGain())
                return true;
        }
        return false;
    }

    /// It dies with the panel's packet unread, while the panel waits for the acknowledgement.
    void KillInExchange()
    {
        processor.SetSilent(true);
        // The drag blocks this thread until the exchange ends, so another one must do the killing.
        // It is joined when the function returns.
        const std::jthread killer([&] {
            EXPECT_TRUE(processor.WaitUntilBusy());
            processor.Kill();
        });
        Drag();
    }

    ShownPanel panel{library};
};

TEST_F(ProcessorFaults, TheDragGoesOnAndARestartedProcessorHoldsItsLastValue)
{
    const std::pair<const char*, std::function<void()>> faults[] = {
        {"killed", [&] { processor.Kill(); }},
        {"hung", [&] { processor.SetSilent(true); }},
        {"killed in an exchange", [&] { KillInExchange(); }},
        {"stopped", [&] { processor.Stop(); }},
    };
    // Twelve rounds over four faults give each three turns; round 5, for example, takes 5 % 4 = 1,
    // the hung processor.
    for (int round = 0; round < 12 && GoesOn(); ++round)
    {
        const auto& [name, fault] = faults[round % std::size(faults)];
        SCOPED_TRACE(name);
        ASSERT_TRUE(DragReachesProcessor());

        fault();
        for (int steps = dice.Between(1, 3); steps > 0; --steps)
            Drag();
        EXPECT_FALSE(panel.ShowsStatus());

        processor.Start();
        // No drag follows the start, so the value must have arrived through the restart itself.
        EXPECT_TRUE(ProcessorHoldsGain());
    }
}

TEST_F(ProcessorFaults, TheDragOutlastsRestartsThatComeAtAnyMoment)
{
    std::future<void> restarts = std::async(std::launch::async, [&] {
        for (int count = 0; count < 10; ++count)
            processor.Start();
    });
    while (restarts.wait_for(std::chrono::seconds(0)) != std::future_status::ready && !HasFailure())
        Drag();
    // Waits for the restarts even after a failed step, and passes on an exception from their
    // thread.
    restarts.get();
    EXPECT_TRUE(DragReachesProcessor());
}

TEST_F(ProcessorFaults, AProcessorThatWakesUpEndsOnTheLastValueAndIsReachedAgain)
{
    processor.SetSilent(true);
    Drag();
    // Makes sure that the first step has woken it, so that the next two change the gain behind its
    // back.
    ASSERT_TRUE(processor.WaitUntilBusy());
    Drag();
    Drag();
    // It was woken for the first step, and reads the packet only now.
    processor.SetSilent(false);
    EXPECT_TRUE(processor.WaitUntil([&] { return ProcessorHoldsGain(); }));
    EXPECT_TRUE(DragReachesProcessor());
}

TEST_F(ProcessorFaults, ModesSwitchWhileItHangsAndTheMetersComeBackWithIt)
{
    const auto level = [&] {
        double value = 0;
        long clipped = 0;
        panel.Idle();
        EXPECT_EQ(CALL(panel, KP_MetersGetValue, 0, &value, &clipped), KT_OK);
        return value;
    };

    processor.SetSilent(true);
    Drag();
    panel.Release();
    const double musicGain = Gain();
    panel.Click("ModeMovies");
    EXPECT_EQ(panel.Value(PARAM_SOUND_MODE_MOVIES), 1);
    EXPECT_NE(Gain(), musicGain);

    processor.Kill();
    // With the processor dead the level must fall to 0 rather than stay at its last reading.
    EXPECT_TRUE(Eventually([&] { return level() == 0; }));
    processor.SetMetersMoving(true);
    processor.Start();
    EXPECT_TRUE(ProcessorHoldsGain());
    EXPECT_TRUE(Eventually([&] { return level() > 0; }));

    // The gain dragged while the processor hung must have been kept for its own mode.
    panel.Click("ModeMusic");
    EXPECT_EQ(Gain(), musicGain);
}

} // namespace
