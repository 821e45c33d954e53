#pragma once

#include "base/Handles.h"

namespace kvThread
{

class noncopyableobject
{
public:
    noncopyableobject(const noncopyableobject&) = delete;
    noncopyableobject& operator=(const noncopyableobject&) = delete;

protected:
    noncopyableobject() = default;
    ~noncopyableobject() = default;
};

/// A lock that is ready once constructed. The thread that holds it may obtain it again, and releases it as often. A
/// release by any other thread does nothing, and answers false.
class ThreadMutexInited : noncopyableobject
{
public:
    bool is_init() const { return m_mutex != nullptr; }

    void obtain() { WaitForSingleObject(m_mutex.get(), INFINITE); }
    bool try_obtain();
    bool release() { return ReleaseMutex(m_mutex.get()); }

private:
    const KernelHandle m_mutex{CreateMutexA(nullptr, FALSE, nullptr)};
};

} // namespace kvThread
