#include "plugin/gui/MyGUI.h"

#include "framework/values/Errors.h"

void CMyGUI::ReadXML_PluginSpecific(const kvXML::CXMLElement* element)
{
    for (const kvXML::CXMLElement& child : element->GetChildren())
    {
        if (child.GetName() == "DragClient")
            child.GetAttrib("CaptionSize", m_nCaptionSize);
    }
}

void CMyGUI::ActivateWindow(KCWindow& window)
{
    CStandardGUI_X::ActivateWindow(window);
    m_owner.InitOnFirstActivation();
}

long CMyGUI::DoMouseDown(PluginInstance* instance, KCEventData* event)
{
    return Ignores(event) ? KT_OK : CStandardGUI_X::DoMouseDown(instance, event);
}

long CMyGUI::DoMouseUp(PluginInstance* instance, KCEventData* event)
{
    return m_bModal || Ignores(event) ? KT_OK : CStandardGUI_X::DoMouseUp(instance, event);
}

bool CMyGUI::Ignores(const KCEventData* event) const
{
    return m_bIgnoreButton2 && event && event->GetMouseButtonPressed()[KCEventData::RightButton];
}
