/*
 * Shares audio levels through a machine-wide block of shared memory, one block for each index.
 * Opening by index creates a missing block, while the search only attaches. Levels are relaxed
 * atomics, so each slot stands alone and nothing orders one against another.
 */
#include "channel/MeterIPC.h"

#include <string>

namespace
{

constexpr uint32_t SearchedIndexCount = 100;

std::string BlockName(uint32_t index)
{
    // Index 0 carries no number: 0 gives `Meter_UltoAudioGFX`, 3 gives `Meter_UltoAudioGFX3`.
    return "Meter_UltoAudioGFX" + (index == 0 ? std::string() : std::to_string(index));
}

} // namespace

bool CMeterIPC::Open(uint32_t index)
{
    if (index != AnyIndex)
    {
        OpenIndex(index);
        return IsOpen();
    }

    // The search creates nothing: another client's search would take such a block for a processor's.
    for (uint32_t candidate = 0; candidate < SearchedIndexCount; ++candidate)
    {
        if (m_block.Open(BlockName(candidate), sizeof(MeterIPCBlock), nullptr, /*global*/ true, /*create*/ false))
            return true;
    }
    return false;
}

bool CMeterIPC::OpenIndex(uint32_t index)
{
    // Stays false if the mapping fails, so only `IsOpen` tells a new block from none.
    bool existed = false;
    m_block.Open(BlockName(index), sizeof(MeterIPCBlock), &existed, /*global*/ true, /*create*/ true);
    return existed;
}

std::optional<float> CMeterIPC::Read(uint32_t slot) const
{
    if (slot >= GetMeterCount())
        return std::nullopt;
    return Block().slots[slot].load(std::memory_order_relaxed);
}

void CMeterIPC::Write(uint32_t slot, float value)
{
    if (slot < GetMeterCount())
        Block().slots[slot].store(value, std::memory_order_relaxed);
}
