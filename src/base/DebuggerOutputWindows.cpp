#include "base/DebuggerOutput.h"

#include <windows.h>

void WriteDebuggerOutput(const char* text)
{
    OutputDebugStringA(text);
}
