#pragma once

#include "framework/parameters/Setup.h"

#include <string>
#include <vector>

/// Follows an algorithm's presets and setups.
class KCAlgorithmListener
{
public:
    virtual ~KCAlgorithmListener() = default;

    virtual void PresetLoaded() {}
    virtual void PresetModified(EPluginSetup /*setup*/) {}
    virtual void SetupTitleChanged(EPluginSetup /*setup*/, const std::string* /*title*/) {}
    virtual void ActiveSetupChanged(EPluginSetup /*setup*/) {}
};

/// Calls listeners in the order of their insertion. It does not own them: each removes itself before it goes.
class KCAlgorithmBroadcaster
{
public:
    void insert(KCAlgorithmListener* listener) { m_listeners.push_back(listener); }
    void remove(KCAlgorithmListener* listener) { std::erase(m_listeners, listener); }

    /// `Broadcast(&KCAlgorithmListener::PresetModified, setup)`
    template <typename Event, typename... Arguments>
    void Broadcast(Event event, const Arguments&... arguments) const
    {
        for (KCAlgorithmListener* listener : m_listeners)
            (listener->*event)(arguments...);
    }

private:
    std::vector<KCAlgorithmListener*> m_listeners;
};
