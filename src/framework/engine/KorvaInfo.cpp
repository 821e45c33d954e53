/*
 * Reads and writes a plug-in's type code and names as children of the given element, without a
 * wrapper, so WriteToXML returns the parent itself.
 */
#include "framework/engine/KorvaInfo.h"

void CKorvaInfo::ReadFromXML(const kvXML::CXMLElement* element)
{
    m_algType = KCFourCC(element->GetChildText("AlgType"));
    m_algName = element->GetChildText("AlgName");
    m_pluginName = element->GetChildText("PluginName");
}

kvXML::CXMLElement* CKorvaInfo::WriteToXML(kvXML::CXMLElement* parent) const
{
    parent->AddChild("AlgType", FourCCToString(m_algType));
    parent->AddChild("AlgName", m_algName);
    parent->AddChild("PluginName", m_pluginName);
    return parent;
}
