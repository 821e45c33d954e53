#pragma once

#include "catalog/APOType.h"

#include <map>

/// The families of processors; each has a parameter catalogue of its own.
enum EParamMapVariant : uint32_t
{
    PARAMMAP_RENDER = 0,
    PARAMMAP_VOICE_CAPTURE = 1,
    PARAMMAP_SPEECH_CAPTURE = 2,
    PARAMMAP_NONE = 0xFFFFFFFF
};

EParamMapVariant GetParamMapVariant(EAPOType type);

inline constexpr uint32_t NO_XML_INDEX = 0xFFFFFFFF;

struct SParamMapEntry
{
    /// The position of the parameter's value in an XML preset, or NO_XML_INDEX.
    uint32_t nXmlIndex;
    /// What the control API, the registry and the channel know the parameter by.
    uint32_t nParamID;
    const char* szName;
};

/// The parameters of one processor family, by XML index and by id.
///
/// The map fills itself on the first look-up or walk, so even reading needs the owner's serialisation. Entries stay
/// valid until `Clear`. A look-up without a match and a walk past the end give null.
class CParamMap
{
public:
    explicit CParamMap(EParamMapVariant variant = PARAMMAP_NONE) : m_nVariant(variant) {}
    CParamMap(const CParamMap&) = delete;
    CParamMap& operator=(const CParamMap&) = delete;
    virtual ~CParamMap() = default;

    /// A map that is filled keeps its entries until `Clear`.
    void SetVariant(EParamMapVariant variant) { m_nVariant = variant; }

    /// NO_XML_INDEX finds the last entry of the catalogue that has no index.
    const SParamMapEntry* FindByXmlIndex(uint32_t xmlIndex);
    const SParamMapEntry* FindByParamID(uint32_t paramID);

    /// Two independent walks, each in ascending order of its key.
    const SParamMapEntry* FirstByXmlIndex();
    const SParamMapEntry* NextByXmlIndex();
    const SParamMapEntry* FirstByParamID();
    const SParamMapEntry* NextByParamID();

    /// 0 until the map is filled.
    uint32_t GetCount() const { return static_cast<uint32_t>(m_ByParamID.size()); }

    void Fill();
    void Clear();

    /// Traces every repeat of an XML index, NO_XML_INDEX included, and answers true when there was one.
    /// It uses the walk by id.
    bool CheckUnique();

private:
    void FillIfEmpty();

    EParamMapVariant m_nVariant;
    std::map<uint32_t, const SParamMapEntry*> m_ByXmlIndex;
    std::map<uint32_t, SParamMapEntry> m_ByParamID;
    decltype(m_ByXmlIndex)::const_iterator m_XmlCursor = m_ByXmlIndex.end();
    decltype(m_ByParamID)::const_iterator m_ParamIDCursor = m_ByParamID.end();
};

/// For the preset tools.
extern CParamMap RenderParamMap;
extern CParamMap VoiceParamMap;
extern CParamMap SpeechParamMap;
