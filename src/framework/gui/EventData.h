#pragma once

#include "framework/values/Geometry.h"

#include <windows.h>

#include <array>

enum class KEKeyCode
{
    None,
    /// The event's `character` tells which.
    Character,
    Space,
    Enter,
    Escape,
    Tab,
    Backspace,
    Delete,
    Left,
    Right,
    Up,
    Down,
    PageUp,
    PageDown,
    Home,
    End
};

/// The system message behind an event, which its sender owns. A copy may outlive that, and so starts empty.
class KCEventMessage
{
public:
    KCEventMessage() = default;
    explicit KCEventMessage(const MSG* message) : m_message(message) {}
    KCEventMessage(const KCEventMessage&) {}
    KCEventMessage& operator=(const KCEventMessage&) = default;

    const MSG* Get() const { return m_message; }

private:
    const MSG* m_message = nullptr;
};

/// A mouse or key event, as the host passes it to a GUI.
class KCEventData
{
public:
    enum MouseButton
    {
        LeftButton,
        MiddleButton,
        RightButton
    };
    using MouseButtons = std::array<bool, 3>;

    virtual ~KCEventData() = default;

    const MouseButtons& GetMouseButtonPressed() const { return buttons; }

    short GetControlID() const { return m_controlId; }
    void SetControlID(short controlId) { m_controlId = controlId; }
    short GetCommand() const { return m_command; }
    void SetCommand(short command) { m_command = command; }
    KCEventMessage* GetSystemMsg() { return &m_systemMessage; }
    void SetSystemMsg(const KCEventMessage& message) { m_systemMessage = message; }
    bool GetModalWindowOnMouseDownFlag() const { return m_modalWindowOnMouseDown; }
    void SetModalWindowOnMouseDownFlag(bool modal) { m_modalWindowOnMouseDown = modal; }

    /// In the window's client area.
    PixelPoint where;
    /// The button that went down or up; for a move, those that are held.
    MouseButtons buttons{};
    bool doubleClick = false;
    /// Notches of the wheel, positive away from the user.
    double wheel = 0;
    KEKeyCode key = KEKeyCode::None;
    wchar_t character = 0;
    bool shift = false;

private:
    short m_controlId = 0;
    short m_command = 0;
    KCEventMessage m_systemMessage;
    bool m_modalWindowOnMouseDown = false;
};
