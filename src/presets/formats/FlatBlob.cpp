// The flat blob: the header, then records up to the end of the data.
//
//   record     u8 output mode, u8 sound mode, u16 id, u32 kind, payload
//   parameter  f64 value
//   chunk      u16 size, the bytes

#include "presets/PresetSet.h"
#include "presets/formats/Blob.h"

namespace
{

constexpr std::string_view Magic = "SVUX";
constexpr size_t ParameterRecordSize = 16;
constexpr size_t EmptyChunkRecordSize = 10;

struct Record
{
    uint8_t output = 0;
    uint8_t sound = 0;
    uint16_t id = 0;
    uint32_t kind = 0;
    double value = 0;
    ByteView chunk;
};

bool PutRecordHead(BlobSpace& rest, const CUltoAudioPreset& preset, size_t id, uint32_t kind)
{
    return BlobPutModes(rest, preset.m_nOutputMode, preset.m_nSoundMode) && BlobPutU16(rest, id) &&
           BlobPutU32(rest, kind);
}

bool PutRecords(BlobSpace& rest, const CUltoAudioPreset& preset)
{
    for (size_t i = 0; i < preset.GetParamCount(); ++i)
    {
        if (!PutRecordHead(rest, preset, preset.m_ParamIDs[i], ParameterKind) ||
            !BlobPutF64(rest, preset.m_ParamValues[i]))
            return false;
    }
    for (size_t i = 0; i < preset.GetChunkCount(); ++i)
    {
        const Bytes& chunk = preset.m_Chunks[i];
        if (!PutRecordHead(rest, preset, i, ChunkKind) || !BlobPutU16(rest, chunk.size()) || !BlobPutBytes(rest, chunk))
            return false;
    }
    return true;
}

bool GetRecord(ByteView& rest, Record& record)
{
    if (!BlobGetU8(rest, record.output) || !BlobGetU8(rest, record.sound) || !BlobGetU16(rest, record.id) ||
        !BlobGetU32(rest, record.kind))
        return false;
    if (record.kind == ParameterKind)
        return BlobGetF64(rest, record.value);
    uint16_t size = 0;
    return record.kind != ChunkKind || (BlobGetU16(rest, size) && BlobGetBytes(rest, record.chunk, size));
}

} // namespace

size_t GetSVUXSize(const CUltoAudioPresetSet& set)
{
    size_t size = BlobHeaderSize;
    for (const auto& preset : set.m_Presets)
    {
        size += ParameterRecordSize * preset->GetParamCount();
        for (const Bytes& chunk : preset->m_Chunks)
            size += EmptyChunkRecordSize + chunk.size();
    }
    return size;
}

std::optional<Bytes> CUltoAudioPresetSet::WriteSVUXBlob() const
{
    return WriteBlob(Magic, GetSVUXSize(*this), [this](BlobSpace& rest) {
        return std::ranges::all_of(m_Presets, [&](const auto& preset) { return PutRecords(rest, *preset); });
    });
}

bool CUltoAudioPresetSet::ReadSVUXBlob(ByteView data, std::string_view source, bool clear)
{
    if (!SkipBlobHeader(data, Magic))
        return Fail(CorruptedError);
    if (clear)
        Clear();

    // `FindOrCreate` would walk the whole set for every record, and a blob can name 65,536 addresses.
    std::map<std::pair<int32_t, int32_t>, CUltoAudioPreset*> byAddress;
    for (const auto& preset : m_Presets)
        byAddress.try_emplace({preset->m_nOutputMode, preset->m_nSoundMode}, preset.get());
    const auto presetOf = [&](const Record& record) -> CUltoAudioPreset& {
        CUltoAudioPreset*& preset = byAddress[{record.output, record.sound}];
        if (!preset)
            preset = &AddPreset(record.output, record.sound, source);
        return *preset;
    };

    for (Record record; !data.empty();)
    {
        if (!GetRecord(data, record))
            return Fail(CorruptedError);
        if (record.kind == ParameterKind)
            presetOf(record).AppendParam(record.id, record.value);
        else if (record.kind == ChunkKind)
            presetOf(record).AppendChunk(record.id, record.chunk);
    }
    return !IsEmpty() || Fail("No preset has been found");
}
