#include "channel/APORuntimeData.h"

#include "base/Bytes.h"
#include "base/Table.h"

#include <cstring>
#include <string>

namespace
{

using enum CAPORuntimeData::Kind;

constexpr int32_t LayoutVersion = 0;

struct Row
{
    int32_t id;
    uint32_t size;
    CAPORuntimeData::Kind kind;
    int32_t minimumVersion = 0;
};

/// The entries lie in this order, without padding. New ones go at the end, with the version that brought them.
constexpr Row APORuntimeDataLayout[] = {
    {RTD_BLOCK_SIZE, 4, Value},
    {RTD_LAYOUT_VERSION, 4, Value},
    {3, 4, Value},
    {4, 1, Value},
    {5, 1, Value},
    {6, 1, Value},
    {7, 1, Value},
    {8, 1, Value},
    {9, 1, Value},
    {10, 1, Value},
    {11, 1, Value},
    {12, 4, Value},
    {13, 260, Text},
    {14, 260, Text},
    {15, 260, Text},
    {16, 260, Text},
    {17, 1, Value},
    {18, 1, Value},
    {21, 1, Value},
    {22, 4, Value},
    {23, 1, Value},
    {24, 1, Value},
};

constexpr uint32_t OffsetOfRow(size_t index)
{
    uint32_t offset = 0;
    for (const Row& row : std::span(APORuntimeDataLayout).first(index))
        offset += row.size;
    return offset;
}

constexpr uint32_t BlockSize = OffsetOfRow(std::size(APORuntimeDataLayout));
static_assert(BlockSize == 1073);

/// Cuts or zero-fills the data to the entry's size.
bool Store(std::span<uint8_t> entry, ByteView data, bool* changed)
{
    if (entry.empty())
        return false;

    Bytes content(data.begin(), data.end());
    content.resize(entry.size());
    if (changed)
        *changed = !std::ranges::equal(entry, content);
    std::ranges::copy(content, entry.begin());
    return true;
}

} // namespace

bool CAPORuntimeData::Open(std::string_view channelName, bool create)
{
    if (IsOpen())
        return true;

    bool existed = false;
    if (!m_block.Open(std::string(channelName) + "_Mem_Runtime_Data", BlockSize, &existed, /*global*/ true, create))
        return false;
    m_sizeInUse = BlockSize;
    m_versionInUse = LayoutVersion;

    if (!existed)
    {
        SetValue(RTD_BLOCK_SIZE, m_sizeInUse);
        SetValue(RTD_LAYOUT_VERSION, m_versionInUse);
    }
    else if (const auto version = static_cast<int32_t>(*GetValue(RTD_LAYOUT_VERSION));
             !create && version < LayoutVersion)
    {
        m_sizeInUse = std::min(*GetValue(RTD_BLOCK_SIZE), BlockSize);
        m_versionInUse = version;
    }
    return true;
}

bool CAPORuntimeData::Close()
{
    m_block.Close();
    return true;
}

bool CAPORuntimeData::SetValue(int32_t id, uint32_t value, bool* changed)
{
    return Store(FindEntry(id, Value), BytesOf(value), changed);
}

std::optional<uint32_t> CAPORuntimeData::GetValue(int32_t id) const
{
    const ByteView entry = FindEntry(id, Value);
    if (entry.empty())
        return std::nullopt;

    uint32_t value = 0;
    std::memcpy(&value, entry.data(), entry.size());
    return value;
}

bool CAPORuntimeData::SetText(int32_t id, std::string_view text, bool* changed)
{
    return Store(FindEntry(id, Text), AsBytes(text), changed);
}

bool CAPORuntimeData::GetText(int32_t id, std::span<char> buffer) const
{
    const ByteView entry = FindEntry(id, Text);
    if (entry.empty() || buffer.size() < entry.size())
        return false;

    std::ranges::fill(buffer, '\0');
    std::ranges::copy(AsText(entry), buffer.begin());
    return true;
}

std::optional<uint32_t> CAPORuntimeData::RowOfId(int32_t id)
{
    const Row* row = FindRow(APORuntimeDataLayout, &Row::id, id);
    return row ? std::optional(static_cast<uint32_t>(row - APORuntimeDataLayout)) : std::nullopt;
}

std::optional<uint32_t> CAPORuntimeData::OffsetOfId(int32_t id)
{
    const std::optional<uint32_t> index = RowOfId(id);
    return index ? std::optional(OffsetOfRow(*index)) : std::nullopt;
}

uint32_t CAPORuntimeData::TotalSize()
{
    return BlockSize;
}

std::span<uint8_t> CAPORuntimeData::FindEntry(int32_t id, Kind kind) const
{
    const std::optional<uint32_t> index = RowOfId(id);
    if (!IsOpen() || !index)
        return {};

    const Row& row = APORuntimeDataLayout[*index];
    const uint32_t offset = OffsetOfRow(*index);
    if (row.kind != kind || row.minimumVersion > m_versionInUse || offset + row.size > m_sizeInUse)
        return {};
    return m_block.GetBytes().subspan(offset, row.size);
}
