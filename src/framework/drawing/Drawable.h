#pragma once

#include "framework/values/Geometry.h"

class KCRegion;

/// Something with a place on the panel that knows whether it has to be drawn again.
class CDrawable
{
public:
    virtual ~CDrawable() = default;

    virtual void SetRefresh(const PixelRect& rect);
    virtual void SetRefresh();
    virtual bool NeedRefresh() const { return m_needsRefresh; }

    /// Visible is what lies, at least in part, in the region.
    virtual void SetVisible(const KCRegion& region);

    /// Shows or hides it, wherever it lies.
    virtual void SetVisible(bool visible) { m_hidden = !visible; }

    virtual void SetDrawableRect(const PixelRect& rect) { m_drawableRect = rect; }

    const PixelRect& GetDrawableRect() const { return m_drawableRect; }
    bool IsVisible() const { return m_inVisibleRegion && !m_hidden; }
    bool IsHidden() const { return m_hidden; }
    void ClearRefresh() { m_needsRefresh = false; }

private:
    bool m_needsRefresh = true;
    bool m_inVisibleRegion = true;
    bool m_hidden = false;
    PixelRect m_drawableRect;
};
