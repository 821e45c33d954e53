// The operations of presets and preset sets that reach a processor.

#include "catalog/ParamsMap.h"
#include "control/KorvaUltoAudioGeneric.h"
#include "presets/PresetSet.h"
#include "presets/transports/ApoIndex.h"

namespace
{

/// The only chunk that a preset takes from a processor.
constexpr uint32_t FirstChunk = 0;

/// The caller's handle, or else one on the main render processor, which `owner` then holds.
KORVAFX GivenOrOpened(KORVAFX handle, KorvaFXHandle& owner)
{
    if (handle)
        return handle;
    owner.reset(KorvaFX_Initialize(nullptr));
    return owner.get();
}

void AppendStoredParams(CUltoAudioPreset& preset, KORVAFX handle, EParamMapVariant family)
{
    CParamMap map(family);
    for (const SParamMapEntry* entry = map.FirstByParamID(); entry; entry = map.NextByParamID())
    {
        double value = 0.0;
        if (KorvaFX_GetParameter(handle, entry->nParamID, &value))
            preset.AppendParam(entry->nParamID, value);
    }
}

} // namespace

bool CUltoAudioPreset::WriteToApo(KORVAFX given) const
{
    KorvaFXHandle owner;
    const KORVAFX handle = GivenOrOpened(given, owner);
    if (!handle)
        return false;

    // A failed call does not end the writing: what no processor takes is still stored for the next one.
    bool anySent = !m_ParamIDs.empty();
    bool allArrived = !anySent || KorvaFX_SetParametersArray(handle, m_ParamIDs.data(), m_ParamValues.data(),
                                                             static_cast<uint32_t>(GetParamCount()));
    for (size_t index = 0; index < GetChunkCount(); ++index)
    {
        const Bytes& chunk = m_Chunks[index];
        if (chunk.empty())
            continue;
        anySent = true;
        allArrived &= KorvaFX_SetChunk(handle, m_ChunkIDs[index], chunk.data(), static_cast<uint32_t>(chunk.size()));
    }
    return anySent && allArrived;
}

bool CUltoAudioPreset::ReadFromApo(KORVAFX given)
{
    KorvaFXHandle owner;
    const KORVAFX handle = GivenOrOpened(given, owner);
    if (!handle)
        return false;

    m_ParamIDs.clear();
    m_ParamValues.clear();
    m_ChunkIDs.clear();
    m_Chunks.clear();

    AppendStoredParams(*this, handle, PARAMMAP_RENDER);
    if (const auto chunk = ReadWholeChunk(handle, FirstChunk); chunk && !chunk->empty())
        AppendChunk(FirstChunk, *chunk);
    AppendStoredParams(*this, handle, PARAMMAP_VOICE_CAPTURE);
    return !IsEmpty();
}

bool CUltoAudioPresetSet::SaveDefaultToApo(uint32_t index) const
{
    const auto blob = WriteBPAUBlob();
    const char* name = GetApoNameOfApoIndex(index);
    if (!blob || !name)
        return false;

    const KorvaFXHandle handle(KorvaFX_Initialize(name));
    return KorvaFX_Preset_SaveDefault2(handle.get(), blob->data(), static_cast<uint32_t>(blob->size()));
}
