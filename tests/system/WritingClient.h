#pragma once

#include "base/Text.h"
#include "channel/SharedMemory.h"

#include <atomic>

inline constexpr uint32_t WritingClientCount = 2;
/// Client n writes the ids from n times this on, in ascending order.
inline constexpr uint32_t ValuesPerClient = 5000;
inline constexpr uint32_t WrittenIdCount = WritingClientCount * ValuesPerClient;

/// Differs from id to id in both halves of the number, so that no mixture of two packets passes for a whole one.
inline double WrittenValue(uint32_t id)
{
    return (id + 1) / 7.0 + 0.1;
}

/// What the runs of `WritingClient.exe` on one stream share with the test that starts them.
class WritingClientLink
{
public:
    explicit WritingClientLink(uint32_t stream)
        : m_memory(Format("WritingClients%u", stream), sizeof(State), /*global*/ false),
          m_startEvent(CreateEventA(nullptr, TRUE, FALSE, Format("WritingClients%u_Start", stream).c_str()))
    {
    }

    void ExpectClients(uint32_t count) const { Shared().awaitedClients = count; }

    /// Returns when every expected client has called it, so that they begin together.
    void AwaitOtherClients() const
    {
        if (--Shared().awaitedClients == 0)
            SetEvent(m_startEvent.get());
        WaitForSingleObject(m_startEvent.get(), INFINITE);
    }

    /// What the write of that id answered.
    bool& Acknowledged(uint32_t id) const { return Shared().acknowledged[id]; }

private:
    struct State
    {
        std::atomic<uint32_t> awaitedClients;
        bool acknowledged[WrittenIdCount];
    };

    State& Shared() const { return *reinterpret_cast<State*>(m_memory.GetBytes().data()); }

    CSharedMemory m_memory;
    KernelHandle m_startEvent;
};
