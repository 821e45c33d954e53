#pragma once

#include <windows.h>

#include <string>
#include <string_view>

/// Narrow texts are in the calling thread's ANSI code page unless another is named.
std::wstring ToWide(std::string_view text, UINT codePage = CP_THREAD_ACP);
std::string ToNarrow(std::wstring_view text, UINT codePage = CP_THREAD_ACP);
