#include "framework/presets/PresetData.h"

#include <algorithm>

void sPresetData::SetValues(EPresetValueType type, std::vector<std::optional<double>> values)
{
    m_valueType = type;
    m_values = std::move(values);
}

bool sPresetData::IsSameData(const sPresetData& left, const sPresetData& right)
{
    const size_t common = std::min(left.m_values.size(), right.m_values.size());
    return left.m_setup == right.m_setup && left.m_valueType == right.m_valueType &&
           IsSameXMLElement(left.m_pluginSpecificXML, right.m_pluginSpecificXML) &&
           std::ranges::equal(std::span(left.m_values).first(common), std::span(right.m_values).first(common)) &&
           std::ranges::equal(left.m_pluginSpecifics, right.m_pluginSpecifics, sPluginSpecific::IsSameData);
}
