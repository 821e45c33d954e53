#include "framework/engine/SavedState.h"

#include "base/Text.h"

#include <cstring>

namespace
{

constexpr uint32_t Magic = SwapBytes(KCFourCC("KVST").Value());

struct Header
{
    uint32_t magic;
    uint32_t checksum;
    uint32_t algType;
    uint32_t paramCount;
    uint16_t setupCount;
    uint16_t activeSetup;
};
static_assert(sizeof(Header) == 20);

using NameField = std::array<char, LongestSetupName + 1>;

/// FNV-1a over everything after the checksum field.
uint32_t Checksum(ByteView record)
{
    constexpr uint32_t OffsetBasis = 2166136261;
    constexpr uint32_t Prime = 16777619;

    uint32_t hash = OffsetBasis;
    for (const uint8_t byte : record.subspan(offsetof(Header, algType)))
        hash = (hash ^ byte) * Prime;
    return hash;
}

template <typename Record>
void Append(Bytes& bytes, const Record& record)
{
    for (const uint8_t byte : BytesOf(record))
        bytes.push_back(byte);
}

/// The caller has checked that the record is there.
template <typename Record>
Record Take(ByteView& rest)
{
    const Record record = ReadRecord<Record>(rest).value();
    rest = rest.subspan(sizeof record);
    return record;
}

} // namespace

size_t SavedStateSize(size_t setupCount, size_t paramCount)
{
    return sizeof(Header) + setupCount * (sizeof(NameField) + paramCount * sizeof(double));
}

Bytes EncodeSavedState(const SavedState& state)
{
    const size_t paramCount = state.setups.at(0).values.size();
    Bytes bytes;
    bytes.reserve(SavedStateSize(state.setups.size(), paramCount));
    Append(bytes, Header{Magic, 0, state.algType.Value(), static_cast<uint32_t>(paramCount),
                         static_cast<uint16_t>(state.setups.size()), static_cast<uint16_t>(state.activeSetup)});
    for (const SavedSetup& setup : state.setups)
    {
        NameField name{};
        CopyCut(name, setup.name);
        Append(bytes, name);
        for (const double value : setup.values)
            Append(bytes, value);
    }

    const uint32_t checksum = Checksum(bytes);
    std::memcpy(&bytes[offsetof(Header, checksum)], &checksum, sizeof checksum);
    return bytes;
}

std::optional<SavedState> DecodeSavedState(ByteView bytes)
{
    if (bytes.size() < sizeof(Header))
        return std::nullopt;

    ByteView rest = bytes;
    const auto header = Take<Header>(rest);
    if (header.magic != Magic || header.setupCount == 0 || header.setupCount > BothSetups.size() ||
        header.activeSetup >= BothSetups.size() ||
        bytes.size() != SavedStateSize(header.setupCount, header.paramCount) || header.checksum != Checksum(bytes))
        return std::nullopt;

    SavedState state{header.algType, BothSetups[header.activeSetup], std::vector<SavedSetup>(header.setupCount)};
    for (SavedSetup& setup : state.setups)
    {
        const auto name = Take<NameField>(rest);
        setup.name = UpToTerminator({name.data(), LongestSetupName});
        setup.values.resize(header.paramCount);
        for (double& value : setup.values)
            value = Take<double>(rest);
    }
    return state;
}
