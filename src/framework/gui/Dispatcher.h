#pragma once

#include "framework/gui/EventData.h"

enum class KEEventTypes
{
    MouseDown,
    MouseMove,
    MouseUp,
    MouseWheel,
    KeyDown,
    KeyUp
};

/// Turns a platform's input into events for one callback.
class KCDispatcherAbs
{
public:
    /// Answers whether the event was used.
    using Callback = bool (*)(void* owner, KEEventTypes type, KCEventData* event, void* userData);

    virtual ~KCDispatcherAbs() = default;

    virtual long InstallEventHandler(void* owner, void* userData, Callback callback);

    /// Answers whether the message was input that the callback used.
    virtual bool HandleEvent(KCEventMessage& message) = 0;

    /// Reports a click beside the window, which ends whatever the GUI has open.
    virtual bool DoMouseClickOutsideWindow() = 0;

    void SetOwner(void* owner) { m_owner = owner; }
    void* GetUserData() const { return m_userData; }
    Callback GetDispatcherCallBack() const { return m_callback; }

protected:
    /// Takes a copy: the callback may run a modal loop that dispatches further events.
    bool Dispatch(KEEventTypes type, KCEventData event, const KCEventMessage& message) const;

private:
    void* m_userData = nullptr;
    Callback m_callback = nullptr;
    void* m_owner = nullptr;
};

/// Handles a window's mouse, key and character messages. The window's class wants CS_DBLCLKS and no cursor. A pointer
/// that leaves the window is reported as a move to a place outside it.
class KCDispatcherWIN : public KCDispatcherAbs
{
public:
    bool HandleEvent(KCEventMessage& message) override;
    bool DoMouseClickOutsideWindow() override;

private:
    bool HandleMouse(const KCEventMessage& message);
    bool HandleKey(const KCEventMessage& message) const;

    bool m_trackingLeave = false;
};
