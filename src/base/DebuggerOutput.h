#pragma once

/// Hands a text to the debugger; in the native build, to standard error.
void WriteDebuggerOutput(const char* text);
