#include "catalog/ParamsMap.h"

#include "base/Trace.h"

#include <set>
#include <span>

CParamMap RenderParamMap(PARAMMAP_RENDER);
CParamMap VoiceParamMap(PARAMMAP_VOICE_CAPTURE);
CParamMap SpeechParamMap(PARAMMAP_SPEECH_CAPTURE);

namespace
{

#define PARAMETER(name, id, xmlIndex) {xmlIndex, id, #name},
constexpr SParamMapEntry RenderCatalogue[] = {
#include "catalog/RenderParameters.inc"
};
constexpr SParamMapEntry VoiceCaptureCatalogue[] = {
#include "catalog/VoiceCaptureParameters.inc"
};
constexpr SParamMapEntry SpeechCaptureCatalogue[] = {
#include "catalog/SpeechCaptureParameters.inc"
};
#undef PARAMETER

std::span<const SParamMapEntry> Catalogue(EParamMapVariant variant)
{
    switch (variant)
    {
    case PARAMMAP_RENDER:
        return RenderCatalogue;
    case PARAMMAP_VOICE_CAPTURE:
        return VoiceCaptureCatalogue;
    case PARAMMAP_SPEECH_CAPTURE:
        return SpeechCaptureCatalogue;
    default:
        return {};
    }
}

} // namespace

EParamMapVariant GetParamMapVariant(EAPOType type)
{
    if (IsRenderAPOType(type) || type == EAPOType::Capture || type == EAPOType::VolumeRender)
        return PARAMMAP_RENDER;
    if (IsVoiceCaptureAPOType(type) || type == EAPOType::VolumeCapture || type == EAPOType::VoiceCapturePSS)
        return PARAMMAP_VOICE_CAPTURE;
    return type == EAPOType::SpeechCapture ? PARAMMAP_SPEECH_CAPTURE : PARAMMAP_NONE;
}

const SParamMapEntry* CParamMap::FindByXmlIndex(uint32_t xmlIndex)
{
    FillIfEmpty();
    const auto found = m_ByXmlIndex.find(xmlIndex);
    return found == m_ByXmlIndex.end() ? nullptr : found->second;
}

const SParamMapEntry* CParamMap::FindByParamID(uint32_t paramID)
{
    FillIfEmpty();
    const auto found = m_ByParamID.find(paramID);
    return found == m_ByParamID.end() ? nullptr : &found->second;
}

const SParamMapEntry* CParamMap::FirstByXmlIndex()
{
    FillIfEmpty();
    m_XmlCursor = m_ByXmlIndex.begin();
    return m_XmlCursor == m_ByXmlIndex.end() ? nullptr : m_XmlCursor->second;
}

const SParamMapEntry* CParamMap::NextByXmlIndex()
{
    if (m_XmlCursor == m_ByXmlIndex.end() || ++m_XmlCursor == m_ByXmlIndex.end())
        return nullptr;
    return m_XmlCursor->second;
}

const SParamMapEntry* CParamMap::FirstByParamID()
{
    FillIfEmpty();
    m_ParamIDCursor = m_ByParamID.begin();
    return m_ParamIDCursor == m_ByParamID.end() ? nullptr : &m_ParamIDCursor->second;
}

const SParamMapEntry* CParamMap::NextByParamID()
{
    if (m_ParamIDCursor == m_ByParamID.end() || ++m_ParamIDCursor == m_ByParamID.end())
        return nullptr;
    return &m_ParamIDCursor->second;
}

void CParamMap::Fill()
{
    for (const SParamMapEntry& entry : Catalogue(m_nVariant))
        m_ByXmlIndex[entry.nXmlIndex] = &(m_ByParamID[entry.nParamID] = entry);
}

void CParamMap::Clear()
{
    m_ByXmlIndex.clear();
    m_ByParamID.clear();
    m_XmlCursor = m_ByXmlIndex.end();
    m_ParamIDCursor = m_ByParamID.end();
}

bool CParamMap::CheckUnique()
{
    std::set<uint32_t> seen;
    for (const SParamMapEntry* entry = FirstByParamID(); entry; entry = NextByParamID())
    {
        if (!seen.insert(entry->nXmlIndex).second)
            TRACE(TRACE_ERROR, "Error: XML/GUI Parameter %d is not unique.", static_cast<int>(entry->nXmlIndex));
    }
    return seen.size() != GetCount();
}

void CParamMap::FillIfEmpty()
{
    if (m_ByParamID.empty())
        Fill();
}
