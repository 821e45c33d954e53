#include "framework/presets/PresetAPI.h"

#include "framework/engine/Algorithm.h"

namespace
{

std::vector<const kvXML::CXMLElement*> PresetElements(const kvXML::Document& document)
{
    std::vector<const kvXML::CXMLElement*> presets;
    if (!document.root || document.root->GetName() != "PresetXMLTree")
        return presets;
    for (const kvXML::CXMLElement& child : document.root->GetChildren())
    {
        if (child.GetName() == "Preset")
            presets.push_back(&child);
    }
    return presets;
}

} // namespace

std::vector<CPresetInfo> CPresetAPI::ListFactoryPresets(const CPublicAlg& algorithm)
{
    const uint16_t id = algorithm.GetAlg().GetPresetResourceNumber();
    const kvXML::Document document = algorithm.GetAlg().GetPluginResContainerRef()->ReadXML(PRESETS_RESOURCE, id);

    std::vector<CPresetInfo> presets;
    for (const kvXML::CXMLElement* element : PresetElements(document))
    {
        CPresetInfo preset;
        preset.ReadHeader(*element);
        preset.SetChosenMenuItemType(EMenuItemType::FactoryPreset);
        preset.SetResourceType(PRESETS_RESOURCE);
        preset.SetResID(id);
        preset.SetPresetIndex(static_cast<uint32_t>(presets.size()));
        presets.push_back(preset);
    }
    return presets;
}

long CPresetAPI::ReadPresetInfo(const CPublicAlg& algorithm, CPresetInfo& preset, KCFourCC genericType)
{
    if (genericType != KCFourCC() && genericType != preset.GetGenericType())
        return KT_BAD_ARGUMENT;

    const kvXML::Document document =
        algorithm.GetAlg().GetPluginResContainerRef()->ReadXML(preset.GetResourceType(), preset.GetResID());
    if (!document.root)
        return document.status;

    const std::vector<const kvXML::CXMLElement*> elements = PresetElements(document);
    if (preset.GetPresetIndex() >= elements.size())
        return KT_BAD_ARGUMENT;
    return preset.ReadPayloads(*elements[preset.GetPresetIndex()]) ? KT_OK : KT_BAD_XML;
}
