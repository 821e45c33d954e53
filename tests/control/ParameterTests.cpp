/*
 * Checks parameters, arrays, chunks, properties and runtime data as they pass from a control
 * handle to the store and on to a processor. The simulator plays the processor and records its
 * traffic, so a test can tell a value that was sent from one that was merely stored. Several
 * writes return false although the value was stored, because the result tells whether a processor
 * took it. The tests also cover exclusive clients, bypass, smoothing and external modules.
 */
#include "control/ControlSupport.h"
#include "support/DebugOutputCapture.h"
#include "support/TestModule.h"

#include <numeric>

using namespace testing;

namespace
{

struct Parameters : Test
{
    std::vector<std::string> Traffic() { return TakeTraffic(simulator); }

    // Declared first because its sandbox has to exist before a handle is opened and outlive it.
    SandboxedSimulator simulator;
    const KorvaFXHandle owner = OpenOwn();
    const KORVAFX render = owner.get();
};

} // namespace

TEST_F(Parameters, AValueIsStoredWithoutAProcessorAndTheNextWriteReachesOne)
{
    EXPECT_FALSE(KorvaFX_IsConnectionActive(render));
    // False says that no processor took the value; the next line shows that it was stored all the
    // same.
    EXPECT_FALSE(KorvaFX_SetParameter(render, 4, 25));
    EXPECT_EQ(OwnKey().ReadDouble("Param4"), 25);

    simulator.Start();
    EXPECT_TRUE(KorvaFX_IsConnectionActive(render));
    EXPECT_TRUE(KorvaFX_SetParameter(render, 7, 0.5));
    // Parameter 4 is missing from the traffic although the simulator has its 25, which it can have
    // only from the store.
    EXPECT_THAT(Traffic(), ElementsAre("set 7=0.5"));
    EXPECT_EQ(simulator.Value(4), 25);
}

TEST_F(Parameters, AHungAndThenKilledProcessorLosesNoSetting)
{
    simulator.Start();
    // A silent processor still exists but does not answer, whereas a killed one is gone. Writes
    // fail in both cases and must still be stored.
    simulator.SetSilent(true);
    EXPECT_FALSE(KorvaFX_SetParameter(render, 4, 1));
    EXPECT_FALSE(KorvaFX_SetParameter(render, 4, 2));
    simulator.Kill();
    EXPECT_FALSE(KorvaFX_SetParameter(render, 5, 3));

    simulator.Start();
    EXPECT_TRUE(KorvaFX_SetParameter(render, 6, 4));
    EXPECT_THAT(Traffic(), ElementsAre("set 6=4"));
    // The restarted processor has the last value written to parameter 4, 2 and not 1.
    EXPECT_EQ(simulator.Value(4), 2);
    EXPECT_EQ(simulator.Value(5), 3);
}

TEST_F(Parameters, AnArrayIsStoredSentAndReadBack)
{
    simulator.Start();
    // One more id than is written, so that the last one, 400, has no value when the array is read
    // back.
    std::vector<uint32_t> ids(301);
    std::vector<double> values(301);
    std::iota(ids.begin(), ids.end(), 100);
    std::iota(values.begin(), values.end(), 0.5);

    EXPECT_TRUE(KorvaFX_SetParametersArray(render, ids.data(), values.data(), 300));
    // The packets have 256 and 46 slots of 16 bytes, 302 for 300 pairs, which fits 255 and 45
    // values with one further slot each.
    EXPECT_THAT(simulator.TakePackets(), ElementsAre(SizeIs(256 * 16), SizeIs(46 * 16)));
    // Id 399 is at index 299 and therefore holds 0.5 + 299.
    EXPECT_EQ(simulator.Value(399), 299.5);

    // A missing value makes the read false and does not end it.
    std::swap(ids.front(), ids.back());
    std::vector<double> read(301, -1.0);
    // After the swap the missing id 400 comes first. Its element keeps the -1 and the later ones
    // are still filled in.
    EXPECT_FALSE(KorvaFX_GetParametersArray(render, ids.data(), read.data(), 301));
    EXPECT_EQ(read[0], -1.0);
    EXPECT_EQ(read[299], 299.5);
    // Null pointers are accepted for a count of 0 and refused for a count of 1.
    EXPECT_TRUE(KorvaFX_GetParametersArray(render, nullptr, nullptr, 0));
    EXPECT_FALSE(KorvaFX_SetParametersArray(render, nullptr, nullptr, 1));
}

