#pragma once

// What the flat and the sectioned blob have in common.

#include "presets/formats/BlobFields.h"

#include <optional>

/// Four characters of magic, then the number of bytes after the header.
inline constexpr size_t BlobHeaderSize = 8;

/// What a record or item holds. Readers pass over other kinds.
inline constexpr uint8_t ParameterKind = 0;
inline constexpr uint8_t ChunkKind = 3;

inline constexpr char CorruptedError[] = "File is corrupted";

/// A blob of that size: the header, then what `putBody(rest)` writes. Nothing unless it succeeds and fills the blob.
template <typename PutBody>
std::optional<Bytes> WriteBlob(std::string_view magic, size_t size, PutBody putBody)
{
    Bytes blob(size);
    BlobSpace rest = blob;
    if (BlobPutBytes(rest, AsBytes(magic)) && BlobPutU32(rest, size - BlobHeaderSize) && putBody(rest) && rest.empty())
        return blob;
    return std::nullopt;
}

/// False for another magic, or a length above what follows. A shorter length is let pass, and so is a missing one:
/// the bytes of a length cut short are part of the header all the same, and nothing follows them.
inline bool SkipBlobHeader(ByteView& rest, std::string_view magic)
{
    if (!AsText(rest).starts_with(magic))
        return false;
    BlobSkip(rest, magic.size());
    uint32_t length = 0;
    if (!BlobGetU32(rest, length))
        BlobSkip(rest, rest.size());
    return length <= rest.size();
}

/// Modes are stored as their low 8 bits, whatever the rest holds.
inline bool BlobPutModes(BlobSpace& rest, int32_t output, int32_t sound)
{
    return BlobPutU8(rest, static_cast<uint8_t>(output)) && BlobPutU8(rest, static_cast<uint8_t>(sound));
}
