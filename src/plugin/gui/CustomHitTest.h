#pragma once

#include <windows.h>

/// Subclasses a window, and answers its hit test while a mouse button is held: that gives a window without a frame a
/// caption to drag it by. A window takes one such object at a time. Only the window's thread may use it.
class CCustomHitTest
{
public:
    CCustomHitTest() = default;
    CCustomHitTest(const CCustomHitTest&) = delete;
    CCustomHitTest& operator=(const CCustomHitTest&) = delete;
    virtual ~CCustomHitTest();

    /// Leaves the window that it was attached to. When the new one is taken nothing changes, and the answer is whether
    /// this object is attached to any.
    bool Attach(HWND window);
    /// False when it was not attached. The window's destruction detaches it too.
    bool Detach();

    /// The procedure that the window had when it was attached; null while detached.
    WNDPROC GetPrevWndProc() const { return m_pfnPrevWndProc; }

    void SetCloseRect(int x, int y, int width, int height);
    void SetMinimizeRect(int x, int y, int width, int height);
    /// The caption becomes a rectangle of that height and no width, for a derived class to interpret.
    void SetCaptionHeight(int height);

    /// The point is in the window's client coordinates; `defaultResult` is the window's own answer.
    virtual LRESULT HitTest(int x, int y, LRESULT defaultResult);

protected:
    /// What a point of the caption answers: a child window lets the test through to its parent.
    LRESULT CaptionResult() const { return m_bTopLevel ? HTCAPTION : HTTRANSPARENT; }

    HWND m_hWnd = nullptr;
    WNDPROC m_pfnPrevWndProc = nullptr;
    bool m_bTopLevel = false;
    RECT m_rcClose{};
    RECT m_rcMinimize{};
    RECT m_rcCaption{};

private:
    static LRESULT CALLBACK SubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                         DWORD_PTR reference);
};
