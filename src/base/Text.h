#pragma once

#include <cstdarg>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Has the compiler check a printf format: the argument positions of the format and of its first value.
#if defined(__clang__)
#define PRINTF_FORMAT(formatPosition, firstValue) __attribute__((format(printf, formatPosition, firstValue)))
#else
#define PRINTF_FORMAT(formatPosition, firstValue) __attribute__((format(gnu_printf, formatPosition, firstValue)))
#endif

/// printf into a string of whatever length it takes. Floating-point conversions follow the process's locale.
std::string Format(const char* format, ...) PRINTF_FORMAT(1, 2);
std::string FormatV(const char* format, va_list arguments) PRINTF_FORMAT(1, 0);

/// Ignores the case of ASCII letters only, whatever the locale.
bool EqualsNoCase(std::string_view left, std::string_view right);

inline constexpr std::string_view WhiteSpace = " \t\n\v\f\r";

/// The pieces between runs of separators; none is empty.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators);

/// The text without the white space at its ends.
std::string_view Trim(std::string_view text);

/// The decimal number that the text begins with, after white space and a sign; 0 when there is none. Saturates.
int LeadingInt(std::string_view text);

/// `atof`, with a full stop whatever the locale: the number that the text begins with, or +0 when there is none,
/// whatever sign stands before it.
double LeadingDouble(std::string_view text);

/// "%g", with a full stop whatever the locale.
std::string FormatDouble(double value);

/// A null pointer reads as the empty text.
inline std::string_view TextOrEmpty(const char* text)
{
    return text ? text : "";
}

/// The text before the first NUL, or all of it when it has none.
inline std::string_view UpToTerminator(std::string_view text)
{
    return text.substr(0, text.find('\0'));
}

/// For a text that is only shown: copies what fits and terminates it. An empty buffer is left alone.
void CopyCut(std::span<char> buffer, std::string_view text);
void CopyCut(std::span<wchar_t> buffer, std::wstring_view text);

/// For a text that names something: copies it with its terminator, or leaves the buffer alone and answers false.
bool CopyWhole(std::span<char> buffer, std::string_view text);
