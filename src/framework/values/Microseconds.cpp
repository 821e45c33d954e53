#include "framework/values/Microseconds.h"

#include <chrono>

void UMicroseconds::ReadTime()
{
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    m_count = std::chrono::duration_cast<std::chrono::microseconds>(now).count();
}
