#pragma once

#include "framework/values/FourCC.h"
#include "framework/xml/XMLElement.h"

/// Who a plug-in is. Its XML is the children of a `cALGORITHM` element.
class CKorvaInfo : public CXMLable
{
public:
    void ReadFromXML(const kvXML::CXMLElement* element) override;
    kvXML::CXMLElement* WriteToXML(kvXML::CXMLElement* parent) const override;

    KCFourCC GetAlgType() const { return m_algType; }
    const std::string& GetPluginName() const { return m_pluginName; }

private:
    KCFourCC m_algType;
    std::string m_algName;
    std::string m_pluginName;
};
