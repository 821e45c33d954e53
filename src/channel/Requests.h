#pragma once

// What a client asks of its processor, one function for each type of packet. Each is true, or has a value, when every
// listening processor acknowledged in time. None opens the channel, tests the write gate or tries again.

#include "channel/ExternalComm.h"
#include "channel/Packets.h"

inline constexpr DWORD RequestTimeoutMs = 300;

bool SendParameter(CExternalComm& channel, uint32_t id, double value);

/// Cuts the items into as many packets as it takes. The first that fails ends the sending, but an external module
/// still gets every item. False when the channel has no buffer; otherwise true for no items.
bool SendParametersArray(CExternalComm& channel, std::span<const IPCParameterItem> items);

/// A chunk that does not fit one packet is refused.
bool SendChunk(CExternalComm& channel, uint32_t id, ByteView chunk);

bool SendSmoothing(CExternalComm& channel, uint32_t phase, int32_t mode);

std::optional<IPCStatusCounters> RequestStatus(CExternalComm& channel);
std::optional<uint32_t> RequestFeatures(CExternalComm& channel);
