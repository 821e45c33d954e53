/*
 * Calls a timer's callback through Windows thread timers, which hand back only an id. Starting
 * enters the object in a map under its thread and id, each tick looks it up there, and stopping
 * takes it out. The map is shared by all threads, hence the lock.
 */
#include "framework/controls/Timer.h"

#include "base/Boundary.h"

#include <algorithm>
#include <map>
#include <mutex>

namespace
{

/// A thread's timer carries no pointer of ours, and its id is unique only within that thread.
using TimerKey = std::pair<DWORD, UINT_PTR>;

std::mutex RunningTimersLock;
std::map<TimerKey, KCTimer*> RunningTimers;

KCTimer* FindRunning(UINT_PTR id)
{
    const std::lock_guard lock(RunningTimersLock);
    const auto entry = RunningTimers.find({GetCurrentThreadId(), id});
    // The lock ends with this return, before the callback runs, so a callback may itself stop or
    // restart the timer.
    return entry == RunningTimers.end() ? nullptr : entry->second;
}

} // namespace

KCTimer& KCTimer::operator=(const KCTimer& other)
{
    // A running target keeps its id and goes on at its old interval.
    m_interval = other.m_interval;
    return *this;
}

KCTimer::~KCTimer()
{
    KCTimer::Stop();
}

void KCTimer::Start()
{
    Stop();
    // 0.5 seconds gives 500; an interval of 0 is raised to USER_TIMER_MINIMUM.
    const double milliseconds = std::clamp<double>(m_interval * 1000, USER_TIMER_MINIMUM, USER_TIMER_MAXIMUM);
    m_id = SetTimer(nullptr, 0, static_cast<UINT>(milliseconds), OnTimer);
    if (m_id == 0)
        return;

    const std::lock_guard lock(RunningTimersLock);
    RunningTimers[{GetCurrentThreadId(), m_id}] = this;
}

void KCTimer::Stop()
{
    if (m_id == 0)
        return;

    KillTimer(nullptr, m_id);
    m_id = 0;
    const std::lock_guard lock(RunningTimersLock);
    // KillTimer leaves a tick that is already queued; without its entry that tick finds no timer.
    std::erase_if(RunningTimers, [this](const auto& entry) { return entry.second == this; });
}

void CALLBACK KCTimer::OnTimer(HWND, UINT, UINT_PTR id, DWORD)
{
    CatchAll([id] {
        if (KCTimer* timer = FindRunning(id))
            timer->YourCallbackFunc();
    });
}
