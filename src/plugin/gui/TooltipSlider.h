#pragma once

#include "framework/controls/Slider.h"
#include "plugin/gui/CustomTooltip.h"
#include "plugin/gui/PanelOwner.h"

/// A slider that shows the integer part of its value beside the thumb while it is held.
class CTooltipSlider : public CSlider_X
{
public:
    CTooltipSlider(CStandardGUI_X* gui, CPanelOwner& alg);

    BUFFER_HEADER* MouseDownSelf(KCEventData* event, KURect<double>* travel, bool& track) override;
    BUFFER_HEADER* MouseDragSelf(KCEventData* event, double across, double down, KURect<double>* travel) override;
    BUFFER_HEADER* MouseUpSelf(KCEventData* event) override;

    void ShowValueTooltip();
    void HideValueTooltip();

private:
    /// False while the GUI has no window.
    bool EnsureTooltip();
    /// Its right edge touches the thumb. An empty text keeps the last one.
    void PlaceTooltip(std::wstring_view text);

    CPanelOwner& m_alg;
    CCustomTooltip m_Tooltip;
};
