#pragma once

#include "simulator/audio/ChangeJournal.h"

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

/// What the simulated COM objects of one process share: their clients' callbacks, the count of references, and the
/// call that is to fail. Any thread may use it.
class AudioService
{
public:
    using Callback = std::function<void(const AudioChange&)>;

    /// The callback gets every later change. `source` is the object that the client registered with, or null for the
    /// whole system. A client that registers twice must unregister twice.
    void Subscribe(const void* source, const void* client, Callback callback);
    /// Waits for a callback under way on another thread. False when there is no such registration.
    bool Unsubscribe(const void* source, const void* client);

    /// Makes the callbacks for the changes recorded since the last call.
    void DeliverChanges();
    void WaitUntilDelivered();

    void CountReferences(int change) { m_references += change; }
    int References() const { return m_references; }

    void PlanFailure(std::string_view method, unsigned successes);
    bool CancelFailure();
    /// Counts a call of the method, and answers whether it is the one.
    bool MustFail(std::string_view method);

private:
    struct Subscription
    {
        const void* source;
        const void* client;
        uint32_t latestChangeBefore;
        Callback callback;
    };

    struct Failure
    {
        std::string method;
        unsigned successes;
    };

    void Deliver(uint32_t number);

    std::recursive_mutex m_deliveryMutex;
    std::condition_variable_any m_delivered;
    std::vector<Subscription> m_subscriptions;
    uint32_t m_latestDelivered = LatestChangeNumber();

    std::atomic<int> m_references = 0;

    std::mutex m_failureMutex;
    std::optional<Failure> m_failure;
};
