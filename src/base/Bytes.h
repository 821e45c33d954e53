#pragma once

#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

using Bytes = std::vector<uint8_t>;
using ByteView = std::span<const uint8_t>;

/// For the interfaces that pass a pointer and a size.
inline ByteView ViewBytes(const void* data, size_t size)
{
    return {static_cast<const uint8_t*>(data), size};
}

/// The bytes of a number or a wire record, as they lie in memory.
template <typename Record>
ByteView BytesOf(const Record& record)
{
    static_assert(std::is_trivially_copyable_v<Record> && !std::is_pointer_v<Record>);
    return ViewBytes(&record, sizeof record);
}

/// The record at an offset, unless the bytes end before it does.
template <typename Record>
std::optional<Record> ReadRecord(ByteView bytes, size_t offset = 0)
{
    if (bytes.size() < offset + sizeof(Record))
        return std::nullopt;
    Record record;
    std::memcpy(&record, bytes.data() + offset, sizeof record);
    return record;
}

inline ByteView AsBytes(std::string_view text)
{
    return ViewBytes(text.data(), text.size());
}

inline std::string_view AsText(ByteView bytes)
{
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}
