#include "control/ControlSupport.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace
{

/// On stream 0, where a transport without a handle looks.
class PresetTransport : public testing::Test
{
protected:
    SandboxedSimulator m_simulator{0};
    CUltoAudioPreset m_preset;
};

} // namespace

TEST_F(PresetTransport, WritesParametersAndThenChunks)
{
    m_simulator.Start();
    m_preset.SetChunk(0, {});
    EXPECT_FALSE(m_preset.WriteToApo());
    EXPECT_THAT(m_simulator.TakePackets(), IsEmpty());

    m_preset.SetChunk(7, AsBytes("chunk"));
    EXPECT_TRUE(m_preset.WriteToApo());
    EXPECT_THAT(m_simulator.TakePackets(), ElementsAre(MakeChunkPacket(7, AsBytes("chunk"))));

    m_preset.SetParam(44, 1);
    m_preset.SetParam(42, -2.5);
    const KorvaFXHandle second(KorvaFX_Initialize("APORenderB"));
    EXPECT_TRUE(m_preset.WriteToApo(second.get()));
    EXPECT_THAT(TakeTraffic(m_simulator, EAPOType::RenderB), ElementsAre("array 44=1 42=-2.5", "chunk"));
    EXPECT_THAT(m_simulator.TakePackets(), IsEmpty());
    EXPECT_TRUE(KorvaFX_IsConnectionActive(second.get())) << "the caller's handle stays open";
}

TEST_F(PresetTransport, AWriteFailsUnlessEverythingArrives)
{
    m_preset.SetParam(44, 1);
    EXPECT_FALSE(m_preset.WriteToApo());

    m_simulator.Start();
    m_preset.SetChunk(0, Bytes(10'000));
    m_preset.SetChunk(1, AsBytes("fits the channel"));
    EXPECT_FALSE(m_preset.WriteToApo());
    EXPECT_THAT(TakeTraffic(m_simulator), ElementsAre("array 44=1", "chunk"));
}

TEST_F(PresetTransport, ReadsBothFamiliesAndTheWholeFirstChunk)
{
    m_preset.SetParam(44, 1);
    m_preset.SetChunk(3, AsBytes("old"));
    EXPECT_FALSE(m_preset.ReadFromApo());
    EXPECT_TRUE(m_preset.IsEmpty());

    constexpr uint32_t Uncatalogued = 9999;
    const Bytes chunk(3000, 0xA5);
    CUltoAudioPreset written;
    for (const uint32_t id : {1003u, 2305u, Uncatalogued, 44u})
        written.SetParam(id, id / 2.0);
    written.SetChunk(0, chunk);
    written.SetChunk(1, AsBytes("second"));
    m_simulator.Start();
    ASSERT_TRUE(written.WriteToApo());

    m_preset.m_strName = "Kept";
    ASSERT_TRUE(m_preset.ReadFromApo());
    EXPECT_THAT(m_preset.m_ParamIDs, ElementsAre(44, 2305, 1003));
    EXPECT_THAT(m_preset.m_ParamValues, ElementsAre(22, 1152.5, 501.5));
    EXPECT_THAT(m_preset.m_ChunkIDs, ElementsAre(0));
    EXPECT_THAT(m_preset.m_Chunks, ElementsAre(chunk));
    EXPECT_EQ(m_preset.GetName(), "Kept");

    const KorvaFXHandle second(KorvaFX_Initialize("APORenderB"));
    EXPECT_FALSE(m_preset.ReadFromApo(second.get()));
}

TEST_F(PresetTransport, EachIndexLoadsTheDefaultsThatWereSavedToIt)
{
    m_preset.m_nOutputMode = m_preset.m_nSoundMode = 0;
    for (uint32_t index = 0; index <= 14; ++index)
    {
        SCOPED_TRACE(index);
        m_preset.SetParam(44, index);
        const CUltoAudioPresetSet saved = MakeSet({m_preset});
        const bool isKnown = index != 4 && index != 11 && index != 14;
        EXPECT_EQ(saved.SaveDefaultToApo(index), isKnown);

        CUltoAudioPresetSet loaded;
        EXPECT_EQ(loaded.LoadDefaultPresets(index), isKnown);
        EXPECT_EQ(loaded == saved, isKnown);
    }

    m_preset.SetParam(0x10000, 1);
    EXPECT_FALSE(MakeSet({m_preset}).SaveDefaultToApo(0)) << "the id does not fit the blob";
}
