#include "framework/values/Mutex.h"

bool kvThread::ThreadMutexInited::try_obtain()
{
    const DWORD result = WaitForSingleObject(m_mutex.get(), 0);
    return result == WAIT_OBJECT_0 || result == WAIT_ABANDONED;
}
