/*
 * Hands the commands of a host's system bar to objects that want them. The host side calls a
 * Broadcast method, which names the matching listener method, and the private template calls that
 * method on each inserted listener in turn. The two classes therefore mirror each other: a new
 * command needs a method in both, with the same arguments. The calls are synchronous, so a
 * Broadcast method returns after the last listener has finished.
 */
#pragma once

#include "framework/values/Geometry.h"

#include <list>
#include <string>

/// Receives the commands of the bar that a host may put above a plug-in.
class KCSystemBarListener
{
public:
    virtual ~KCSystemBarListener() = default;

    // The bodies are empty rather than pure, so a listener overrides only the commands it cares
    // about.
    virtual void System_ExecuteAbout() {}
    virtual void System_ExecuteCopy() {}
    virtual void System_ExecuteHelp() {}
    virtual void System_ExecuteLoadPreset(PixelPoint /*where*/) {}
    virtual void System_ExecuteSavePreset(PixelPoint /*where*/) {}
    virtual void System_ExecuteNextPreset() {}
    virtual void System_ExecutePrevPreset() {}
    virtual void System_ExecutePluginSpecific(const std::string& /*name*/) {}
    virtual void System_ExecuteUndo(unsigned short /*steps*/) {}
    virtual void System_ExecuteRedo(unsigned short /*steps*/) {}
    virtual void System_ExecuteSwitch() {}
    virtual void System_ExecuteRenameSetup() {}
    virtual void System_ExecuteReset() {}
};

/// Passes each command to its listeners, which it does not own, in the order of their insertion.
class KCSystemBarBroadcaster
{
    using Listener = KCSystemBarListener;

public:
    virtual ~KCSystemBarBroadcaster() = default;

    virtual void Broadcast_ExecuteAbout() { Broadcast(&Listener::System_ExecuteAbout); }
    virtual void Broadcast_ExecuteCopy() { Broadcast(&Listener::System_ExecuteCopy); }
    virtual void Broadcast_ExecuteHelp() { Broadcast(&Listener::System_ExecuteHelp); }
    virtual void Broadcast_ExecuteLoadPreset(PixelPoint where)
    {
        Broadcast(&Listener::System_ExecuteLoadPreset, where);
    }
    virtual void Broadcast_ExecuteSavePreset(PixelPoint where)
    {
        Broadcast(&Listener::System_ExecuteSavePreset, where);
    }
    virtual void Broadcast_ExecuteNextPreset() { Broadcast(&Listener::System_ExecuteNextPreset); }
    virtual void Broadcast_ExecutePrevPreset() { Broadcast(&Listener::System_ExecutePrevPreset); }
    virtual void Broadcast_ExecutePluginSpecific(const std::string& name)
    {
        Broadcast(&Listener::System_ExecutePluginSpecific, name);
    }
    virtual void Broadcast_ExecuteUndo(unsigned short steps) { Broadcast(&Listener::System_ExecuteUndo, steps); }
    virtual void Broadcast_ExecuteRedo(unsigned short steps) { Broadcast(&Listener::System_ExecuteRedo, steps); }
    virtual void Broadcast_ExecuteSwitch() { Broadcast(&Listener::System_ExecuteSwitch); }
    virtual void Broadcast_ExecuteRenameSetup() { Broadcast(&Listener::System_ExecuteRenameSetup); }
    virtual void Broadcast_ExecuteReset() { Broadcast(&Listener::System_ExecuteReset); }

    // There is no check for duplicates: a listener inserted twice gets each command twice. The
    // pointer must not be null and must stay valid for as long as commands are sent, as the class
    // has no way to take it out.
    void insert(Listener* listener) { m_listeners.push_back(listener); }

private:
    template <typename Command, typename... Arguments>
    void Broadcast(Command command, const Arguments&... arguments) const
    {
        // Inserting into a std::list leaves its iterators valid, so a listener may insert another
        // during a command, and the new one still receives that command.
        for (Listener* listener : m_listeners)
            (listener->*command)(arguments...);
    }

    std::list<Listener*> m_listeners;
};
