#pragma once

#include "channel/SharedMemory.h"

#include <optional>

/// The entries that the block's creator writes. The others mean what the processor and its clients agree on.
inline constexpr int32_t RTD_BLOCK_SIZE = 1;
inline constexpr int32_t RTD_LAYOUT_VERSION = 2;

/// Numbers and short texts that a processor and its clients share, addressed by id. Either side may read and write at
/// any time, without a lock. An operation on an entry fails while the block is closed, and for an id that is unknown,
/// of the other kind, or missing from an older block.
class CAPORuntimeData
{
public:
    /// The processor creates the block; a client's call fails until it has.
    bool Open(std::string_view channelName, bool create);
    bool Close();
    bool IsOpen() const { return m_block.IsOpen(); }

    /// An entry of one byte takes the value's low byte.
    bool SetValue(int32_t id, uint32_t value, bool* changed = nullptr);
    std::optional<uint32_t> GetValue(int32_t id) const;

    /// A text is cut to its entry's 260 bytes, and has no terminator when it fills them.
    bool SetText(int32_t id, std::string_view text, bool* changed = nullptr);
    /// The buffer must hold the whole entry. What is left of it is zeroed.
    bool GetText(int32_t id, std::span<char> buffer) const;

    static std::optional<uint32_t> RowOfId(int32_t id);
    static std::optional<uint32_t> OffsetOfId(int32_t id);
    static uint32_t TotalSize();

    enum class Kind
    {
        Value,
        Text
    };

private:
    /// Empty when the entry cannot be used.
    std::span<uint8_t> FindEntry(int32_t id, Kind kind) const;

    CSharedMemory m_block;
    uint32_t m_sizeInUse = 0;
    int32_t m_versionInUse = 0;
};
