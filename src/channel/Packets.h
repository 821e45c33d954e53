#pragma once

// What travels to a processor. A packet lies at an odd address in the shared view, so its records are copied in and
// out, never pointed at.

#include "base/Bytes.h"

#include <array>
#include <cstring>
#include <optional>

enum EIPCPacketType : uint32_t
{
    IPC_SET_PARAMETER = 1,
    /// Only an external module answers this one.
    IPC_GET_PARAMETER = 2,
    IPC_SET_PARAMETERS_ARRAY = 3,
    /// Only an external module answers this one.
    IPC_GET_PARAMETERS_ARRAY = 4,
    IPC_SET_CHUNK = 5,
    IPC_QUERY_STATUS = 7,
    IPC_QUERY_FEATURES = 8,
    IPC_SET_SMOOTHING = 9
};

/// The header of every packet.
struct IPCPacket
{
    EIPCPacketType type;
    uint32_t reserved = 0;
    /// A parameter id, an item count, a chunk id or a smoothing phase.
    uint32_t first = 0;
    /// A chunk's size or a smoothing mode.
    uint32_t second = 0;
};
static_assert(sizeof(IPCPacket) == 16);

/// Every packet but the arrays and the chunk.
struct IPCFixedPacket
{
    IPCPacket header;
    double value = 0;
    uint64_t reserved = 0;
};
static_assert(sizeof(IPCFixedPacket) == 32);

/// The items of an array follow its header.
struct IPCParameterItem
{
    IPCParameterItem() = default;
    IPCParameterItem(uint32_t id, double value) : id(id), value(value) {}
    bool operator==(const IPCParameterItem& other) const { return id == other.id && value == other.value; }

    uint32_t id = 0;
    uint32_t reserved = 0;
    double value = 0;
};
static_assert(sizeof(IPCParameterItem) == 16);

/// Where a packet about one parameter holds its id and value, laid out like an item of an array.
inline constexpr size_t IPCSingleItemOffset = offsetof(IPCPacket, first);

/// The processor answers a query by writing over the request from here on.
inline constexpr size_t IPCReplyOffset = offsetof(IPCPacket, first);

/// The reply to `IPC_QUERY_STATUS`. What the processor counts is its own affair.
using IPCStatusCounters = std::array<uint32_t, 4>;

/// In the reply to `IPC_QUERY_FEATURES`: the processor takes `IPC_SET_SMOOTHING`.
inline constexpr uint32_t IPC_FEATURE_SMOOTHING = 0x1;

/// The packet must have room for the record.
template <typename Record>
void WriteRecord(std::span<uint8_t> packet, size_t offset, const Record& record)
{
    std::memcpy(packet.data() + offset, &record, sizeof record);
}

Bytes MakeFixedPacket(EIPCPacketType type, uint32_t first = 0, uint32_t second = 0, double value = 0);
Bytes MakeArrayPacket(EIPCPacketType type, std::span<const IPCParameterItem> items);
Bytes MakeChunkPacket(uint32_t id, ByteView chunk);

/// The offsets of the items in a packet about one parameter or several: those that it really holds, whatever its
/// count claims. Other packets have none.
std::vector<size_t> ItemOffsetsOf(ByteView packet);
std::vector<IPCParameterItem> ItemsOf(ByteView packet);
