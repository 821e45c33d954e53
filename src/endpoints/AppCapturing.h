#pragma once

#include <string_view>

/// Whether a program whose file name contains the name, in any case, is recording from an active capture endpoint. An
/// empty name stands for any program. A failing call ends the search. The calling thread must have entered COM.
bool IsAppCapturing(std::wstring_view exeName);
