#include "framework/drawing/Window.h"

void KCRegion::Set(const PixelRect& bounds)
{
    m_bounds = bounds;
    m_handle.reset();
}

HRGN KCRegion::GetHandle() const
{
    if (!m_handle)
        m_handle.reset(CreateRectRgn(m_bounds.left, m_bounds.top, m_bounds.right, m_bounds.bottom));
    return m_handle.get();
}

void KMGetVisibleRegion(const KCWindow* window, KCRegion& region)
{
    const HWND handle = window ? window->GetHandle() : nullptr;
    RECT client{};
    if (handle && IsWindowVisible(handle) && !IsIconic(GetAncestor(handle, GA_ROOT)))
        GetClientRect(handle, &client);
    region.Set(MakeRect(0, 0, client.right, client.bottom));
}

void KCCursorUtilities::SetCursor(HCURSOR cursor)
{
    ::SetCursor(cursor);
}

void KCCursorUtilities::Reset()
{
    SetCursor(LoadCursorA(nullptr, IDC_ARROW));
}
