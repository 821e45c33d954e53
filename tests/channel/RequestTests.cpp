#include "ChannelSupport.h"
#include "support/DebugOutputCapture.h"

#include <gmock/gmock.h>

using namespace testing;

namespace
{

Bytes FromHex(std::string text)
{
    std::erase(text, ' ');
    Bytes bytes;
    for (size_t position = 0; position < text.size(); position += 2)
        bytes.push_back(static_cast<uint8_t>(std::stoi(text.substr(position, 2), nullptr, 16)));
    return bytes;
}

class Requests : public Test
{
protected:
    /// Expects exactly these bytes, and writes the reply from byte 8 of the buffer on.
    void Answer(const char* request, const char* reply = "")
    {
        const Bytes expected = FromHex(request);
        EXPECT_EQ(processor.Receive(expected.size()), expected);
        std::ranges::copy(FromHex(reply), processor.memory.bytes.begin() + 1 + 8);
        processor.Acknowledge();
    }

    RawProcessor processor;
    PatientChannel channel;
};

} // namespace

TEST_F(Requests, AreExactOnTheWire)
{
    std::ranges::fill(processor.memory.bytes, 0xEE);
    DebugOutputCapture capture;
    auto client = InBackground([&] {
        const IPCParameterItem items[] = {{0x0102, 1.0}, {3, -2.0}};
        EXPECT_TRUE(SendParameter(channel, 0x01020304, 1.5));
        EXPECT_TRUE(SendParametersArray(channel, items));
        EXPECT_TRUE(SendChunk(channel, 2, AsBytes("abc")));
        EXPECT_TRUE(SendSmoothing(channel, 1, -2));
        EXPECT_THAT(RequestStatus(channel), Optional(ElementsAre(1, 2, 3, 0xFFFFFFFF)));
        EXPECT_THAT(RequestStatus(channel), Optional(Each(0)));
        EXPECT_EQ(RequestFeatures(channel), 0x101u);
    });
    const char* statusQuery = "07000000 00000000 00000000 00000000 0000000000000000 0000000000000000";
    Answer("01000000 00000000 04030201 00000000 000000000000F83F 0000000000000000 EE");
    Answer("03000000 00000000 02000000 00000000"
           "02010000 00000000 000000000000F03F 03000000 00000000 00000000000000C0 EE");
    Answer("05000000 00000000 02000000 03000000 616263");
    Answer("09000000 00000000 01000000 FEFFFFFF 0000000000000000 0000000000000000");
    Answer(statusQuery, "01000000 02000000 03000000 FFFFFFFF");
    Answer(statusQuery);
    Answer("08000000 00000000 00000000 00000000 0000000000000000 0000000000000000", "01010000");
    client.get();

    EXPECT_EQ(processor.memory.bytes[0], 0xEE);
    EXPECT_THAT(channel.requestedTimeouts, Each(300));
    EXPECT_THAT(capture.Take(),
                ElementsAre(AllOf(HasSubstr(" ControlUltoAudioAPO.cpp("), EndsWith("[3]: trace Memory size is 4096\n")),
                            EndsWith("[3]: trace kk= 1, bOk = TRUE, jj=0, nMemorySize=4096, nPacketSize=48, "
                                     "cnSizeOfEachItem=16\n"),
                            EndsWith("[6]: trace Smoothing DB Set -2\n"), EndsWith("[6]: trace Reading Features\n"),
                            EndsWith("[6]: trace Features set to: 257\n")));
}

TEST_F(Requests, AnArrayIsCutToTheBuffer)
{
    const std::pair<uint32_t, std::vector<size_t>> cases[] = {
        {0, {}}, {1, {1}}, {255, {255}}, {256, {255, 1}}, {714, {255, 255, 204}}};
    for (const auto& [count, packetCounts] : cases)
    {
        const std::vector<IPCParameterItem> items = NumberedItems(count);
        auto sent = InBackground([&] { return SendParametersArray(channel, items); });
        std::vector<IPCParameterItem> received;
        for (const size_t packetCount : packetCounts)
        {
            const std::vector<IPCParameterItem> part = ItemsOf(processor.Receive(8192));
            EXPECT_THAT(part, SizeIs(packetCount));
            received.insert(received.end(), part.begin(), part.end());
            processor.Acknowledge();
        }
        EXPECT_TRUE(sent.get());
        EXPECT_EQ(received, items);
    }
}

TEST_F(Requests, AChunkMustFitOnePacket)
{
    EXPECT_FALSE(SendChunk(channel, 0, Bytes(4081, 1)));
    EXPECT_FALSE(IsSet(processor.ready));

    auto sent = InBackground([&] { return SendChunk(channel, 0, Bytes(4080, 1)); });
    EXPECT_EQ(processor.Receive(4096).back(), 1);
    processor.Acknowledge();
    EXPECT_TRUE(sent.get());
}

TEST_F(Requests, AFailureEndsAnArrayAndGivesNoReply)
{
    channel.patient = false;
    EXPECT_FALSE(SendParametersArray(channel, NumberedItems(714)));
    EXPECT_THAT(channel.requestedTimeouts, SizeIs(1));
    EXPECT_FALSE(RequestStatus(channel) || RequestFeatures(channel));

    channel.Close();
    EXPECT_FALSE(SendParametersArray(channel, {}));
}
