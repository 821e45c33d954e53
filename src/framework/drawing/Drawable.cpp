/*
 * Marks a drawable for redrawing when a given rectangle overlaps its own, and notes whether it
 * meets the visible region's bounds.
 */
#include "framework/drawing/Drawable.h"

#include "framework/drawing/Window.h"

void CDrawable::SetRefresh(const PixelRect& rect)
{
    m_needsRefresh = m_needsRefresh || Overlap(rect, m_drawableRect);
}

void CDrawable::SetRefresh()
{
    m_needsRefresh = true;
}

void CDrawable::SetVisible(const KCRegion& region)
{
    m_inVisibleRegion = Overlap(region.GetBounds(), m_drawableRect);
}
