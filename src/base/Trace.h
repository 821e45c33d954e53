#pragma once

#include "base/Text.h"

#include <atomic>
#include <string>

constexpr int TRACE_OFF = -1;
constexpr int TRACE_ERROR = 0;
constexpr int TRACE_WARNING = 1;
constexpr int TRACE_INFO = 3;
constexpr int TRACE_CALL = 4;
constexpr int TRACE_DETAIL = 6;
constexpr int TRACE_RESULT = 7;

/// Messages above this level are dropped. The control API sets it from the registry.
extern std::atomic<int> TraceLevel;

/// The tag in braces that starts every line. It is set while the library is loaded.
extern std::string TraceComponentName;

/// Writes one line to the debugger output, cut to 2047 characters. Any thread may call it.
/// `assertText` is the failed condition of an assertion, or null for an ordinary line.
void DebugTrace(const char* sourcePath, int line, int level, const char* assertText, const char* format, ...)
    PRINTF_FORMAT(5, 6);

/// The arguments are evaluated only when the line is written.
#define TRACE(level, ...)                                                                                              \
    ((level) > TraceLevel ? void() : DebugTrace(__FILE__, __LINE__, (level), nullptr, __VA_ARGS__))
