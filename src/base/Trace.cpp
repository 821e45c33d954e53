#include "base/Trace.h"

#include "base/DebuggerOutput.h"

#include <cstdio>
#include <cstdlib>

std::atomic<int> TraceLevel = TRACE_OFF;
std::string TraceComponentName;

namespace
{

constexpr size_t LineCapacity = 2048;

void FreeTraceComponentName()
{
    std::string().swap(TraceComponentName);
}

bool InitTraceComponentName()
{
    TraceComponentName = "KorvaFX";
    return std::atexit(FreeTraceComponentName) == 0;
}

[[maybe_unused]] const bool ComponentNameInitialised = InitTraceComponentName();

const char* BaseName(const char* path)
{
    const size_t separator = std::string_view(path).find_last_of("\\/");
    return separator == std::string_view::npos ? path : path + separator + 1;
}

} // namespace

void DebugTrace(const char* sourcePath, int line, int level, const char* assertText, const char* format, ...)
{
    if (level > TraceLevel)
        return;

    char message[LineCapacity];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(message, sizeof message, format, arguments);
    va_end(arguments);

    const char* component = TraceComponentName.c_str();
    const char* file = BaseName(sourcePath);
    char text[LineCapacity];
    const int length = assertText ? std::snprintf(text, sizeof text, "{%s} %s(%d) [%d]: ASSERT(\"%s\") \"%s\"\n",
                                                  component, file, line, level, assertText, message)
                                  : std::snprintf(text, sizeof text, "{%s} %s(%d) [%d]: trace %s\n", component, file,
                                                  line, level, message);

    // A line that was cut still ends, or the next one would run on from it.
    if (length >= static_cast<int>(sizeof text))
        text[sizeof text - 2] = '\n';
    WriteDebuggerOutput(text);
}
