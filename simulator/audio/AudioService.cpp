#include "simulator/audio/AudioService.h"

#include <algorithm>
#include <utility>

void AudioService::Subscribe(const void* source, const void* client, Callback callback)
{
    const std::lock_guard lock(m_deliveryMutex);
    m_subscriptions.push_back({source, client, LatestChangeNumber(), std::move(callback)});
    CountReferences(+1);
}

bool AudioService::Unsubscribe(const void* source, const void* client)
{
    const std::lock_guard lock(m_deliveryMutex);
    const auto found = std::ranges::find_if(m_subscriptions, [&](const Subscription& subscription) {
        return subscription.source == source && subscription.client == client;
    });
    if (found == m_subscriptions.end())
        return false;
    m_subscriptions.erase(found);
    CountReferences(-1);
    return true;
}

void AudioService::DeliverChanges()
{
    for (const uint32_t latest = LatestChangeNumber(); m_latestDelivered < latest;)
        Deliver(m_latestDelivered + 1);
    m_delivered.notify_all();
}

void AudioService::Deliver(uint32_t number)
{
    const std::lock_guard lock(m_deliveryMutex);
    if (const std::optional<AudioChange> change = ReadChange(number))
    {
        // A callback may register or unregister.
        for (const Subscription& subscription : std::vector(m_subscriptions))
        {
            if (number > subscription.latestChangeBefore)
                subscription.callback(*change);
        }
    }
    m_latestDelivered = number;
}

void AudioService::WaitUntilDelivered()
{
    const uint32_t latest = LatestChangeNumber();
    std::unique_lock lock(m_deliveryMutex);
    m_delivered.wait(lock, [&] { return m_latestDelivered >= latest; });
}

void AudioService::PlanFailure(std::string_view method, unsigned successes)
{
    const std::lock_guard lock(m_failureMutex);
    m_failure = {std::string(method), successes};
}

bool AudioService::CancelFailure()
{
    const std::lock_guard lock(m_failureMutex);
    return std::exchange(m_failure, std::nullopt).has_value();
}

bool AudioService::MustFail(std::string_view method)
{
    const std::lock_guard lock(m_failureMutex);
    const bool isMeant = m_failure && (m_failure->method.empty() || m_failure->method == method);
    if (!isMeant || m_failure->successes-- > 0)
        return false;
    m_failure.reset();
    return true;
}
