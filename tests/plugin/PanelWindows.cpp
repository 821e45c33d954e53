/*
 * Finds and reads the windows that the code under test opens on the calling thread, and answers
 * its message boxes from a timer.
 */
#include "plugin/PanelWindows.h"

#include <commctrl.h>

std::vector<HWND> WindowsOfClass(const char* className)
{
    std::vector<HWND> windows;
    for (HWND window = nullptr; (window = FindWindowExA(nullptr, window, className, nullptr));)
    {
        // Windows of other threads and programs are skipped, so a tooltip elsewhere on the desktop
        // cannot upset a count.
        if (GetWindowThreadProcessId(window, nullptr) == GetCurrentThreadId())
            windows.push_back(window);
    }
    return windows;
}

std::vector<std::wstring> ToolTexts(HWND tooltip)
{
    std::vector<std::wstring> texts;
    for (LRESULT index = 0; index < SendMessageW(tooltip, TTM_GETTOOLCOUNT, 0, 0); ++index)
    {
        wchar_t text[2048] = {};
        TTTOOLINFOW tool{};
        // The size without the newest field is also accepted by version 5 of the common controls.
        tool.cbSize = TTTOOLINFOW_V2_SIZE;
        tool.lpszText = text;
        SendMessageW(tooltip, TTM_ENUMTOOLSW, index, reinterpret_cast<LPARAM>(&tool));
        texts.push_back(text);
    }
    return texts;
}

std::wstring TextOf(HWND window)
{
    wchar_t text[200] = {};
    GetWindowTextW(window, text, std::size(text));
    return text;
}

void AnswerMessageBox(int button)
{
    // Static because a timer procedure cannot capture. The message box's own loop runs the timer,
    // which ends itself before it posts the answer.
    static int answer;
    answer = button;
    SetTimer(nullptr, 0, USER_TIMER_MINIMUM, [](HWND, UINT, UINT_PTR timer, DWORD) {
        for (const HWND dialog : WindowsOfClass("#32770"))
        {
            if (TextOf(dialog) == L"UltoAudio" && KillTimer(nullptr, timer))
                PostMessageW(dialog, WM_COMMAND, answer, 0);
        }
    });
}
