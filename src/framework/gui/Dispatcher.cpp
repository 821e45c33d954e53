#include "framework/gui/Dispatcher.h"

#include "base/Table.h"
#include "framework/values/Errors.h"

#include <windowsx.h>

namespace
{

struct ButtonMessage
{
    UINT message;
    KEEventTypes type;
    KCEventData::MouseButton button;
};

constexpr ButtonMessage ButtonMessages[] = {
    {WM_LBUTTONDOWN, KEEventTypes::MouseDown, KCEventData::LeftButton},
    {WM_LBUTTONDBLCLK, KEEventTypes::MouseDown, KCEventData::LeftButton},
    {WM_LBUTTONUP, KEEventTypes::MouseUp, KCEventData::LeftButton},
    {WM_MBUTTONDOWN, KEEventTypes::MouseDown, KCEventData::MiddleButton},
    {WM_MBUTTONDBLCLK, KEEventTypes::MouseDown, KCEventData::MiddleButton},
    {WM_MBUTTONUP, KEEventTypes::MouseUp, KCEventData::MiddleButton},
    {WM_RBUTTONDOWN, KEEventTypes::MouseDown, KCEventData::RightButton},
    {WM_RBUTTONDBLCLK, KEEventTypes::MouseDown, KCEventData::RightButton},
    {WM_RBUTTONUP, KEEventTypes::MouseUp, KCEventData::RightButton},
};

struct VirtualKey
{
    WPARAM code;
    KEKeyCode key;
};

constexpr VirtualKey VirtualKeys[] = {
    {VK_SPACE, KEKeyCode::Space}, {VK_RETURN, KEKeyCode::Enter},   {VK_ESCAPE, KEKeyCode::Escape},
    {VK_TAB, KEKeyCode::Tab},     {VK_BACK, KEKeyCode::Backspace}, {VK_DELETE, KEKeyCode::Delete},
    {VK_LEFT, KEKeyCode::Left},   {VK_RIGHT, KEKeyCode::Right},    {VK_UP, KEKeyCode::Up},
    {VK_DOWN, KEKeyCode::Down},   {VK_PRIOR, KEKeyCode::PageUp},   {VK_NEXT, KEKeyCode::PageDown},
    {VK_HOME, KEKeyCode::Home},   {VK_END, KEKeyCode::End},
};

/// A key that is held goes on stepping, but must not press a button again and again.
bool RepeatsAPress(const MSG& input)
{
    return input.message == WM_KEYDOWN && (HIWORD(input.lParam) & KF_REPEAT) != 0 &&
           (input.wParam == VK_SPACE || input.wParam == VK_RETURN);
}

KCEventData OutsideEvent()
{
    KCEventData event;
    event.where = MakePoint(-1, -1);
    return event;
}

/// Has WM_MOUSELEAVE come when the pointer leaves. False when it has left already, and the message is on its way.
bool TrackLeave(HWND window)
{
    TRACKMOUSEEVENT request{sizeof request, TME_LEAVE, window, 0};
    TRACKMOUSEEVENT state{sizeof state, TME_QUERY, window, 0};
    if (TrackMouseEvent(&request) && TrackMouseEvent(&state) && state.hwndTrack == window && state.dwFlags & TME_LEAVE)
        return true;

    // Such a request succeeds, but not every system answers it.
    PostMessageA(window, WM_MOUSELEAVE, 0, 0);
    return false;
}

} // namespace

long KCDispatcherAbs::InstallEventHandler(void* owner, void* userData, Callback callback)
{
    m_owner = owner;
    m_userData = userData;
    m_callback = callback;
    return KT_OK;
}

bool KCDispatcherAbs::Dispatch(KEEventTypes type, KCEventData event, const KCEventMessage& message) const
{
    event.SetSystemMsg(message);
    return m_callback && m_callback(m_owner, type, &event, m_userData);
}

bool KCDispatcherWIN::HandleEvent(KCEventMessage& message)
{
    if (!message.Get())
        return false;

    const UINT code = message.Get()->message;
    if (code == WM_MOUSELEAVE)
    {
        m_trackingLeave = false;
        return GetCapture() != message.Get()->hwnd && Dispatch(KEEventTypes::MouseMove, OutsideEvent(), message);
    }
    if (code >= WM_MOUSEFIRST && code <= WM_MOUSELAST)
        return HandleMouse(message);
    return (code == WM_KEYDOWN || code == WM_KEYUP || code == WM_CHAR) && HandleKey(message);
}

bool KCDispatcherWIN::DoMouseClickOutsideWindow()
{
    KCEventData event = OutsideEvent();
    event.buttons[KCEventData::LeftButton] = true;
    const bool used = Dispatch(KEEventTypes::MouseDown, event, {});
    Dispatch(KEEventTypes::MouseUp, event, {});
    return used;
}

bool KCDispatcherWIN::HandleMouse(const KCEventMessage& message)
{
    const MSG& input = *message.Get();
    const auto isHeld = [&input](WPARAM flag) { return (input.wParam & flag) != 0; };
    POINT point{GET_X_LPARAM(input.lParam), GET_Y_LPARAM(input.lParam)};
    if (input.message == WM_MOUSEWHEEL)
        ScreenToClient(input.hwnd, &point);

    KCEventData event;
    event.where = MakePoint(point.x, point.y);
    event.shift = isHeld(MK_SHIFT);

    if (input.message == WM_MOUSEWHEEL)
    {
        event.wheel = static_cast<double>(GET_WHEEL_DELTA_WPARAM(input.wParam)) / WHEEL_DELTA;
        return Dispatch(KEEventTypes::MouseWheel, event, message);
    }
    if (input.message == WM_MOUSEMOVE)
    {
        m_trackingLeave = m_trackingLeave || TrackLeave(input.hwnd);
        event.buttons = {isHeld(MK_LBUTTON), isHeld(MK_MBUTTON), isHeld(MK_RBUTTON)};
        return Dispatch(KEEventTypes::MouseMove, event, message);
    }

    const ButtonMessage* row = FindRow(ButtonMessages, &ButtonMessage::message, input.message);
    if (!row)
        return false;
    event.buttons[row->button] = true;
    event.doubleClick = input.message == WM_LBUTTONDBLCLK;
    return Dispatch(row->type, event, message);
}

bool KCDispatcherWIN::HandleKey(const KCEventMessage& message) const
{
    const MSG& input = *message.Get();
    if (RepeatsAPress(input))
        return false;

    KCEventData event;
    event.shift = GetKeyState(VK_SHIFT) < 0;

    // Space and the control characters have been reported as keys already.
    if (input.message == WM_CHAR && input.wParam > L' ')
    {
        event.key = KEKeyCode::Character;
        event.character = static_cast<wchar_t>(input.wParam);
    }
    else if (const VirtualKey* row = FindRow(VirtualKeys, &VirtualKey::code, input.wParam);
             row && input.message != WM_CHAR)
    {
        event.key = row->key;
    }
    return event.key != KEKeyCode::None &&
           Dispatch(input.message == WM_KEYUP ? KEEventTypes::KeyUp : KEEventTypes::KeyDown, event, message);
}
