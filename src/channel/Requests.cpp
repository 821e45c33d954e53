/*
 * Turns each request into a packet, sends it with the common timeout and passes on whether it was
 * acknowledged. A query finds its answer in the buffer that it sent, because the reply overwrites
 * the request. A long list of parameters is cut to the channel's packet size and goes out in order
 * until a packet fails.
 */
#include "channel/Requests.h"

#include "base/Trace.h"

#include <algorithm>

namespace
{

/// Requests are traced under the name of the processor instance that makes them, so that one filter shows both.
constexpr const char* TraceSource = "ControlUltoAudioAPO.cpp";

bool Send(CExternalComm& channel, Bytes packet)
{
    return channel.Send(RequestTimeoutMs, packet);
}

template <typename Reply>
std::optional<Reply> Query(CExternalComm& channel, EIPCPacketType type)
{
    // Needs a buffer that outlives the call, as the reply lands in it from byte 8 on. That leaves
    // 24 of the 32 bytes, enough for the 16 of the status counters.
    Bytes packet = MakeFixedPacket(type);
    return channel.Send(RequestTimeoutMs, packet) ? ReadRecord<Reply>(packet, IPCReplyOffset) : std::nullopt;
}

} // namespace

bool SendParameter(CExternalComm& channel, uint32_t id, double value)
{
    return Send(channel, MakeFixedPacket(IPC_SET_PARAMETER, id, 0, value));
}

bool SendParametersArray(CExternalComm& channel, std::span<const IPCParameterItem> items)
{
    constexpr int ItemSize = sizeof(IPCParameterItem);

    const uint32_t memorySize = channel.GetMaxPacketSize();
    DebugTrace(TraceSource, __LINE__, TRACE_INFO, nullptr, "Memory size is %d", memorySize);
    // One header and one item, 32 bytes, must fit. With less, the division below would give 0
    // items per packet and the loop would never advance, or the subtraction would wrap.
    if (memorySize < sizeof(IPCPacket) + ItemSize)
        return false;

    // For 100 bytes this is (100 - 16) / 16 = 5, so 12 items go out as 5, 5 and 2.
    const size_t itemsPerPacket = (memorySize - sizeof(IPCPacket)) / ItemSize;
    for (size_t done = 0; done < items.size();)
    {
        const size_t count = std::min(itemsPerPacket, items.size() - done);
        Bytes packet = MakeArrayPacket(IPC_SET_PARAMETERS_ARRAY, items.subspan(done, count));
        // Moves on before the send, so that after a failure `done` already lies behind the failed
        // packet.
        done += count;

        const bool sent = channel.Send(RequestTimeoutMs, packet);
        DebugTrace(TraceSource, __LINE__, TRACE_INFO, nullptr,
                   "kk= %d, bOk = %s, jj=%d, nMemorySize=%d, nPacketSize=%d, cnSizeOfEachItem=%d",
                   static_cast<int>(done - 1), sent ? "TRUE" : "FALSE", 0, memorySize, static_cast<int>(packet.size()),
                   ItemSize);
        if (!sent)
        {
            // If the second packet of 5, 5 and 2 fails, the last 2 items are forwarded. After a
            // failure of the last packet this array is empty.
            Bytes rest = MakeArrayPacket(IPC_SET_PARAMETERS_ARRAY, items.subspan(done));
            channel.ForwardToModule(rest);
            return false;
        }
    }
    return true;
}

bool SendChunk(CExternalComm& channel, uint32_t id, ByteView chunk)
{
    return Send(channel, MakeChunkPacket(id, chunk));
}

bool SendSmoothing(CExternalComm& channel, uint32_t phase, int32_t mode)
{
    DebugTrace(TraceSource, __LINE__, TRACE_DETAIL, nullptr, "Smoothing DB Set %d", mode);
    // The mode travels in an unsigned field, so -1 is sent as 0xFFFFFFFF.
    return Send(channel, MakeFixedPacket(IPC_SET_SMOOTHING, phase, mode));
}

std::optional<IPCStatusCounters> RequestStatus(CExternalComm& channel)
{
    return Query<IPCStatusCounters>(channel, IPC_QUERY_STATUS);
}

std::optional<uint32_t> RequestFeatures(CExternalComm& channel)
{
    DebugTrace(TraceSource, __LINE__, TRACE_DETAIL, nullptr, "Reading Features");
    const std::optional<uint32_t> features = Query<uint32_t>(channel, IPC_QUERY_FEATURES);
    if (features)
        DebugTrace(TraceSource, __LINE__, TRACE_DETAIL, nullptr, "Features set to: %u", *features);
    return features;
}
