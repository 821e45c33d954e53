#pragma once

#include <windows.h>

#include <string>
#include <string_view>

/// One tooltip window, in one of three forms: following a point, covering a whole window, or shared by rectangles of
/// its owner. Only the owner's thread may use it.
class CCustomTooltip
{
public:
    CCustomTooltip() = default;
    CCustomTooltip(const CCustomTooltip&) = delete;
    CCustomTooltip& operator=(const CCustomTooltip&) = delete;
    virtual ~CCustomTooltip();

    /// With `onParent` the tip belongs to the owner's parent and shows while the pointer rests on the owner; otherwise
    /// it waits for `Track`. Texts are cut to 1023 characters.
    bool Create(HWND owner, bool onParent, std::wstring_view text = {});
    /// For `AddTool`. It goes when its owner is destroyed.
    bool CreateShared(HWND owner);
    void Destroy();

    /// The tools of a shared tooltip are numbered from 1; any other's has the id 0.
    bool AddTool(HWND owner, const RECT& rect, std::wstring text);
    void DeleteTool(HWND owner, UINT id);

    /// Shows the tip at a point of the owner's client area, or hides it. An empty text keeps the last one. False when
    /// there is no window.
    bool Track(bool show, int x = 0, int y = 0, std::wstring_view text = {});

    /// Lays the shown tip over its tool's rectangle, or above the pointer.
    void Reposition();
    void SetPlaceAbove(bool above) { m_bPlaceAbove = above; }

    bool HasWindow() const { return m_hTooltip != nullptr; }
    /// Empty when there is no window.
    RECT GetWindowRect() const;
    bool IsOwnerRtl() const;

private:
    static LRESULT CALLBACK OwnerSubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                              DWORD_PTR reference);

    bool CreateTooltipWindow(HWND owner, DWORD style, DWORD exStyle);

    wchar_t m_szText[1024] = {};
    HWND m_hTooltip = nullptr;
    HWND m_hOwner = nullptr;
    bool m_bTracking = false;
    UINT m_nNextToolId = 1;
    bool m_bShared = false;
    bool m_bSubclassed = false;
    bool m_bPlaceAbove = false;
};

RECT ClientRectToScreen(HWND window, const RECT& rect);

/// 1 at 96 DPI; 0 when the window has no device context.
float GetDpiScale(HWND window);
