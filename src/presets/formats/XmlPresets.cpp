#include "base/Table.h"
#include "base/Text.h"
#include "presets/ParamNames.h"
#include "presets/PresetSet.h"
#include "presets/formats/XmlDocument.h"

namespace
{

constexpr std::string_view NotSetMark = "*";
constexpr std::string_view RenderType = "UXAD";

/// A render preset of at most this many values has one at that position which the catalogue does not count.
constexpr size_t MaxShortRenderList = 117;
constexpr size_t SurplusRenderPosition = 67;

struct Family
{
    std::string_view genericType;
    std::optional<uint32_t> (*toParamID)(uint32_t xmlIndex);
};

constexpr Family Families[] = {
    {RenderType, RenderXmlIndexToParamID},
    {"UVAP", VoiceXmlIndexToParamID},
    {"UZAP", SpeechXmlIndexToParamID},
};

void AppendValues(CUltoAudioPreset& preset, const Family& family, std::string_view valueList)
{
    std::vector<std::string_view> values = Split(valueList, WhiteSpace);
    if (family.genericType == RenderType && values.size() > SurplusRenderPosition &&
        values.size() <= MaxShortRenderList)
        values.erase(values.begin() + SurplusRenderPosition);

    for (uint32_t xmlIndex = 0; xmlIndex < values.size(); ++xmlIndex)
    {
        if (values[xmlIndex] == NotSetMark)
            continue;
        if (const auto id = family.toParamID(xmlIndex))
            preset.AppendParam(*id, LeadingDouble(values[xmlIndex]));
    }
}

} // namespace

bool CUltoAudioPresetSet::ReadXml(std::string_view text, std::string_view source)
{
    const auto document = ParseXmlPresetDocument(UpToTerminator(text));
    if (!document)
        return false;
    if (!document->error.empty())
        return Fail(document->error);

    Clear();
    for (const XmlPresetElement& element : document->presets)
    {
        CUltoAudioPreset& preset = AddPreset();
        preset.m_strName = element.name;
        preset.m_strPluginName = element.pluginName;
        preset.m_strSource = source;
        if (const Family* family = FindRow(Families, &Family::genericType, element.genericType))
            AppendValues(preset, *family, element.values);
    }
    return true;
}
