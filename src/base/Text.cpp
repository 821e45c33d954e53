#include "base/Text.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>

namespace
{

char LowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

template <typename Char>
void CopyWhatFits(std::span<Char> buffer, std::basic_string_view<Char> text)
{
    if (!buffer.empty())
        buffer[text.copy(buffer.data(), buffer.size() - 1)] = Char{};
}

} // namespace

std::string Format(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    std::string text = FormatV(format, arguments);
    va_end(arguments);
    return text;
}

std::string FormatV(const char* format, va_list arguments)
{
    char usual[256];
    va_list firstPass;
    va_copy(firstPass, arguments);
    const size_t length = std::max(0, std::vsnprintf(usual, sizeof usual, format, firstPass));
    va_end(firstPass);
    if (length < sizeof usual)
        return {usual, length};

    std::string text(length, '\0');
    std::vsnprintf(text.data(), length + 1, format, arguments);
    return text;
}

bool EqualsNoCase(std::string_view left, std::string_view right)
{
    return std::ranges::equal(left, right, {}, LowerAscii, LowerAscii);
}

int LeadingInt(std::string_view text)
{
    const long long number = std::strtoll(std::string(text).c_str(), nullptr, 10);
    return static_cast<int>(std::clamp<long long>(number, INT_MIN, INT_MAX));
}

void CopyCut(std::span<char> buffer, std::string_view text)
{
    CopyWhatFits(buffer, text);
}

void CopyCut(std::span<wchar_t> buffer, std::wstring_view text)
{
    CopyWhatFits(buffer, text);
}

bool CopyWhole(std::span<char> buffer, std::string_view text)
{
    if (text.size() >= buffer.size())
        return false;
    CopyCut(buffer, text);
    return true;
}
