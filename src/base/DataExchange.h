#pragma once

// Moves values between a dialog's controls and its fields, for `CGenericWindow::DoDataExchange`. With `save` the
// control is read into the field, otherwise the field is shown in the control.

#include "base/GenericWindow.h"

#include <cstdint>
#include <cstdio>
#include <span>
#include <string>

/// Leaves a window that shows the text already alone, so that it does not flicker.
void SetWindowTextIfChanged(HWND window, const std::string& text);
void SetWindowTextIfChanged(HWND window, const std::wstring& text);

/// At most `buffer.size() - 1` characters are read.
void DDX_Text(const CGenericWindow& dialog, bool save, int id, std::span<char> buffer);
void DDX_Text(const CGenericWindow& dialog, bool save, int id, std::string& value);
void DDX_Text(const CGenericWindow& dialog, bool save, int id, std::wstring& value);

/// One format serves printf and scanf. A text that does not scan leaves the field as it is, and answers false.
template <typename Value>
bool DDX_TextFormat(const CGenericWindow& dialog, bool save, int id, const char* format, Value& value)
{
    char text[64] = "";
    if (!save)
        std::snprintf(text, sizeof text, format, value);
    DDX_Text(dialog, save, id, text);
    return !save || std::sscanf(text, format, &value) == 1;
}

void DDX_Text(const CGenericWindow& dialog, bool save, int id, BYTE& value);
void DDX_Text(const CGenericWindow& dialog, bool save, int id, short& value);
void DDX_Text(const CGenericWindow& dialog, bool save, int id, int& value);
void DDX_Text(const CGenericWindow& dialog, bool save, int id, UINT& value);
void DDX_Text(const CGenericWindow& dialog, bool save, int id, long& value);
void DDX_Text(const CGenericWindow& dialog, bool save, int id, DWORD& value);
void DDX_Text(const CGenericWindow& dialog, bool save, int id, int64_t& value);
void DDX_Text(const CGenericWindow& dialog, bool save, int id, uint64_t& value);
/// Read with the precision of a float.
void DDX_Text(const CGenericWindow& dialog, bool save, int id, double& value);

/// A value that is no BST_ state is set to 0 when it is shown.
void DDX_Check(const CGenericWindow& dialog, bool save, int id, int& value);
/// The index of the checked button in the group that starts at `id`; -1 for none.
void DDX_Radio(const CGenericWindow& dialog, bool save, int id, int& value);

/// The plain forms select the first item that begins with the text.
void DDX_LBString(const CGenericWindow& dialog, bool save, int id, std::string& value);
void DDX_LBStringExact(const CGenericWindow& dialog, bool save, int id, std::string& value);
void DDX_LBIndex(const CGenericWindow& dialog, bool save, int id, int& value);
/// A text that matches no item goes into the edit field.
void DDX_CBString(const CGenericWindow& dialog, bool save, int id, std::string& value);
void DDX_CBStringExact(const CGenericWindow& dialog, bool save, int id, std::string& value);
void DDX_CBIndex(const CGenericWindow& dialog, bool save, int id, int& value);

void DDX_Scroll(const CGenericWindow& dialog, bool save, int id, int& value);
void DDX_Slider(const CGenericWindow& dialog, bool save, int id, int& value);
void DDX_IPAddress(const CGenericWindow& dialog, bool save, int id, DWORD& value);

/// On saving a value outside the range: focuses the control, tells the user in a message box, and answers false.
bool DDV_MinMaxDouble(const CGenericWindow& dialog, bool save, int id, double value, double minimum, double maximum);
