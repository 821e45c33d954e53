#include "base/DataExchange.h"

#include "base/Text.h"

#include <commctrl.h>

namespace
{

/// Longer texts are set without being compared.
constexpr size_t LongestComparedText = 256;
constexpr WPARAM FromFirstItem = static_cast<WPARAM>(-1);

HWND Control(const CGenericWindow& dialog, int id)
{
    return GetDlgItem(dialog.Handle(), id);
}

int Send(HWND control, UINT message, WPARAM wParam = 0, LPARAM lParam = 0)
{
    return static_cast<int>(SendMessageA(control, message, wParam, lParam));
}

int FindItem(HWND control, UINT message, const std::string& text)
{
    return Send(control, message, FromFirstItem, reinterpret_cast<LPARAM>(text.c_str()));
}

std::string ReadText(HWND control)
{
    // A drop-down list does not tell the length of its text.
    const int length = GetWindowTextLengthA(control);
    std::string text(length > 0 ? length : LongestComparedText, '\0');
    text.resize(GetWindowTextA(control, text.data(), static_cast<int>(text.size() + 1)));
    return text;
}

std::wstring ReadWideText(HWND control)
{
    std::wstring text(GetWindowTextLengthW(control), L'\0');
    text.resize(GetWindowTextW(control, text.data(), static_cast<int>(text.size() + 1)));
    return text;
}

std::string ReadSelectedItem(HWND listBox)
{
    const int item = Send(listBox, LB_GETCURSEL);
    const int length = item == LB_ERR ? LB_ERR : Send(listBox, LB_GETTEXTLEN, item);
    if (length == LB_ERR)
        return {};
    std::string text(length, '\0');
    Send(listBox, LB_GETTEXT, item, reinterpret_cast<LPARAM>(text.data()));
    return std::string(UpToTerminator(text));
}

void ExchangeByMessage(HWND control, bool save, UINT getMessage, UINT setMessage, int& value)
{
    if (save)
        value = Send(control, getMessage);
    else
        Send(control, setMessage, value);
}

HWND NextInGroup(HWND control)
{
    const HWND next = GetWindow(control, GW_HWNDNEXT);
    return next && !(GetWindowLongA(next, GWL_STYLE) & WS_GROUP) ? next : nullptr;
}

} // namespace

void SetWindowTextIfChanged(HWND window, const std::string& text)
{
    if (text.size() > LongestComparedText || ReadText(window) != text)
        SetWindowTextA(window, text.c_str());
}

void SetWindowTextIfChanged(HWND window, const std::wstring& text)
{
    if (text.size() > LongestComparedText || ReadWideText(window) != text)
        SetWindowTextW(window, text.c_str());
}

void DDX_Text(const CGenericWindow& dialog, bool save, int id, std::span<char> buffer)
{
    if (save)
        CopyCut(buffer, ReadText(Control(dialog, id)));
    else
        SetWindowTextIfChanged(Control(dialog, id), std::string(UpToTerminator({buffer.data(), buffer.size()})));
}

void DDX_Text(const CGenericWindow& dialog, bool save, int id, std::string& value)
{
    if (save)
        value = ReadText(Control(dialog, id));
    else
        SetWindowTextIfChanged(Control(dialog, id), value);
}

void DDX_Text(const CGenericWindow& dialog, bool save, int id, std::wstring& value)
{
    if (save)
        value = ReadWideText(Control(dialog, id));
    else
        SetWindowTextIfChanged(Control(dialog, id), value);
}

void DDX_Text(const CGenericWindow& dialog, bool save, int id, BYTE& value)
{
    UINT widened = value;
    DDX_Text(dialog, save, id, widened);
    value = static_cast<BYTE>(widened);
}

void DDX_Text(const CGenericWindow& dialog, bool save, int id, short& value)
{
    DDX_TextFormat(dialog, save, id, "%hd", value);
}

void DDX_Text(const CGenericWindow& dialog, bool save, int id, int& value)
{
    DDX_TextFormat(dialog, save, id, "%d", value);
}

void DDX_Text(const CGenericWindow& dialog, bool save, int id, UINT& value)
{
    DDX_TextFormat(dialog, save, id, "%u", value);
}

void DDX_Text(const CGenericWindow& dialog, bool save, int id, long& value)
{
    DDX_TextFormat(dialog, save, id, "%ld", value);
}

void DDX_Text(const CGenericWindow& dialog, bool save, int id, DWORD& value)
{
    DDX_TextFormat(dialog, save, id, "%lu", value);
}

