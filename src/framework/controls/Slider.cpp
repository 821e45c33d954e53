#include "framework/controls/Slider.h"

#include <cmath>

void CSlider_X::FinishCreateSelf()
{
    RequireParam();
    GetLead().GetRegisterInfo().axis =
        IsHorizontal() ? KCRegisterInfo::Axis::Horizontal : KCRegisterInfo::Axis::Vertical;
    m_thumbRect = GetImage(ImageType::Normal).GetBoundRect();
}

void CSlider_X::Move(int across, int down)
{
    cControl_X::Move(across, down);
    m_thumbRect = Moved(m_thumbRect, across, down);
}

void CSlider_X::DrawSelf(CGraphicManagerAbs& graphics)
{
    const Canvas canvas = graphics.GetCanvas();
    GetImage(ImageType::Track).DrawFrame(canvas, 0, GetOpacity());

    const bool centred = HasFlag(Flag::Centred);
    const PixelRect whole = GetDrawableRect();
    const PixelPoint from = centred ? CentreOf(ThumbRectAt(0.5)) : MakePoint(whole.left, whole.bottom);
    const PixelPoint to = CentreOf(m_thumbRect);
    const PixelRect filled = IsHorizontal()
                                 ? MakeRect(std::min(from.h, to.h), whole.top, std::abs(to.h - from.h), whole.Height())
                                 : MakeRect(whole.left, std::min(from.v, to.v), whole.Width(), std::abs(to.v - from.v));
    GetImage(ImageType::Fill).DrawFrame(canvas.Within(filled), 0, GetOpacity());

    cControl_X::DrawSelf(graphics);
}

BUFFER_HEADER* CSlider_X::MouseDownSelf(KCEventData* event, KURect<double>* travel, bool& track)
{
    cControl_X::MouseDownSelf(event, travel, track);
    const double length = std::max(1, GetTravel());
    *travel = {0, 0, length, length};

    const PixelRect thumb = GetThumbRect();
    const PixelPoint& where = event->where;
    if (IsHorizontal() ? where.h >= thumb.left && where.h < thumb.right
                       : where.v >= thumb.top && where.v < thumb.bottom)
        return nullptr;

    const PixelPoint start = CentreOf(ThumbRectAt(0));
    const double position = (IsHorizontal() ? where.h - start.h : start.v - where.v) / length;
    return DragTo(GetLead(), HasFlag(Flag::Inverted) ? 1 - position : position);
}

void CSlider_X::SetThumbRect()
{
    const PixelRect thumb = GetThumbRect();
    if (thumb == m_thumbRect)
        return;

    for (const ImageType type :
         {ImageType::Normal, ImageType::Hover, ImageType::Pressed, ImageType::Disabled, ImageType::Focus})
        GetImage(type).Move(thumb.left - m_thumbRect.left, thumb.top - m_thumbRect.top);
    m_thumbRect = thumb;
    UpdateDrawableRect();
}

PixelRect CSlider_X::GetThumbRect() const
{
    return ThumbRectAt(GetShownPosition());
}

int CSlider_X::GetTravel() const
{
    return IsHorizontal() ? GetBounds().Width() - m_thumbRect.Width() : GetBounds().Height() - m_thumbRect.Height();
}

PixelRect CSlider_X::ThumbRectAt(double position) const
{
    const PixelRect bounds = GetBounds();
    const PixelRect middle = CentredRect(CentreOf(bounds), SizeOf(m_thumbRect));
    const int distance = std::lround(position * GetTravel());
    return IsHorizontal() ? Moved(middle, bounds.left + distance - middle.left, 0)
                          : Moved(middle, 0, bounds.bottom - distance - middle.bottom);
}
