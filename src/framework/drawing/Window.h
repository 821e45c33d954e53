#pragma once

#include "base/Handles.h"
#include "framework/values/Geometry.h"

#include <windows.h>

/// The host's window that a GUI draws into. It stays the host's.
class KCWindow
{
public:
    KCWindow() = default;
    explicit KCWindow(HWND handle) : m_handle(handle) {}

    HWND GetHandle() const { return m_handle; }

private:
    HWND m_handle = nullptr;
};

/// A rectangular part of a window. One is made on every idle call, so its GDI region exists only once asked for.
class KCRegion
{
public:
    void Set(const PixelRect& bounds);
    void Offset(int across, int down) { Set(Moved(m_bounds, across, down)); }

    const PixelRect& GetBounds() const { return m_bounds; }
    HRGN GetHandle() const;

private:
    mutable GdiObject<HRGN> m_handle;
    PixelRect m_bounds;
};

/// The window's client area; nothing when there is no window, or while it is hidden or minimised.
void KMGetVisibleRegion(const KCWindow* window, KCRegion& region);

/// Describes the pixels of a `Surface` to GDI.
inline BITMAPINFOHEADER TopDownBitmapHeader(int width, int height)
{
    constexpr WORD BitsPerPixel = 32;
    return {sizeof(BITMAPINFOHEADER), width, -height, 1, BitsPerPixel, BI_RGB, 0, 0, 0, 0, 0};
}

class KCCursorUtilities
{
public:
    static void SetCursor(HCURSOR cursor);

    /// Back to the arrow.
    static void Reset();
};
