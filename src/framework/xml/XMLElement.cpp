#include "framework/xml/XMLElement.h"

#include "base/Table.h"
#include "framework/values/Numbers.h"

namespace kvXML
{

std::optional<std::string_view> CXMLElement::GetAttrib(std::string_view name) const
{
    const Attribute* attribute = FindRow(m_attributes, &Attribute::first, name);
    return attribute ? std::optional<std::string_view>(attribute->second) : std::nullopt;
}

bool CXMLElement::GetAttrib(std::string_view name, long& value) const
{
    const std::optional<long> number = ParseInteger(GetAttrib(name).value_or(""));
    value = number.value_or(value);
    return number.has_value();
}

bool CXMLElement::GetAttrib(std::string_view name, double& value) const
{
    const std::optional<double> number = ParseNumber(GetAttrib(name).value_or(""));
    value = number.value_or(value);
    return number.has_value();
}

void CXMLElement::SetAttrib(std::string_view name, std::string_view value)
{
    const Attribute attribute{Name(name), decltype(Attribute::second)(value)};
    const auto existing = std::ranges::find(m_attributes, attribute.first, &Attribute::first);
    if (existing != m_attributes.end())
        *existing = attribute;
    else
        m_attributes.push_back(attribute);
}

void CXMLElement::SetAttrib(std::string_view name, double value)
{
    SetAttrib(name, NumberToText(value));
}

const CXMLElement* CXMLElement::FindChild(std::string_view name) const
{
    return FindRow(m_children, &CXMLElement::GetName, name);
}

std::string_view CXMLElement::GetChildText(std::string_view name) const
{
    const CXMLElement* child = FindChild(name);
    return child ? std::string_view(child->m_text) : std::string_view();
}

std::optional<double> CXMLElement::GetChildNumber(std::string_view name) const
{
    return ParseNumber(GetChildText(name));
}

CXMLElement& CXMLElement::AddChild(CXMLElement child)
{
    return m_children.emplace_back(std::move(child));
}

CXMLElement& CXMLElement::AddChild(std::string_view name, std::string_view text)
{
    return m_children.emplace_back(name, text);
}

} // namespace kvXML