void DDX_Text(const CGenericWindow& dialog, bool save, int id, int64_t& value)
{
    DDX_TextFormat(dialog, save, id, "%lld", value);
}

void DDX_Text(const CGenericWindow& dialog, bool save, int id, uint64_t& value)
{
    DDX_TextFormat(dialog, save, id, "%llu", value);
}

void DDX_Text(const CGenericWindow& dialog, bool save, int id, double& value)
{
    if (!save)
        DDX_TextFormat(dialog, save, id, "%lg", value);
    else if (float scanned = 0; DDX_TextFormat(dialog, save, id, "%g", scanned))
        value = scanned;
}

void DDX_Check(const CGenericWindow& dialog, bool save, int id, int& value)
{
    if (!save && (value < BST_UNCHECKED || value > BST_INDETERMINATE))
        value = BST_UNCHECKED;
    ExchangeByMessage(Control(dialog, id), save, BM_GETCHECK, BM_SETCHECK, value);
}

void DDX_Radio(const CGenericWindow& dialog, bool save, int id, int& value)
{
    if (save)
        value = -1;

    int index = 0;
    for (HWND control = Control(dialog, id); control; control = NextInGroup(control))
    {
        if (!(Send(control, WM_GETDLGCODE) & DLGC_RADIOBUTTON))
            continue;
        if (!save)
            Send(control, BM_SETCHECK, index == value);
        else if (Send(control, BM_GETCHECK) != BST_UNCHECKED)
            value = index;
        ++index;
    }
}

void DDX_LBString(const CGenericWindow& dialog, bool save, int id, std::string& value)
{
    if (save)
        value = ReadSelectedItem(Control(dialog, id));
    else
        FindItem(Control(dialog, id), LB_SELECTSTRING, value);
}

void DDX_LBStringExact(const CGenericWindow& dialog, bool save, int id, std::string& value)
{
    const HWND listBox = Control(dialog, id);
    if (save)
        value = ReadSelectedItem(listBox);
    else if (const int item = FindItem(listBox, LB_FINDSTRINGEXACT, value); item != LB_ERR)
        Send(listBox, LB_SETCURSEL, item);
}

void DDX_LBIndex(const CGenericWindow& dialog, bool save, int id, int& value)
{
    ExchangeByMessage(Control(dialog, id), save, LB_GETCURSEL, LB_SETCURSEL, value);
}

void DDX_CBString(const CGenericWindow& dialog, bool save, int id, std::string& value)
{
    if (save || FindItem(Control(dialog, id), CB_SELECTSTRING, value) == CB_ERR)
        DDX_Text(dialog, save, id, value);
}

void DDX_CBStringExact(const CGenericWindow& dialog, bool save, int id, std::string& value)
{
    const HWND comboBox = Control(dialog, id);
    const int item = save ? CB_ERR : FindItem(comboBox, CB_FINDSTRINGEXACT, value);
    if (item == CB_ERR)
        DDX_Text(dialog, save, id, value);
    else
        Send(comboBox, CB_SETCURSEL, item);
}

void DDX_CBIndex(const CGenericWindow& dialog, bool save, int id, int& value)
{
    ExchangeByMessage(Control(dialog, id), save, CB_GETCURSEL, CB_SETCURSEL, value);
}

void DDX_Scroll(const CGenericWindow& dialog, bool save, int id, int& value)
{
    if (save)
        value = GetScrollPos(Control(dialog, id), SB_CTL);
    else
        SetScrollPos(Control(dialog, id), SB_CTL, value, TRUE);
}

void DDX_Slider(const CGenericWindow& dialog, bool save, int id, int& value)
{
    if (save)
        value = Send(Control(dialog, id), TBM_GETPOS);
    else
        Send(Control(dialog, id), TBM_SETPOS, TRUE, value);
}

void DDX_IPAddress(const CGenericWindow& dialog, bool save, int id, DWORD& value)
{
    if (save)
        Send(Control(dialog, id), IPM_GETADDRESS, 0, reinterpret_cast<LPARAM>(&value));
    else
        Send(Control(dialog, id), IPM_SETADDRESS, 0, value);
}

bool DDV_MinMaxDouble(const CGenericWindow& dialog, bool save, int id, double value, double minimum, double maximum)
{
    if (!save || (minimum <= value && value <= maximum))
        return true;

    SetFocus(Control(dialog, id));
    MessageBoxA(dialog.Handle(), Format("Please enter a number between %g and %g.", minimum, maximum).c_str(),
                "UltoAudio", MB_OK);
    return false;
}
