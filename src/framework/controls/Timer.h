#pragma once

#include <windows.h>

/// Calls back at an interval, from the message loop of the thread that started it. A copy starts out stopped.
class KCTimer
{
public:
    KCTimer() = default;
    KCTimer(const KCTimer& other) : m_interval(other.m_interval) {}
    KCTimer& operator=(const KCTimer& other);
    virtual ~KCTimer();

    virtual void Start();
    virtual void Stop();
    virtual void YourCallbackFunc() = 0;

    /// In seconds. It takes effect at the next start.
    void SetInterval(double seconds) { m_interval = seconds; }
    double GetInterval() const { return m_interval; }

private:
    static void CALLBACK OnTimer(HWND, UINT, UINT_PTR id, DWORD);

    double m_interval = 0;
    UINT_PTR m_id = 0;
};
