#pragma once

// The fields of the binary preset formats: little endian, without padding.
//
// `rest` is the part of the blob that is still to be written or read, and each call moves its start past the field.
// A field that does not fit gives false and changes nothing.

#include "base/Bytes.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>
#include <string>

static_assert(std::endian::native == std::endian::little, "Numbers are copied as they lie in memory");

using BlobSpace = std::span<uint8_t>;

inline bool BlobPutBytes(BlobSpace& rest, ByteView bytes)
{
    if (bytes.size() > rest.size())
        return false;
    std::ranges::copy(bytes, rest.begin());
    rest = rest.subspan(bytes.size());
    return true;
}

/// Also false for a number that the field is too narrow for.
template <typename Field>
bool BlobPutUnsigned(BlobSpace& rest, uint64_t value)
{
    return value <= std::numeric_limits<Field>::max() && BlobPutBytes(rest, BytesOf(static_cast<Field>(value)));
}

inline constexpr auto& BlobPutU8 = BlobPutUnsigned<uint8_t>;
inline constexpr auto& BlobPutU16 = BlobPutUnsigned<uint16_t>;
inline constexpr auto& BlobPutU32 = BlobPutUnsigned<uint32_t>;

inline bool BlobPutF64(BlobSpace& rest, double value)
{
    return BlobPutBytes(rest, BytesOf(value));
}

/// A length byte, then the text. The length is taken modulo 256, so a longer text takes less room than was reckoned for
/// it: that is how a blob's writer finds out.
inline bool BlobPutString(BlobSpace& rest, std::string_view text)
{
    const auto length = static_cast<uint8_t>(text.size());
    return length < rest.size() && BlobPutU8(rest, length) && BlobPutBytes(rest, AsBytes(text.substr(0, length)));
}

/// The result is a view into the blob.
inline bool BlobGetBytes(ByteView& rest, ByteView& bytes, size_t size)
{
    if (size > rest.size())
        return false;
    bytes = rest.first(size);
    rest = rest.subspan(size);
    return true;
}

inline bool BlobSkip(ByteView& rest, size_t size)
{
    ByteView skipped;
    return BlobGetBytes(rest, skipped, size);
}

template <typename Field>
inline bool BlobGetNumber(ByteView& rest, Field& value)
{
    ByteView bytes;
    if (!BlobGetBytes(rest, bytes, sizeof value))
        return false;
    std::memcpy(&value, bytes.data(), sizeof value);
    return true;
}

inline constexpr auto& BlobGetU8 = BlobGetNumber<uint8_t>;
inline constexpr auto& BlobGetU16 = BlobGetNumber<uint16_t>;
inline constexpr auto& BlobGetU32 = BlobGetNumber<uint32_t>;
inline constexpr auto& BlobGetF64 = BlobGetNumber<double>;

inline bool BlobGetString(ByteView& rest, std::string& text)
{
    ByteView field = rest;
    uint8_t length = 0;
    ByteView characters;
    if (!BlobGetU8(field, length) || !BlobGetBytes(field, characters, length))
        return false;
    text = AsText(characters);
    rest = field;
    return true;
}
