#pragma once

#include "base/Trace.h"

#include <string>
#include <vector>

/// Collects what any thread or library of this process hands to `OutputDebugStringA`, with `TraceLevel` set for as
/// long as it lives. One at a time.
class DebugOutputCapture
{
public:
    explicit DebugOutputCapture(int level = TRACE_RESULT);
    DebugOutputCapture(const DebugOutputCapture&) = delete;
    DebugOutputCapture& operator=(const DebugOutputCapture&) = delete;
    ~DebugOutputCapture();

    /// The texts since the last call.
    std::vector<std::string> Take();

private:
    int m_previousLevel;
    void* m_handler;
};
