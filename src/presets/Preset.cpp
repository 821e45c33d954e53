#include "presets/Preset.h"

#include "presets/Comparisons.h"

#include <algorithm>
#include <map>

namespace
{

std::optional<size_t> IndexOfID(const std::vector<uint32_t>& ids, uint32_t id)
{
    const auto found = std::ranges::find(ids, id);
    if (found == ids.end())
        return std::nullopt;
    return found - ids.begin();
}

template <typename Content>
bool RemoveEntry(std::vector<uint32_t>& ids, std::vector<Content>& contents, size_t index)
{
    if (index >= ids.size())
        return false;
    ids.erase(ids.begin() + index);
    contents.erase(contents.begin() + index);
    return true;
}

} // namespace

std::optional<SPresetParam> CUltoAudioPreset::GetParamAt(size_t index) const
{
    if (index >= GetParamCount())
        return std::nullopt;
    return SPresetParam{m_ParamIDs[index], m_ParamValues[index]};
}

std::optional<double> CUltoAudioPreset::GetParam(uint32_t id) const
{
    if (const auto index = IndexOfParam(id))
        return m_ParamValues[*index];
    return std::nullopt;
}

std::optional<size_t> CUltoAudioPreset::IndexOfParam(uint32_t id) const
{
    return IndexOfID(m_ParamIDs, id);
}

void CUltoAudioPreset::SetParam(uint32_t id, double value)
{
    if (const auto index = IndexOfParam(id))
        m_ParamValues[*index] = value;
    else
        AppendParam(id, value);
}

bool CUltoAudioPreset::RemoveParamAt(size_t index)
{
    return RemoveEntry(m_ParamIDs, m_ParamValues, index);
}

bool CUltoAudioPreset::RemoveParam(uint32_t id)
{
    const size_t countBefore = GetParamCount();
    while (const auto index = IndexOfParam(id))
        RemoveParamAt(*index);
    return GetParamCount() != countBefore;
}

std::optional<ByteView> CUltoAudioPreset::GetChunk(size_t index) const
{
    if (index >= GetChunkCount())
        return std::nullopt;
    return m_Chunks[index];
}

size_t CUltoAudioPreset::GetChunkSize(size_t index) const
{
    return GetChunk(index).value_or(ByteView{}).size();
}

std::optional<size_t> CUltoAudioPreset::IndexOfChunk(uint32_t id) const
{
    return IndexOfID(m_ChunkIDs, id);
}

void CUltoAudioPreset::SetChunk(uint32_t id, ByteView contents)
{
    if (const auto index = IndexOfChunk(id))
        m_Chunks[*index] = Bytes(contents.begin(), contents.end());
    else
        AppendChunk(id, contents);
}

void CUltoAudioPreset::AppendChunk(uint32_t id, ByteView contents)
{
    m_ChunkIDs.push_back(id);
    m_Chunks.emplace_back(contents.begin(), contents.end());
}

bool CUltoAudioPreset::RemoveChunkAt(size_t index)
{
    return RemoveEntry(m_ChunkIDs, m_Chunks, index);
}

void CUltoAudioPreset::Clear()
{
    m_strName.clear();
    m_strPluginName.clear();
    m_strSource.clear();
    m_ParamIDs.clear();
    m_ParamValues.clear();
    m_ChunkIDs.clear();
    m_Chunks.clear();
}

void CUltoAudioPreset::SortByID()
{
    // Stored presets are nearly always in order already.
    if (std::ranges::adjacent_find(m_ParamIDs, std::greater_equal()) == m_ParamIDs.end())
        return;

    std::map<uint32_t, double> sorted;
    for (size_t i = 0; i < GetParamCount(); ++i)
        sorted[m_ParamIDs[i]] = m_ParamValues[i];

    m_ParamIDs.clear();
    m_ParamValues.clear();
    for (const auto& [id, value] : sorted)
        AppendParam(id, value);
}

void CUltoAudioPreset::MergeByPriority(const CUltoAudioPreset& source)
{
    const bool overrides = source.m_nPriority > m_nPriority;
    for (size_t i = 0; i < source.GetParamCount(); ++i)
    {
        if (overrides || !IndexOfParam(source.m_ParamIDs[i]))
            SetParam(source.m_ParamIDs[i], source.m_ParamValues[i]);
    }
}

bool CUltoAudioPreset::operator==(const CUltoAudioPreset& other) const
{
    return SameIDList(m_ParamIDs, other.m_ParamIDs) && SameValueList(m_ParamValues, other.m_ParamValues) &&
           SameIDList(m_ChunkIDs, other.m_ChunkIDs) && SameChunkList(m_Chunks, other.m_Chunks);
}
