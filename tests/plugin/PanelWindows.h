#pragma once

#include "base/GenericWindow.h"
#include "plugin/gui/PanelOwner.h"

#include <gmock/gmock.h>

#include <vector>

/// A window that keeps the numbers of the messages that reach its own procedure.
class RecordingWindow : public CGenericWindow
{
public:
    RecordingWindow(HWND parent, const RECT& rect)
    {
        Create(nullptr, parent, "", &rect, parent ? WS_CHILD : WS_POPUP, 0, 0);
        ShowWindow(Handle(), SW_SHOWNOACTIVATE);
    }

    LRESULT WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override
    {
        messages.push_back(message);
        return CGenericWindow::WindowProc(window, message, wParam, lParam);
    }

    std::vector<UINT> messages;
};

/// A host's frameless window, and the plug-in's that fills it.
struct PanelWindows
{
    static constexpr POINT Origin{300, 200};

    /// What a window answers for a point of the panel.
    static LRESULT HitTest(const RecordingWindow& window, int x, int y)
    {
        return SendMessageW(window.Handle(), WM_NCHITTEST, 0, MAKELPARAM(Origin.x + x, Origin.y + y));
    }

    RecordingWindow frame{nullptr, {Origin.x, Origin.y, Origin.x + 400, Origin.y + 300}};
    RecordingWindow panel{frame.Handle(), {0, 0, 400, 300}};
};

/// Holds the real left button down, away from any window of the tests.
struct HeldMouseButton
{
    HeldMouseButton()
    {
        SetCursorPos(0, 0);
        mouse_event(MOUSEEVENTF_LEFTDOWN, 0, 0, 0, 0);
    }
    ~HeldMouseButton() { mouse_event(MOUSEEVENTF_LEFTUP, 0, 0, 0, 0); }
};

class MockPanelOwner : public CPanelOwner
{
public:
    virtual ~MockPanelOwner() = default;

    MOCK_METHOD(void, InitOnFirstActivation, (), (override));
    MOCK_METHOD(bool, IsDragThroughControl, (const cControl_X&), (const, override));
    MOCK_METHOD(void, SetSliderTooltipShown, (bool), (override));
    MOCK_METHOD(bool, SetOutputModeSize, (uint32_t), (override));
    MOCK_METHOD(void, ResetAllPresets, (), (override));
};

/// The calling thread's top-level windows of a class.
std::vector<HWND> WindowsOfClass(const char* className);

/// The texts of a tooltip window's tools, in the order in which they were added.
std::vector<std::wstring> ToolTexts(HWND tooltip);

std::wstring TextOf(HWND window);

/// Has the next message box of this thread answered with a button.
void AnswerMessageBox(int button);
