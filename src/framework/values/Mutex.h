#pragma once

#include <memory>
#include <mutex>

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

/// A lock that is ready once constructed. The thread that holds it may obtain it again, and releases it as often.
class ThreadMutexInited : noncopyableobject
{
public:
    ThreadMutexInited();
    ~ThreadMutexInited();

    bool is_init() const { return m_mutex != nullptr; }

    // Not inline: each module has its own copy of the threads runtime, and only one of them may handle a mutex.
    void obtain();
    bool try_obtain();
    void release();

private:
    const std::unique_ptr<std::recursive_mutex> m_mutex;
};

} // namespace kvThread
