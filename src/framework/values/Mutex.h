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
    bool is_init() const { return m_mutex != nullptr; }

    void obtain() { m_mutex->lock(); }
    bool try_obtain() { return m_mutex->try_lock(); }
    void release() { m_mutex->unlock(); }

private:
    const std::unique_ptr<std::recursive_mutex> m_mutex = std::make_unique<std::recursive_mutex>();
};

} // namespace kvThread