TEST_F(Parameters, AChunkThatFitsNoPacketIsStoredAllTheSame)
{
    simulator.Start();
    const Bytes large(5000, 1);
    EXPECT_TRUE(KorvaFX_SetChunk(render, 2, "abc", 3));
    // False, since 5000 bytes cannot be sent, but the whole chunk can be read back from the store
    // afterwards.
    EXPECT_FALSE(KorvaFX_SetChunk(render, 0, large.data(), 5000));
    EXPECT_THAT(Traffic(), ElementsAre("chunk"));
    EXPECT_EQ(ReadWholeChunk(render, 0), large);

    char buffer[8] = "";
    uint32_t size = 0;
    // The size goes in as 0 and the read succeeds, so it is purely an output. The caller has to
    // provide a buffer that is large enough.
    EXPECT_TRUE(KorvaFX_GetChunk(render, 2, buffer, &size));
    EXPECT_EQ(std::string_view(buffer, size), "abc");
    EXPECT_FALSE(KorvaFX_GetChunk(render, 2, nullptr, &size));
    EXPECT_FALSE(KorvaFX_GetChunk(render, 3, buffer, &size));
    EXPECT_EQ(size, 0u);
}

TEST_F(Parameters, AnExclusiveClientShutsTheOthersOutUntilItLeaves)
{
    simulator.Start();
    // The exclusive client arrives second and still shuts out the handle that the fixture opened
    // before it.
    KorvaFXHandle exclusive = OpenOwn("APORenderA", KORVAFX_INIT_EXCLUSIVE);
    const uint32_t id = 4;
    const double value = 1;
    EXPECT_FALSE(KorvaFX_SetParameter(render, id, value));
    EXPECT_FALSE(KorvaFX_SetParametersArray(render, &id, &value, 1));
    EXPECT_FALSE(KorvaFX_SetChunk(render, 0, "a", 1));
    EXPECT_FALSE(KorvaFX_SetDoubleBufferingMode(render, SMOOTHING_BEGIN, 0));
    EXPECT_FALSE(render->QueryStatus(nullptr, nullptr, nullptr, nullptr));
    // A refused write is not stored either, unlike one that merely finds no processor.
    EXPECT_THAT(OwnKey().ValueNames(), IsEmpty());

    EXPECT_TRUE(KorvaFX_SetParameter(exclusive.get(), id, 2));
    // Releasing the handle is what ends the exclusivity; the other client need not reopen its own.
    exclusive.reset();
    EXPECT_TRUE(KorvaFX_SetParameter(render, id, 3));
    EXPECT_THAT(Traffic(), ElementsAre("set 4=2", "set 4=3"));
}

TEST_F(Parameters, ABypassHoldsItsParameterBackUntilItEnds)
{
    simulator.Start();
    KorvaFX_SetParameter(render, 1, 0.25);
    KorvaFX_SetBypassMode(render, true);
    // The repeated call must not take the 1 of the bypass for the user's value. It sends nothing
    // more, and 0.25 can still be read.
    KorvaFX_SetBypassMode(render, true);
    EXPECT_EQ(CurrentValue(render, 1), 0.25);
    EXPECT_TRUE(KorvaFX_SetParameter(render, 1, 0.5));
    EXPECT_EQ(CurrentValue(render, 1), 0.5);

    const uint32_t ids[] = {1, 4};
    const double values[] = {0.75, 9};
    // Parameter 1 is held back inside an array as well: the processor gets 1=1 4=9 while 0.75
    // waits for the end of the bypass.
    KorvaFX_SetParametersArray(render, ids, values, 2);
    EXPECT_EQ(OwnKey().ReadDouble("Param1"), 1);

    KorvaFX_SetBypassMode(render, false);
    // The last value written during the bypass wins, so neither 0.25 nor 0.5 comes back.
    EXPECT_EQ(OwnKey().ReadDouble("Param1"), 0.75);
    EXPECT_THAT(Traffic(), ElementsAre("set 1=0.25", "set 1=1", "array 1=1 4=9", "set 1=0.75"));
}

TEST_F(Parameters, AProcessorThatCanSmoothIsAskedOnceAndLeftToIt)
{
    simulator.Start();
    // An end without a begin is false and causes no traffic, not even the question about features.
    EXPECT_FALSE(KorvaFX_SetDoubleBufferingMode(render, SMOOTHING_END, 0));
    EXPECT_TRUE(KorvaFX_SetDoubleBufferingMode(render, SMOOTHING_BEGIN, 0));
    // Phase 2 goes straight to the processor, without asking for its features again.
    EXPECT_TRUE(KorvaFX_SetDoubleBufferingMode(render, 2, 0));
    EXPECT_THAT(Traffic(), ElementsAre("features", "smoothing 0", "smoothing 2"));
}

