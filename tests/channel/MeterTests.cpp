#include "ChannelSupport.h"
#include "channel/MeterIPC.h"

#include <gmock/gmock.h>

TEST(Meters, SlotsAreFloatsBehindTheHeader)
{
    const std::pair<uint32_t, const char*> names[] = {{0, "Global\\Meter_UltoAudioGFX"},
                                                      {10, "Global\\Meter_UltoAudioGFX10"}};
    for (const auto& [index, name] : names)
    {
        const RawBlock block(name, 220);
        WriteRecord(block.bytes, 12, 0.75f);

        CMeterIPC meters;
        EXPECT_TRUE(meters.OpenIndex(index));
        EXPECT_EQ(meters.Read(2), 0.75f);
        meters.Write(53, 0.5f);
        EXPECT_EQ(ReadRecord<float>(block.bytes, 216), 0.5f);
        EXPECT_FALSE(meters.Read(54));

        meters.Close();
        meters.Write(2, 0);
        EXPECT_FALSE(meters.Read(2) || meters.GetMeterCount() != 0);
    }
}

TEST(Meters, AGivenIndexWaitsForItsProcessor)
{
    EXPECT_FALSE(CMeterIPC().OpenIndex(2));

    CMeterIPC meters;
    ASSERT_TRUE(meters.Open(2));
    EXPECT_EQ(meters.Read(3), 0.0f);
    WriteRecord(RawBlock("Global\\Meter_UltoAudioGFX2", 220).bytes, 16, 0.25f);
    EXPECT_EQ(meters.Read(3), 0.25f);
}

TEST(Meters, TheSearchTakesTheFirstBlockThatExists)
{
    CMeterIPC meters;
    EXPECT_FALSE(meters.Open(CMeterIPC::AnyIndex) || meters.IsOpen());

    const RawBlock third("Global\\Meter_UltoAudioGFX3", 220);
    const RawBlock seventh("Global\\Meter_UltoAudioGFX7", 220);
    EXPECT_FALSE(third.existed);
    WriteRecord(third.bytes, 4, 3.0f);
    EXPECT_TRUE(meters.Open(CMeterIPC::AnyIndex));
    EXPECT_EQ(meters.Read(0), 3.0f);
}
