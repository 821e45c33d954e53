// The sectioned blob: the header, then sections. Each length counts the bytes that follow it.
//
//   section       u32 length, u8 type, payload
//   header        u32 product type, u8 header byte, u8 major, u8 minor, u8 revision, u32 header word, 8 zero bytes
//   output modes  u8 count, and for each: u8 number, string name
//   set name      string
//   presets       u16 count, and for each: u16 length, i8 output mode, i8 sound mode, u32 sub-type, u16 item count,
//                 u8 priority, a zero byte, u16 flags, string name, string text, the items
//   item          u16 id, u8 kind, u16 size, the f64 value or the chunk

#include "base/Table.h"
#include "presets/PresetSet.h"
#include "presets/formats/Blob.h"

namespace
{

constexpr std::string_view Magic = "BPAU";

constexpr size_t SectionFrameSize = 5;
constexpr size_t HeaderPayloadSize = 20;
constexpr uint8_t HeaderPadding[8] = {};
/// From a preset's length up to its name.
constexpr size_t PresetHeadSize = 14;
constexpr size_t ItemHeadSize = 5;
constexpr size_t ParameterItemSize = ItemHeadSize + sizeof(double);

size_t StringSize(std::string_view text)
{
    return sizeof(uint8_t) + text.size();
}

size_t PresetSize(const CUltoAudioPreset& preset)
{
    size_t size = PresetHeadSize + StringSize(preset.m_strName) + StringSize(preset.m_strText) +
                  ParameterItemSize * preset.GetParamCount();
    for (const Bytes& chunk : preset.m_Chunks)
        size += ItemHeadSize + chunk.size();
    return size;
}

bool PutItem(BlobSpace& rest, size_t id, uint8_t kind, ByteView payload)
{
    return BlobPutU16(rest, id) && BlobPutU8(rest, kind) && BlobPutU16(rest, payload.size()) &&
           BlobPutBytes(rest, payload);
}

bool PutPreset(BlobSpace& rest, const CUltoAudioPreset& preset)
{
    bool fits = BlobPutU16(rest, PresetSize(preset) - sizeof(uint16_t)) &&
                BlobPutModes(rest, preset.m_nOutputMode, preset.m_nSoundMode) && BlobPutU32(rest, preset.m_dwSubType) &&
                BlobPutU16(rest, preset.GetParamCount() + preset.GetChunkCount()) &&
                BlobPutU8(rest, preset.m_nPriority) && BlobPutU8(rest, 0) && BlobPutU16(rest, preset.m_wFlags) &&
                BlobPutString(rest, preset.m_strName) && BlobPutString(rest, preset.m_strText);
    for (size_t i = 0; fits && i < preset.GetParamCount(); ++i)
        fits = PutItem(rest, preset.m_ParamIDs[i], ParameterKind, BytesOf(preset.m_ParamValues[i]));
    for (size_t i = 0; fits && i < preset.GetChunkCount(); ++i)
        fits = PutItem(rest, i, ChunkKind, preset.m_Chunks[i]);
    return fits;
}

bool GetItems(ByteView& rest, size_t count, CUltoAudioPreset& preset)
{
    // A damaged count must not reserve more than the data can hold.
    const size_t mostParameters = std::min(count, rest.size() / ParameterItemSize);
    preset.m_ParamIDs.reserve(mostParameters);
    preset.m_ParamValues.reserve(mostParameters);

    for (; count > 0; --count)
    {
        uint16_t id = 0, size = 0;
        uint8_t kind = 0;
        if (!BlobGetU16(rest, id) || !BlobGetU8(rest, kind) || !BlobGetU16(rest, size))
            return false;

        // A parameter has its eight bytes whatever its size says.
        double value = 0;
        ByteView payload;
        if (kind == ParameterKind ? !BlobGetF64(rest, value) : !BlobGetBytes(rest, payload, size))
            return false;

        if (kind == ParameterKind)
            preset.AppendParam(id, value);
        else if (kind == ChunkKind)
            preset.AppendChunk(id, payload);
    }
    return true;
}

bool GetMode(ByteView& rest, int32_t& mode)
{
    int8_t stored = 0;
    const bool fits = BlobGetNumber(rest, stored);
    mode = stored;
    return fits;
}

bool GetPreset(ByteView& rest, CUltoAudioPreset& preset)
{
    uint16_t length = 0, itemCount = 0;
    uint8_t reserved = 0;
    return BlobGetU16(rest, length) && GetMode(rest, preset.m_nOutputMode) && GetMode(rest, preset.m_nSoundMode) &&
           BlobGetU32(rest, preset.m_dwSubType) && BlobGetU16(rest, itemCount) && BlobGetU8(rest, preset.m_nPriority) &&
           BlobGetU8(rest, reserved) && BlobGetU16(rest, preset.m_wFlags) && BlobGetString(rest, preset.m_strName) &&
           BlobGetString(rest, preset.m_strText) && GetItems(rest, itemCount, preset);
}

struct HeaderSection
{
    static size_t Size(const CUltoAudioPresetSet&) { return HeaderPayloadSize; }

    static bool Put(BlobSpace& rest, const CUltoAudioPresetSet& set)
    {
        return BlobPutU32(rest, set.m_nProductType) && BlobPutU8(rest, set.m_nHeaderByte) &&
               BlobPutU8(rest, set.m_nMajor) && BlobPutU8(rest, set.m_nMinor) && BlobPutU8(rest, set.m_nRevision) &&
               BlobPutU32(rest, set.m_wHeaderWord) && BlobPutBytes(rest, HeaderPadding);
    }

