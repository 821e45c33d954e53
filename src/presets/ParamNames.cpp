#include "presets/ParamNames.h"

#include "base/Text.h"
#include "catalog/ParamsMap.h"

#include <algorithm>
#include <cstdio>

namespace
{

constexpr std::string_view FamilyPrefixes[] = {"UAAP_", "UVAP_"};

std::optional<uint32_t> XmlIndexToParamID(CParamMap& map, uint32_t xmlIndex)
{
    if (const SParamMapEntry* entry = map.FindByXmlIndex(xmlIndex))
        return entry->nParamID;
    std::printf("Unknown Param %d\n", static_cast<int>(xmlIndex));
    return std::nullopt;
}

} // namespace

std::string GetParamName(uint32_t id)
{
    for (CParamMap* map : {&RenderParamMap, &VoiceParamMap, &SpeechParamMap})
    {
        if (const SParamMapEntry* entry = map->FindByParamID(id))
            return entry->szName;
    }
    return Format("<Unknown %d>", static_cast<int>(id));
}

std::string GetParamDisplayName(uint32_t id)
{
    std::string name = GetParamName(id);
    for (const std::string_view prefix : FamilyPrefixes)
    {
        if (name.starts_with(prefix))
        {
            name.erase(0, prefix.size());
            std::ranges::replace(name, '_', ' ');
        }
    }
    return name;
}

std::optional<uint32_t> RenderXmlIndexToParamID(uint32_t xmlIndex)
{
    return XmlIndexToParamID(RenderParamMap, xmlIndex);
}

std::optional<uint32_t> VoiceXmlIndexToParamID(uint32_t xmlIndex)
{
    return XmlIndexToParamID(VoiceParamMap, xmlIndex);
}

std::optional<uint32_t> SpeechXmlIndexToParamID(uint32_t xmlIndex)
{
    return XmlIndexToParamID(SpeechParamMap, xmlIndex);
}
