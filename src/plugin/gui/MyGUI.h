#pragma once

#include "framework/gui/StandardGUI.h"
#include "plugin/gui/PanelOwner.h"

/// The plug-in's panel. The framework builds and runs it from the layout; this adds the caption's height, keeps some
/// mouse input from the controls, and tells the plug-in object when the window is activated.
class CMyGUI : public CStandardGUI_X
{
public:
    static constexpr int NoCaption = -1;

    CMyGUI(KTResContainerType* resources, CPanelOwner& owner) : CStandardGUI_X(resources), m_owner(owner) {}

    /// From now on the right button does nothing.
    void SetIgnoreButton2() { m_bIgnoreButton2 = true; }
    /// While a message box is open no release of a button reaches a control.
    void SetModal(bool modal) { m_bModal = modal; }
    /// The height, in pixels, of the band that drags the window.
    int GetCaptionSize() const { return m_nCaptionSize; }

    void ReadXML_PluginSpecific(const kvXML::CXMLElement* element) override;
    void ActivateWindow(KCWindow& window) override;
    long DoMouseDown(PluginInstance* instance, KCEventData* event) override;
    long DoMouseUp(PluginInstance* instance, KCEventData* event) override;

private:
    bool Ignores(const KCEventData* event) const;

    CPanelOwner& m_owner;
    bool m_bIgnoreButton2 = false;
    long m_nCaptionSize = NoCaption;
    bool m_bModal = false;
};
