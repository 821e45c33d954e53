#pragma once

#include "channel/SharedMemory.h"

#include <atomic>
#include <optional>

inline constexpr uint32_t MeterSlotCount = 54;

struct MeterIPCBlock
{
    /// The processor's own.
    uint32_t header;
    std::atomic<float> slots[MeterSlotCount];
};
static_assert(sizeof(MeterIPCBlock) == 220 && std::atomic<float>::is_always_lock_free);

/// The levels that one processor publishes, numbered by the stream index of its endpoint. The processor writes while
/// clients read, without a lock.
class CMeterIPC
{
public:
    /// Asks `Open` for the first block that exists among the indices 0 to 99.
    static constexpr uint32_t AnyIndex = 0xFFFFFFFF;

    /// A block of a given index is created if it is missing, and reads as zeros until its processor starts.
    /// An object that is open keeps the block that it has.
    bool Open(uint32_t index);
    /// Maps the block of one index, creating it if need be, and answers whether it was there before.
    bool OpenIndex(uint32_t index);
    void Close() { m_block.Close(); }

    bool IsOpen() const { return m_block.IsOpen(); }
    uint32_t GetMeterCount() const { return IsOpen() ? MeterSlotCount : 0; }

    /// A slot that is not below the meter count has no value, and writing it does nothing.
    std::optional<float> Read(uint32_t slot) const;
    void Write(uint32_t slot, float value);

private:
    MeterIPCBlock& Block() const { return *reinterpret_cast<MeterIPCBlock*>(m_block.GetBytes().data()); }

    CSharedMemory m_block;
};
