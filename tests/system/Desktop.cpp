/*
 * Sends pointer and keyboard input to the X display by running xdotool, and reads windows and
 * pixels back through Windows calls. The input functions all end in `RunXdotool`, which waits for
 * the tool and throws if it fails. Their effect on a window comes later, so callers follow them
 * with `Eventually`.
 */
#include "system/Desktop.h"

#include "base/Handles.h"
#include "base/Text.h"
#include "host/Screenshot.h"
#include "support/MessagePump.h"

#include <stdexcept>

namespace
{

constexpr UINT FrameMs = 20;

void RunXdotool(const std::string& commands)
{
    // CreateProcess would start a Unix program too, but could not wait for it.
    const auto spawn =
        FindExport<LONG WINAPI(const char* const*, int)>(GetModuleHandleA("ntdll"), "__wine_unix_spawnvp");

    const std::vector<std::string_view> views = Split(commands, " ");
    // The views have no terminating zero, so the words are copied. The copies must outlive the
    // call, because the argument list points into them: "mousemove 5 9" becomes xdotool,
    // mousemove, 5, 9 and a closing null.
    const std::vector<std::string> words(views.begin(), views.end());
    std::vector<const char*> arguments{"xdotool"};
    for (const std::string& word : words)
        arguments.push_back(word.c_str());
    arguments.push_back(nullptr);

    if (!spawn || spawn(arguments.data(), TRUE) != EXIT_SUCCESS)
        throw std::runtime_error("This failed: xdotool " + commands);
}

} // namespace

bool Eventually(const std::function<bool()>& condition)
{
    // The timer posts a message to this thread every 20 ms, which gives the pump a reason to look
    // at the condition again. Without a window the system chooses the id, and `KillTimer` needs
    // that one.
    const UINT_PTR timer = SetTimer(nullptr, 0, FrameMs, nullptr);
    const bool held = PumpUntil(condition);
    KillTimer(nullptr, timer);
    return held;
}

void MovePointer(POINT to)
{
    RunXdotool(Format("mousemove %ld %ld", to.x, to.y));
}

void PressButton()
{
    RunXdotool("mousedown 1");
}

void ReleaseButton()
{
    RunXdotool("mouseup 1");
}

void ClickAt(POINT point)
{
    MovePointer(point);
    PressButton();
    ReleaseButton();
}

void TurnWheelUp()
{
    // X reports a notch of the wheel upwards as a click of button 4.
    RunXdotool("click 4");
}

void PressKeys(const std::string& keys)
{
    RunXdotool("key " + keys);
}

RECT PlaceOf(HWND window)
{
    RECT place{};
    GetWindowRect(window, &place);
    return place;
}

POINT CentreOf(const RECT& rect)
{
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

Picture CaptureScreen(const RECT& area)
{
    return {CaptureWindow(nullptr, area)};
}
