#include "plugin/gui/CustomTooltip.h"

#include "base/Text.h"

#include <commctrl.h>

#include <utility>

namespace
{

constexpr UINT_PTR TrackingToolId = 1;
constexpr UINT_PTR SubclassId = 1;

// The widths, in pixels, at which a text breaks into lines.
constexpr LPARAM TrackingTipWidth = 1024;
constexpr LPARAM SharedTipWidth = 1000;

/// In pixels at 96 DPI.
constexpr int DistanceAbovePointer = 22;

TTTOOLINFOW Tool(HWND window, UINT_PTR id, UINT flags = 0, wchar_t* text = nullptr)
{
    // The older of the two common-control libraries refuses the record's full size.
    TTTOOLINFOW tool{};
    tool.cbSize = TTTOOLINFOW_V2_SIZE;
    tool.uFlags = flags;
    tool.hwnd = window;
    tool.uId = id;
    tool.lpszText = text;
    return tool;
}

LRESULT Send(HWND tooltip, UINT message, const TTTOOLINFOW& tool, WPARAM wParam = 0)
{
    return SendMessageW(tooltip, message, wParam, reinterpret_cast<LPARAM>(&tool));
}

} // namespace

CCustomTooltip::~CCustomTooltip()
{
    Destroy();
}

bool CCustomTooltip::Create(HWND owner, bool onParent, std::wstring_view text)
{
    if (!CreateTooltipWindow(onParent ? GetParent(owner) : owner, 0, 0))
        return false;

    CopyCut(m_szText, text);
    const TTTOOLINFOW tool =
        onParent ? Tool(m_hOwner, reinterpret_cast<UINT_PTR>(owner), TTF_IDISHWND | TTF_SUBCLASS, m_szText)
                 : Tool(m_hTooltip, TrackingToolId, TTF_SUBCLASS | TTF_TRACK | TTF_ABSOLUTE, m_szText);
    if (!Send(m_hTooltip, TTM_ADDTOOLW, tool))
    {
        Destroy();
        return false;
    }

    TRACKMOUSEEVENT leave{.cbSize = sizeof leave, .dwFlags = TME_LEAVE, .hwndTrack = m_hTooltip, .dwHoverTime = 0};
    TrackMouseEvent(&leave);
    return true;
}

bool CCustomTooltip::CreateShared(HWND owner)
{
    if (!CreateTooltipWindow(owner, TTS_NOANIMATE, WS_EX_TRANSPARENT))
        return false;
    m_bSubclassed = SetWindowSubclass(owner, OwnerSubclassProc, SubclassId, reinterpret_cast<DWORD_PTR>(this));
    m_bShared = true;
    return true;
}