    static bool Get(ByteView& rest, CUltoAudioPresetSet& set)
    {
        uint32_t headerWord = 0;
        if (!BlobGetU32(rest, set.m_nProductType) || !BlobGetU8(rest, set.m_nHeaderByte) ||
            !BlobGetU8(rest, set.m_nMajor) || !BlobGetU8(rest, set.m_nMinor) || !BlobGetU8(rest, set.m_nRevision) ||
            !BlobGetU32(rest, headerWord))
            return false;
        set.m_wHeaderWord = static_cast<uint16_t>(headerWord);
        return BlobSkip(rest, sizeof HeaderPadding);
    }
};

struct OutputModesSection
{
    static size_t Size(const CUltoAudioPresetSet& set)
    {
        size_t size = sizeof(uint8_t);
        for (const std::string& name : set.m_OutputModeNames)
            size += sizeof(uint8_t) + StringSize(name);
        return size;
    }

    static bool Put(BlobSpace& rest, const CUltoAudioPresetSet& set)
    {
        const size_t count = set.m_OutputModeNames.size();
        bool fits = set.m_OutputModeIDs.size() == count && BlobPutU8(rest, count);
        for (size_t i = 0; fits && i < count; ++i)
            fits = BlobPutU8(rest, set.m_OutputModeIDs[i]) && BlobPutString(rest, set.m_OutputModeNames[i]);
        return fits;
    }

    static bool Get(ByteView& rest, CUltoAudioPresetSet& set)
    {
        uint8_t count = 0;
        if (!BlobGetU8(rest, count))
            return false;
        for (; count > 0; --count)
        {
            uint8_t id = 0;
            std::string name;
            if (!BlobGetU8(rest, id) || !BlobGetString(rest, name))
                return false;
            set.m_OutputModeIDs.push_back(id);
            set.m_OutputModeNames.push_back(std::move(name));
        }
        return true;
    }
};

struct NameSection
{
    static size_t Size(const CUltoAudioPresetSet& set) { return StringSize(set.m_strName); }
    static bool Put(BlobSpace& rest, const CUltoAudioPresetSet& set) { return BlobPutString(rest, set.m_strName); }
    static bool Get(ByteView& rest, CUltoAudioPresetSet& set) { return BlobGetString(rest, set.m_strName); }
};

struct PresetsSection
{
    static size_t Size(const CUltoAudioPresetSet& set)
    {
        size_t size = sizeof(uint16_t);
        for (const auto& preset : set.m_Presets)
            size += PresetSize(*preset);
        return size;
    }

    static bool Put(BlobSpace& rest, const CUltoAudioPresetSet& set)
    {
        return BlobPutU16(rest, set.GetPresetCount()) &&
               std::ranges::all_of(set.m_Presets, [&](const auto& preset) { return PutPreset(rest, *preset); });
    }

    static bool Get(ByteView& rest, CUltoAudioPresetSet& set)
    {
        uint16_t count = 0;
        if (!BlobGetU16(rest, count))
            return false;
        for (; count > 0; --count)
        {
            auto preset = std::make_unique<CUltoAudioPreset>();
            if (!GetPreset(rest, *preset))
                return false;
            set.m_Presets.push_back(std::move(preset));
        }
        return true;
    }
};

struct Section
{
    uint8_t type;
    size_t (*payloadSize)(const CUltoAudioPresetSet&);
    bool (*putPayload)(BlobSpace&, const CUltoAudioPresetSet&);
    bool (*getPayload)(ByteView&, CUltoAudioPresetSet&);
};

constexpr Section Sections[] = {
    {1, HeaderSection::Size, HeaderSection::Put, HeaderSection::Get},
    {2, OutputModesSection::Size, OutputModesSection::Put, OutputModesSection::Get},
    {3, NameSection::Size, NameSection::Put, NameSection::Get},
    {4, PresetsSection::Size, PresetsSection::Put, PresetsSection::Get},
};

} // namespace

size_t GetBPAUSize(const CUltoAudioPresetSet& set)
{
    size_t size = BlobHeaderSize;
    for (const Section& section : Sections)
        size += SectionFrameSize + section.payloadSize(set);
    return size;
}

std::optional<Bytes> CUltoAudioPresetSet::WriteBPAUBlob() const
{
    return WriteBlob(Magic, GetBPAUSize(*this), [this](BlobSpace& rest) {
        return std::ranges::all_of(Sections, [&](const Section& section) {
            return BlobPutU32(rest, sizeof section.type + section.payloadSize(*this)) &&
                   BlobPutU8(rest, section.type) && section.putPayload(rest, *this);
        });
    });
}

bool CUltoAudioPresetSet::ReadBPAUBlob(ByteView data, bool clear)
{
    if (clear)
        Clear();
    if (!SkipBlobHeader(data, Magic))
        return Fail(CorruptedError);

    // Bytes that make no section end the walk without an error: the clipboard, for one, pads what it holds.
    for (uint32_t length = 0; BlobGetU32(data, length) && !data.empty() && length <= data.size();)
    {
        const Section* section = FindRow(Sections, &Section::type, data.front());
        BlobSkip(data, section ? sizeof section->type : length);
        if (section && !section->getPayload(data, *this))
            return Fail(CorruptedError);
    }
    return true;
}
