#pragma once

#include "base/Bytes.h"
#include "presets/Modes.h"

#include <optional>
#include <string>

/// The preset is the default one of its address. The other bits of the flags are only carried along.
inline constexpr uint16_t PRESET_FLAG_DEFAULT = 0x1;

/// The sub-type mask of a base preset.
inline constexpr uint32_t SUBTYPE_BASE = 0;

class CKorvaUltoAudioGeneric;

struct SPresetParam
{
    uint32_t nID;
    double dValue;

    bool operator==(const SPresetParam&) const = default;
};

/// The processor's parameter values and opaque data blocks (chunks) for one output mode, sound mode and sub-type.
///
/// An id may occur more than once; every search takes the first. Whoever changes a list directly keeps its parallel
/// list in step.
class CUltoAudioPreset
{
public:
    CUltoAudioPreset() = default;
    CUltoAudioPreset(const CUltoAudioPreset&) = default;
    CUltoAudioPreset& operator=(const CUltoAudioPreset&) = default;
    virtual ~CUltoAudioPreset() = default;

    const std::string& GetName() const { return m_strName; }
    int32_t GetOutputMode() const { return m_nOutputMode; }
    int32_t GetSoundMode() const { return m_nSoundMode; }
    uint16_t GetFlags() const { return m_wFlags; }
    uint32_t GetSubType() const { return m_dwSubType; }
    bool IsDefault() const { return (m_wFlags & PRESET_FLAG_DEFAULT) != 0; }
    bool IsBase() const { return m_dwSubType == SUBTYPE_BASE; }
    bool IsAt(int32_t output, int32_t sound) const { return m_nOutputMode == output && m_nSoundMode == sound; }

    /// True without parameters and chunks.
    bool IsEmpty() const { return m_ParamIDs.empty() && m_ChunkIDs.empty(); }

    size_t GetParamCount() const { return m_ParamIDs.size(); }
    std::optional<SPresetParam> GetParamAt(size_t index) const;
    std::optional<double> GetParam(uint32_t id) const;
    std::optional<size_t> IndexOfParam(uint32_t id) const;
    /// Overwrites the value, or appends the parameter.
    void SetParam(uint32_t id, double value);
    bool RemoveParamAt(size_t index);
    /// Removes every entry of the id; false when there was none.
    bool RemoveParam(uint32_t id);

    /// Appends even when the id is there already.
    void AppendParam(uint32_t id, double value)
    {
        m_ParamIDs.push_back(id);
        m_ParamValues.push_back(value);
    }

    size_t GetChunkCount() const { return m_ChunkIDs.size(); }
    /// By position, not by id. The view lasts until the chunks change.
    std::optional<ByteView> GetChunk(size_t index) const;
    /// 0 outside the list.
    size_t GetChunkSize(size_t index) const;
    std::optional<size_t> IndexOfChunk(uint32_t id) const;
    /// Replaces the contents, or appends the chunk.
    void SetChunk(uint32_t id, ByteView contents);
    /// Appends even when the id is there already.
    void AppendChunk(uint32_t id, ByteView contents);
    bool RemoveChunkAt(size_t index);

    /// Drops the parameters, the chunks, the name, the plug-in name and the source. The rest stays.
    void Clear();

    /// Puts the parameters in ascending order of id. Of a repeated id the last value stays.
    void SortByID();

    /// Takes the source's parameters that are missing here and, when its priority is the higher one, its other values.
    void MergeByPriority(const CUltoAudioPreset& source);

    /// Compares the parameters and the chunks, in order, and nothing else.
    bool operator==(const CUltoAudioPreset& other) const;

    /// C source that sets the parameters through the control API; empty without parameters.
    std::string ExportCSource() const;

    // These two are part of the `control` library. Without a handle they open the main render processor.

    /// Sends the parameters and every chunk that is not empty. True when there was something, and all of it arrived.
    bool WriteToApo(CKorvaUltoAudioGeneric* handle = nullptr) const;
    /// Replaces the parameters and chunks by the processor's current render and voice-capture parameters and its chunk
    /// 0. False when it has none of them.
    bool ReadFromApo(CKorvaUltoAudioGeneric* handle = nullptr);

    std::string m_strName;
    /// Only XML preset files carry it.
    std::string m_strPluginName;
    /// The file path or INF tag that the preset came from.
    std::string m_strSource;
    /// A free text; only the sectioned blob carries it.
    std::string m_strText;
    int32_t m_nOutputMode = MODE_NOT_SET;
    int32_t m_nSoundMode = MODE_NOT_SET;
    uint16_t m_wFlags = 0;
    /// A sub-preset applies while all of these bits are set in the address's type.
    uint32_t m_dwSubType = SUBTYPE_BASE;
    uint8_t m_nPriority = 0;
    std::vector<uint32_t> m_ParamIDs;
    std::vector<double> m_ParamValues;
    /// A chunk's id is expected to be its position: the blobs store the position.
    std::vector<uint32_t> m_ChunkIDs;
    std::vector<Bytes> m_Chunks;
};
