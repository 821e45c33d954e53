#pragma once

#include "framework/controls/Control.h"

/// Shows a meter parameter's level, its held peak and its clipping. A click, Space or Enter resets the last two.
class CVuMeter_X : public cControl_X
{
public:
    explicit CVuMeter_X(CStandardGUI_X* gui) : cControl_X(gui) {}

    void FinishCreateSelf() override;
    bool CanEnterText() override { return false; }
    bool DoYouIntersectSelf(const PixelRect&, KCEventData*) const override { return false; }
    void DrawSelf(CGraphicManagerAbs& graphics) override;
    void UpdatePointerSelf(unsigned long param) override;

    BUFFER_HEADER* MouseDownSelf(KCEventData* event, KURect<double>* travel, bool& track) override;
    BUFFER_HEADER* MouseDragSelf(KCEventData*, double, double, KURect<double>*) override { return nullptr; }
    BUFFER_HEADER* MouseWheelSelf(KCEventData*, double, double, KURect<double>*) override { return nullptr; }
    BUFFER_HEADER* KeySelf(KCEventData* event, bool& handled) override;

private:
    BUFFER_HEADER* Reset();

    double m_peakPosition = 0;
    bool m_clipped = false;
};
