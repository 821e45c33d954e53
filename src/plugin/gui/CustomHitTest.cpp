#include "plugin/gui/CustomHitTest.h"

#include "base/Boundary.h"

#include <commctrl.h>
#include <windowsx.h>

#include <map>
#include <utility>

namespace
{

constexpr UINT_PTR SubclassId = 1;

/// Holds a window exactly while an object is attached to it.
std::map<HWND, CCustomHitTest*> HitTestMap;

bool IsMouseButtonHeld()
{
    return GetAsyncKeyState(VK_LBUTTON) < 0 || GetAsyncKeyState(VK_RBUTTON) < 0;
}

} // namespace

CCustomHitTest::~CCustomHitTest()
{
    Detach();
}

bool CCustomHitTest::Attach(HWND window)
{
    if (HitTestMap.contains(window))
        return m_hWnd != nullptr;
    Detach();

    // Tooltips subclass the same window, and come and go in any order. Exchanging the window's procedure by hand would
    // cut them out of the chain, or have them put ours back after we have left.
    const auto previous = reinterpret_cast<WNDPROC>(GetWindowLongPtrA(window, GWLP_WNDPROC));
    if (!previous || !SetWindowSubclass(window, SubclassProc, SubclassId, 0))
        return false;

    m_hWnd = window;
    m_pfnPrevWndProc = previous;
    m_bTopLevel = !GetParent(window);
    HitTestMap[window] = this;
    return true;
}

bool CCustomHitTest::Detach()
{
    const HWND window = std::exchange(m_hWnd, nullptr);
    m_pfnPrevWndProc = nullptr;
    if (window)
        RemoveWindowSubclass(window, SubclassProc, SubclassId);
    return HitTestMap.erase(window) != 0;
}

void CCustomHitTest::SetCloseRect(int x, int y, int width, int height)
{
    m_rcClose = {x, y, x + width, y + height};
}

void CCustomHitTest::SetMinimizeRect(int x, int y, int width, int height)
{
    m_rcMinimize = {x, y, x + width, y + height};
}

void CCustomHitTest::SetCaptionHeight(int height)
{
    m_rcCaption = {0, 0, 0, height};
}

LRESULT CCustomHitTest::HitTest(int x, int y, LRESULT defaultResult)
{
    const POINT point{x, y};
    if (PtInRect(&m_rcCaption, point))
        return CaptionResult();
    if (PtInRect(&m_rcMinimize, point))
        return HTMINBUTTON;
    return PtInRect(&m_rcClose, point) ? HTCLOSE : defaultResult;
}

LRESULT CALLBACK CCustomHitTest::SubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                              DWORD_PTR)
{
    const auto attached = [window] {
        const auto entry = HitTestMap.find(window);
        return entry == HitTestMap.end() ? nullptr : entry->second;
    };

    if ((message == WM_DESTROY || message == WM_NCDESTROY) && attached())
        attached()->Detach();

    const LRESULT result = DefSubclassProc(window, message, wParam, lParam);
    if (message != WM_NCHITTEST || !attached() || !IsMouseButtonHeld())
        return result;

    POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    ScreenToClient(window, &point);
    return CatchAll(result, [&] { return attached()->HitTest(point.x, point.y, result); });
}
