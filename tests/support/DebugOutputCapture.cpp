#include "support/DebugOutputCapture.h"

#include <windows.h>

#include <mutex>
#include <utility>

namespace
{

std::mutex Lock;
std::vector<std::string> Captured;

// OutputDebugStringA offers its text to a debugger as an exception.
LONG CALLBACK Capture(EXCEPTION_POINTERS* exception)
{
    const EXCEPTION_RECORD& record = *exception->ExceptionRecord;
    if (record.ExceptionCode != DBG_PRINTEXCEPTION_C)
        return EXCEPTION_CONTINUE_SEARCH;

    const std::lock_guard lock(Lock);
    Captured.emplace_back(reinterpret_cast<const char*>(record.ExceptionInformation[1]));
    return EXCEPTION_CONTINUE_EXECUTION;
}

} // namespace

DebugOutputCapture::DebugOutputCapture(int level)
    : m_previousLevel(TraceLevel.exchange(level)), m_handler(AddVectoredExceptionHandler(TRUE, Capture))
{
}

DebugOutputCapture::~DebugOutputCapture()
{
    RemoveVectoredExceptionHandler(m_handler);
    TraceLevel = m_previousLevel;
    Take();
}

std::vector<std::string> DebugOutputCapture::Take()
{
    const std::lock_guard lock(Lock);
    return std::exchange(Captured, {});
}
