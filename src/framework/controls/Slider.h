#pragma once

#include "framework/controls/Control.h"

/// A thumb that travels along the longer side of the control. A press beside the thumb brings it there.
class CSlider_X : public cControl_X
{
public:
    explicit CSlider_X(CStandardGUI_X* gui) : cControl_X(gui) {}

    void FinishCreateSelf() override;
    void Move(int across, int down) override;
    bool DoYouIntersectSelf(const PixelRect& rect, KCEventData*) const override { return Overlap(rect, m_thumbRect); }
    void DrawSelf(CGraphicManagerAbs& graphics) override;
    void UpdatePointerSelf(unsigned long) override { SetThumbRect(); }
    BUFFER_HEADER* MouseDownSelf(KCEventData* event, KURect<double>* travel, bool& track) override;

    /// Puts the thumb where the parameter is.
    virtual void SetThumbRect();

    /// Where the thumb is, in the panel. It follows a drag at once.
    PixelRect GetThumbRect() const;

private:
    bool IsHorizontal() const { return GetBounds().Width() >= GetBounds().Height(); }

    /// The length of the thumb's way.
    int GetTravel() const;
    PixelRect ThumbRectAt(double position) const;

    /// Where the thumb's pictures are.
    PixelRect m_thumbRect;
};
