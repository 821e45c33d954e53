#include "base/DebuggerOutput.h"

#include <cstdio>

void WriteDebuggerOutput(const char* text)
{
    std::fputs(text, stderr);
}
