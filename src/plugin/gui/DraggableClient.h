#pragma once

#include "plugin/gui/CustomHitTest.h"
#include "plugin/gui/PanelOwner.h"

class CStandardGUI_X;

/// Makes the band above the caption height drag the window, wherever no control of the panel lies. It takes two: one on
/// the plug-in's window lets the press through, and one on the top-level window calls it its caption. A height of 0
/// makes the whole panel the band, a negative one none of it.
class CDraggableClient : public CCustomHitTest
{
public:
    /// Neither is owned: before the GUI goes, detach this object or give it another.
    void SetContext(const CStandardGUI_X* gui, const CPanelOwner* alg);

    LRESULT HitTest(int x, int y, LRESULT defaultResult) override;

private:
    bool IsOverControl(int x, int y) const;

    const CStandardGUI_X* m_pGui = nullptr;
    const CPanelOwner* m_pAlg = nullptr;
};