bool CCustomTooltip::CreateTooltipWindow(HWND owner, DWORD style, DWORD exStyle)
{
    Destroy();

    const INITCOMMONCONTROLSEX classes{.dwSize = sizeof classes, .dwICC = ICC_BAR_CLASSES};
    InitCommonControlsEx(&classes);
    m_hTooltip = CreateWindowExW(exStyle, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP | style,
                                 CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, owner, nullptr,
                                 GetModuleHandleA(nullptr), nullptr);
    if (!m_hTooltip)
        return false;

    m_hOwner = owner;
    if (IsOwnerRtl())
        SetWindowLongPtrA(m_hTooltip, GWL_EXSTYLE, GetWindowLongPtrA(m_hTooltip, GWL_EXSTYLE) | WS_EX_LAYOUTRTL);
    SetWindowPos(m_hTooltip, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    return true;
}

void CCustomTooltip::Destroy()
{
    if (std::exchange(m_bSubclassed, false))
        RemoveWindowSubclass(m_hOwner, OwnerSubclassProc, SubclassId);
    if (m_hTooltip)
        DestroyWindow(m_hTooltip);

    m_hTooltip = nullptr;
    m_hOwner = nullptr;
    m_bTracking = false;
    m_bShared = false;
    m_szText[0] = L'\0';
}

bool CCustomTooltip::AddTool(HWND owner, const RECT& rect, std::wstring text)
{
    if (!m_hTooltip)
        return false;

    TTTOOLINFOW tool = Tool(owner, m_bShared ? m_nNextToolId++ : 0, TTF_SUBCLASS | TTF_TRANSPARENT, text.data());
    tool.rect = rect;
    const bool added = Send(m_hTooltip, TTM_ADDTOOLW, tool);
    SendMessageW(m_hTooltip, TTM_SETMAXTIPWIDTH, 0, SharedTipWidth);
    Send(m_hTooltip, TTM_UPDATETIPTEXTW, tool);
    return added;
}

void CCustomTooltip::DeleteTool(HWND owner, UINT id)
{
    if (m_hTooltip)
        Send(m_hTooltip, TTM_DELTOOLW, Tool(owner, id));
}

bool CCustomTooltip::Track(bool show, int x, int y, std::wstring_view text)
{
    if (!m_hTooltip)
        return false;

    const TTTOOLINFOW tool = Tool(m_hTooltip, TrackingToolId, 0, m_szText);
    if (show)
    {
        if (!text.empty())
            CopyCut(m_szText, text);
        POINT point{x, y};
        ClientToScreen(m_hOwner, &point);
        Send(m_hTooltip, TTM_UPDATETIPTEXTW, tool);
        SendMessageW(m_hTooltip, TTM_SETMAXTIPWIDTH, 0, TrackingTipWidth);
        SendMessageW(m_hTooltip, TTM_TRACKPOSITION, 0, MAKELPARAM(point.x, point.y));
    }
    if (std::exchange(m_bTracking, show) != show)
        Send(m_hTooltip, TTM_TRACKACTIVATE, tool, show);
    return true;
}

void CCustomTooltip::Reposition()
{
    TTTOOLINFOW tool = Tool(nullptr, 0);
    if (!m_hTooltip || !SendMessageW(m_hTooltip, TTM_GETCURRENTTOOLW, 0, reinterpret_cast<LPARAM>(&tool)))
        return;

    RECT place = ClientRectToScreen(m_hOwner, tool.rect);
    if (IsOwnerRtl() && place.right < place.left)
        std::swap(place.left, place.right);
    SendMessageW(m_hTooltip, TTM_ADJUSTRECT, TRUE, reinterpret_cast<LPARAM>(&place));

    POINT corner{place.left, place.top};
    if (m_bPlaceAbove && GetCursorPos(&corner))
        corner.y -= static_cast<LONG>(DistanceAbovePointer * GetDpiScale(m_hOwner));
    SetWindowPos(m_hTooltip, nullptr, corner.x, corner.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

RECT CCustomTooltip::GetWindowRect() const
{
    RECT rect{};
    if (m_hTooltip)
        ::GetWindowRect(m_hTooltip, &rect);
    return rect;
}

bool CCustomTooltip::IsOwnerRtl() const
{
    return m_hTooltip && (GetWindowLongPtrA(GetParent(m_hTooltip), GWL_EXSTYLE) & WS_EX_LAYOUTRTL);
}

LRESULT CALLBACK CCustomTooltip::OwnerSubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                                   DWORD_PTR reference)
{
    CCustomTooltip& tooltip = *reinterpret_cast<CCustomTooltip*>(reference);
    const auto* notice = message == WM_NOTIFY ? reinterpret_cast<const NMHDR*>(lParam) : nullptr;
    if (notice && notice->code == TTN_SHOW && notice->hwndFrom == tooltip.m_hTooltip)
    {
        tooltip.Reposition();
        return TRUE;
    }
    if (message == WM_DESTROY || message == WM_NCDESTROY)
        tooltip.Destroy();
    return DefSubclassProc(window, message, wParam, lParam);
}

RECT ClientRectToScreen(HWND window, const RECT& rect)
{
    POINT topLeft{rect.left, rect.top};
    POINT bottomRight{rect.right, rect.bottom};
    ClientToScreen(window, &topLeft);
    ClientToScreen(window, &bottomRight);
    return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

float GetDpiScale(HWND window)
{
    const HDC context = GetDC(window);
    if (!context)
        return 0;
    const int dpi = GetDeviceCaps(context, LOGPIXELSX);
    ReleaseDC(window, context);
    return static_cast<float>(dpi) / USER_DEFAULT_SCREEN_DPI;
}
