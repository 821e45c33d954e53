/*
 * Builds the packets for a processor and finds the parameter items in them again. An array or a
 * chunk is a 16-byte header with its payload right behind; the rest are fixed at 32 bytes. One
 * lookup serves single and array packets, and `ItemsOf` copies out what it finds.
 */
#include "channel/Packets.h"

#include <algorithm>

namespace
{

Bytes MakePacket(const IPCPacket& header, ByteView payload)
{
    Bytes packet(sizeof header + payload.size());
    WriteRecord(packet, 0, header);
    std::ranges::copy(payload, packet.begin() + sizeof header);
    return packet;
}

} // namespace

Bytes MakeFixedPacket(EIPCPacketType type, uint32_t first, uint32_t second, double value)
{
    Bytes packet(sizeof(IPCFixedPacket));
    WriteRecord(packet, 0, IPCFixedPacket{.header = {.type = type, .first = first, .second = second}, .value = value});
    return packet;
}

Bytes MakeArrayPacket(EIPCPacketType type, std::span<const IPCParameterItem> items)
{
    return MakePacket({.type = type, .first = static_cast<uint32_t>(items.size())},
                      ViewBytes(items.data(), items.size_bytes()));
}

Bytes MakeChunkPacket(uint32_t id, ByteView chunk)
{
    return MakePacket({.type = IPC_SET_CHUNK, .first = id, .second = static_cast<uint32_t>(chunk.size())}, chunk);
}

std::vector<size_t> ItemOffsetsOf(ByteView packet)
{
    const std::optional<IPCPacket> header = ReadRecord<IPCPacket>(packet);
    if (!header)
        return {};

    const bool single = header->type == IPC_SET_PARAMETER || header->type == IPC_GET_PARAMETER;
    if (!single && header->type != IPC_SET_PARAMETERS_ARRAY && header->type != IPC_GET_PARAMETERS_ARRAY)
        return {};

    // A single item starts at byte 8, so that its id falls on `first` and its value on the double
    // at 16. Array items start at 16, behind the header.
    const size_t start = single ? IPCSingleItemOffset : sizeof(IPCPacket);
    const size_t claimed = single ? 1 : header->first;
    // The smaller of count and room wins: a count of 5 in a 48-byte packet gives (48 - 16) / 16 =
    // 2 offsets, 16 and 32.
    std::vector<size_t> offsets(std::min(claimed, (packet.size() - start) / sizeof(IPCParameterItem)));
    for (size_t index = 0; index < offsets.size(); ++index)
        offsets[index] = start + index * sizeof(IPCParameterItem);
    return offsets;
}

std::vector<IPCParameterItem> ItemsOf(ByteView packet)
{
    std::vector<IPCParameterItem> items;
    for (const size_t offset : ItemOffsetsOf(packet))
        items.push_back(*ReadRecord<IPCParameterItem>(packet, offset));
    return items;
}
