#include "plugin/gui/TooltipSlider.h"

#include "framework/gui/StandardGUI.h"

#include <cmath>

CTooltipSlider::CTooltipSlider(CStandardGUI_X* gui, CPanelOwner& alg) : CSlider_X(gui), m_alg(alg)
{
    EnsureTooltip();
}

BUFFER_HEADER* CTooltipSlider::MouseDownSelf(KCEventData* event, KURect<double>* travel, bool& track)
{
    BUFFER_HEADER* const change = CSlider_X::MouseDownSelf(event, travel, track);
    ShowValueTooltip();
    return change;
}

BUFFER_HEADER* CTooltipSlider::MouseDragSelf(KCEventData* event, double across, double down, KURect<double>* travel)
{
    BUFFER_HEADER* const change = CSlider_X::MouseDragSelf(event, across, down, travel);
    ShowValueTooltip();
    return change;
}

BUFFER_HEADER* CTooltipSlider::MouseUpSelf(KCEventData* event)
{
    BUFFER_HEADER* const change = CSlider_X::MouseUpSelf(event);
    HideValueTooltip();
    return change;
}

void CTooltipSlider::ShowValueTooltip()
{
    if (EnsureTooltip())
    {
        const double value = GetLead().GetParam().GetRealWorld(EPluginSetup::A);
        // Twice, because the tip has the size of its new text only once it shows that.
        PlaceTooltip(std::to_wstring(std::llround(std::trunc(value))));
        PlaceTooltip({});
    }
    m_alg.SetSliderTooltipShown(true);
}

void CTooltipSlider::HideValueTooltip()
{
    m_Tooltip.Track(false);
    m_alg.SetSliderTooltipShown(false);
}

bool CTooltipSlider::EnsureTooltip()
{
    if (const HWND window = GetGUI()->GetWindowHandle(); window && !m_Tooltip.HasWindow())
        m_Tooltip.Create(window, false);
    return m_Tooltip.HasWindow();
}

void CTooltipSlider::PlaceTooltip(std::wstring_view text)
{
    const PixelRect thumb = GetThumbRect();
    const PixelPoint origin = GetGUI()->GetViewOrigin();
    const RECT tip = m_Tooltip.GetWindowRect();
    m_Tooltip.Track(true, origin.h + thumb.left - (tip.right - tip.left),
                    origin.v + CentreOf(thumb).v - (tip.bottom - tip.top) / 2, text);
}
