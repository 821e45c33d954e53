#include "framework/values/Mutex.h"

namespace kvThread
{

ThreadMutexInited::ThreadMutexInited() : m_mutex(std::make_unique<std::recursive_mutex>()) {}

ThreadMutexInited::~ThreadMutexInited() = default;

void ThreadMutexInited::obtain()
{
    m_mutex->lock();
}

bool ThreadMutexInited::try_obtain()
{
    return m_mutex->try_lock();
}

void ThreadMutexInited::release()
{
    m_mutex->unlock();
}

} // namespace kvThread
