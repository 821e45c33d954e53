#include "ChannelSupport.h"
#include "channel/APORuntimeData.h"

#include <gmock/gmock.h>

using namespace testing;

namespace
{

class RuntimeData : public Test
{
protected:
    RawBlock MapBlock() const { return RawBlock("Global\\" + name + "_Mem_Runtime_Data", 1073); }

    const std::string name = OwnChannelName();
    CAPORuntimeData data;
};

} // namespace

TEST_F(RuntimeData, AClientFindsTheBlockOnlyOnceItIsCreated)
{
    EXPECT_FALSE(data.Open(name, false) || data.IsOpen() || data.SetValue(3, 1) || data.GetValue(3));
    EXPECT_FALSE(data.Open(std::string(236, 'x'), true));

    CAPORuntimeData processor;
    ASSERT_TRUE(processor.Open(name, true));
    EXPECT_THAT(MapBlock().Copy(0, 8), ElementsAre(0x31, 0x04, 0, 0, 0, 0, 0, 0));
    ASSERT_TRUE(data.Open(name, false));
    EXPECT_TRUE(data.SetValue(3, 77));

    // A processor that restarts keeps what its clients wrote.
    EXPECT_TRUE(processor.Close() && processor.Open(name, true));
    EXPECT_EQ(processor.GetValue(3), 77u);
}

TEST_F(RuntimeData, ValuesLieAtTheirOffsets)
{
    const struct
    {
        int32_t id;
        uint32_t offset;
        size_t size;
    } entries[] = {{3, 8, 4},     {4, 12, 1},    {11, 19, 1},   {12, 20, 4},   {17, 1064, 1},
                   {18, 1065, 1}, {21, 1066, 1}, {22, 1067, 4}, {23, 1071, 1}, {24, 1072, 1}};

    const RawBlock block = MapBlock();
    ASSERT_TRUE(data.Open(name, false));
    for (const auto& [id, offset, size] : entries)
    {
        SCOPED_TRACE(id);
        std::ranges::fill(block.bytes, 0);
        bool changed = false;
        EXPECT_TRUE(data.SetValue(id, 0x78563412, &changed) && changed);
        EXPECT_TRUE(data.SetValue(id, 0x78563412, &changed) && !changed);

        Bytes expected(1073);
        std::copy_n("\x12\x34\x56\x78", size, expected.begin() + offset);
        EXPECT_EQ(block.Copy(0, 1073), expected);
        EXPECT_EQ(data.GetValue(id), size == 1 ? 0x12u : 0x78563412u);
        EXPECT_EQ(CAPORuntimeData::OffsetOfId(id), offset);
    }
    for (const int32_t id : {-1, 0, 13, 19, 20, 25})
        EXPECT_FALSE(data.SetValue(id, 1) || data.GetValue(id)) << id;
}

TEST_F(RuntimeData, TextsAreCutToTheirEntries)
{
    ASSERT_TRUE(data.Open(name, true));
    EXPECT_TRUE(data.SetText(14, std::string(300, 'x')));
    EXPECT_EQ(AsText(MapBlock().Copy(283, 262)), '\0' + std::string(260, 'x') + '\0');

    std::string buffer(262, '?');
    EXPECT_FALSE(data.GetText(14, std::span(buffer).first(259)) || data.GetText(12, buffer) || data.SetText(12, "x"));
    EXPECT_EQ(buffer, std::string(262, '?'));
    EXPECT_TRUE(data.GetText(14, std::span(buffer).first(260)) && data.GetText(14, buffer));
    EXPECT_EQ(buffer, std::string(260, 'x') + '\0' + '\0');

    bool changed = false;
    EXPECT_TRUE(data.SetText(14, "xx", &changed) && changed);
    EXPECT_TRUE(data.SetText(14, "xx", &changed) && !changed);
    EXPECT_TRUE(data.GetText(14, buffer));
    EXPECT_STREQ(buffer.c_str(), "xx");
}

TEST_F(RuntimeData, OnlyAnOlderBlockDecidesWhatIsInUse)
{
    const RawBlock block = MapBlock();
    WriteRecord(block.bytes, 0, std::array<int32_t, 2>{12, 1});
    EXPECT_TRUE(data.Open(name, false) && data.SetValue(24, 1));

    data.Close();
    WriteRecord(block.bytes, 4, int32_t{-1});
    EXPECT_TRUE(data.Open(name, false));
    EXPECT_FALSE(data.SetValue(24, 1));
}
