#include "framework/presets/PresetInfo.h"

#include "base/Text.h"
#include "framework/values/Numbers.h"

namespace
{

using kvXML::CXMLElement;

std::optional<EPluginSetup> ParseSetup(std::string_view text)
{
    if (text == "CURRENT")
        return EPluginSetup::None;
    if (text == "SETUP_A")
        return EPluginSetup::A;
    if (text == "SETUP_B")
        return EPluginSetup::B;
    return std::nullopt;
}

/// The values stand in the order of the parameters, with "*" for one that has none.
bool ReadValues(const CXMLElement& element, sPresetData& payload)
{
    const std::optional<std::string_view> type = element.GetAttrib("Type");
    if (type != "RealWorld" && type != "State")
        return false;

    std::vector<std::optional<double>> values;
    for (const std::string_view word : Split(element.GetText(), WhiteSpace))
    {
        if (!values.emplace_back(ParseNumber(word)) && word != "*")
            return false;
    }
    payload.SetValues(type == "State" ? EPresetValueType::State : EPresetValueType::RealWorld, std::move(values));
    return true;
}

} // namespace

CPresetInfo& CPresetInfo::operator=(const CPresetInfo& other)
{
    m_header = other.m_header;
    m_payloads = other.m_payloads;
    for (sPresetData& payload : m_payloads)
        payload.SetOwner(this);
    return *this;
}

void CPresetInfo::SetAllLoadFlags(bool on)
{
    SetFlag(EPresetInfoFlags::LoadParameters, on);
    SetFlag(EPresetInfoFlags::LoadPluginSpecific, on);
    SetFlag(EPresetInfoFlags::LoadPluginSpecificXML, on);
}

void CPresetInfo::ReadHeader(const CXMLElement& preset)
{
    SetPresetName(preset.GetAttrib("Name").value_or(""));
    SetGenericType(KCFourCC(preset.GetAttrib("GenericType").value_or("")));
    if (const CXMLElement* header = preset.FindChild("PresetHeader"))
    {
        SetPluginName(header->GetChildText("PluginName"));
        SetPluginVersion(header->GetChildText("PluginVersion"));
        SetFlag(EPresetInfoFlags::ReadOnly, header->GetChildText("ReadOnly") == "true");
    }
}

bool CPresetInfo::ReadPayloads(const CXMLElement& preset)
{
    std::vector<sPresetData> payloads;
    for (const CXMLElement& child : preset.GetChildren())
    {
        if (child.GetName() != "PresetData")
            continue;
        std::optional<sPresetData> payload = ReadPayload(child);
        if (!payload)
            return false;
        payloads.push_back(std::move(*payload));
    }
    m_payloads = std::move(payloads);
    return true;
}

std::optional<sPresetData> CPresetInfo::ReadPayload(const CXMLElement& element)
{
    const std::optional<EPluginSetup> setup = ParseSetup(element.GetAttrib("Setup").value_or(""));
    if (!setup)
        return std::nullopt;

    sPresetData payload(this);
    payload.SetSetup(*setup);
    for (const CXMLElement& child : element.GetChildren())
    {
        const std::string_view name = child.GetName();
        if (name == "Parameters" && GetFlag(EPresetInfoFlags::LoadParameters) && !ReadValues(child, payload))
            return std::nullopt;
        if (name == "PluginSpecific" && GetFlag(EPresetInfoFlags::LoadPluginSpecific))
            payload.AddPluginSpecific(sPluginSpecific(child));
        if (name == sPresetData::PluginSpecificXMLName && GetFlag(EPresetInfoFlags::LoadPluginSpecificXML))
            payload.GetPluginSpecificXML() = child;
    }
    return payload;
}
