#pragma once

#include <windows.h>

#include <string>
#include <string_view>

/// Narrow texts are in the calling thread's ANSI code page unless another is named.
std::wstring ToWide(std::string_view text, UINT codePage = CP_THREAD_ACP);
std::string ToNarrow(std::wstring_view text, UINT codePage = CP_THREAD_ACP);

/// Ignores the case of the letters of every alphabet. Each text contains the empty one.
bool ContainsNoCase(std::wstring_view text, std::wstring_view part);
