#include "plugin/gui/DraggableClient.h"

#include "framework/gui/StandardGUI.h"

#include <algorithm>

void CDraggableClient::SetContext(const CStandardGUI_X* gui, const CPanelOwner* alg)
{
    m_pGui = gui;
    m_pAlg = alg;
}

LRESULT CDraggableClient::HitTest(int x, int y, LRESULT defaultResult)
{
    if (IsOverControl(x, y))
        return defaultResult;

    const LONG height = m_rcCaption.bottom;
    if (height == 0 || y < height)
        return CaptionResult();
    return m_bTopLevel ? HTTRANSPARENT : HTCLIENT;
}

bool CDraggableClient::IsOverControl(int x, int y) const
{
    const PixelPoint point = MakePoint(x, y);
    return m_pGui && std::ranges::any_of(m_pGui->GetControllers(), [&](const auto& control) {
               return control->IsPointInside(point) && !(m_pAlg && m_pAlg->IsDragThroughControl(*control));
           });
}