TEST_F(Parameters, AnyOtherIsBypassedFromTheFirstBeginToTheFirstEnd)
{
    simulator.SetSmoothing(false);
    simulator.Start();
    DebugOutputCapture capture;
    for (const uint32_t phase : {SMOOTHING_BEGIN, SMOOTHING_BEGIN, SMOOTHING_END, SMOOTHING_END})
        EXPECT_TRUE(KorvaFX_SetDoubleBufferingMode(render, phase, 0));
    // Each of the four calls asks for the features, but only the first begin sets the bypass and
    // only the first end lifts it. The repeated begin and end have nothing further to send.
    EXPECT_THAT(Traffic(), ElementsAre("features", "set 1=1", "features", "features", "set 1=0", "features"));
    EXPECT_THAT(capture.Take(),
                Contains(AllOf(HasSubstr(" ControlUltoAudioAPO.cpp("), EndsWith("[6]: trace Smoothing BP Begin\n"))));
}

TEST_F(Parameters, StatusAndRuntimeDataNeedAProcessorWhichMayStartLater)
{
    int32_t value = 5;
    uint32_t parameters = 0;
    // The handle was opened before any processor ran, and it must find the one that starts later
    // without being reopened.
    EXPECT_FALSE(render->QueryStatus(nullptr, &parameters, nullptr, nullptr));
    EXPECT_FALSE(KorvaFX_GetRuntimeData_Value(render, 1, &value));

    simulator.Start();
    KorvaFX_SetParameter(render, 4, 1);
    EXPECT_TRUE(render->QueryStatus(nullptr, &parameters, nullptr, nullptr));
    // Exactly one parameter has been written since the processor started.
    EXPECT_EQ(parameters, 1u);

    // A second client reads what the first has written, so the runtime data belongs to the
    // processor and not to a handle.
    const KorvaFXHandle other = OpenOwn();
    char text[260];
    EXPECT_TRUE(KorvaFX_SetRuntimeData_Value(render, 3, -7));
    EXPECT_TRUE(KorvaFX_SetRuntimeData_Text(render, 13, "text"));
    // The refused null must not erase the text, which is read back below.
    EXPECT_FALSE(KorvaFX_SetRuntimeData_Text(render, 13, nullptr));
    EXPECT_TRUE(KorvaFX_GetRuntimeData_Value(other.get(), 3, &value));
    EXPECT_EQ(value, -7);
    EXPECT_TRUE(KorvaFX_GetRuntimeData_Text(other.get(), 13, text, sizeof text));
    EXPECT_STREQ(text, "text");
    // A value that was not set is false and leaves 0 behind, not the -7 of the read before it.
    EXPECT_FALSE(KorvaFX_GetRuntimeData_Value(other.get(), 19, &value));
    EXPECT_EQ(value, 0);
}

TEST_F(Parameters, APropertyOtherThanTheEndpointIsDeliveredAndStillFalse)
{
    EXPECT_TRUE(KorvaFX_SetProperty(render, 2, "abcd", 4));
    EXPECT_EQ(OwnKey().ReadString("Property2"), "abcd");

    char buffer[8] = "";
    uint32_t size = 0;
    // One byte short: nothing is copied. With all four bytes the value arrives although the result
    // is false again, so a caller cannot judge these properties by the result.
    EXPECT_FALSE(KorvaFX_GetProperty(render, 2, buffer, 3, &size));
    EXPECT_STREQ(buffer, "");
    EXPECT_FALSE(KorvaFX_GetProperty(render, 2, buffer, 4, &size));
    EXPECT_EQ(std::string_view(buffer, size), "abcd");
}

TEST_F(Parameters, AnExtraArgumentThatNamesAModuleMakesItAReceiver)
{
    const TestModule module;
    KorvaFXHandle external = OpenOwn("APORenderGFX", 0, TestModule::FileName);
    EXPECT_THAT(module->calls, ElementsAre(Format("Initialize(%u, 0, TestModule.dll)", OwnStream())));
    // The module has taken the value, as the next line shows, but no processor is running, and
    // that decides the result.
    EXPECT_FALSE(KorvaFX_SetParameter(external.get(), 4, 1));
    EXPECT_EQ(module->values[4], 1);

    // A module that has lost its connection is initialised again by the next write.
    simulator.Start();
    module->connectionActive = false;
    EXPECT_TRUE(KorvaFX_SetParameter(external.get(), 4, 2));
    EXPECT_EQ(module->values[4], 2);
    EXPECT_EQ(simulator.Value(4), 2);
    // The new initialisation must replace the old handle; a count of 2 would mean that the first
    // had leaked.
    EXPECT_EQ(module->openHandles, 1);

    external.reset();
    EXPECT_EQ(module->openHandles, 0);
}
