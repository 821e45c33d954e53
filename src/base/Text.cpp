#include "base/Text.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>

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

/// For a number without a sign that no double can hold: whether it is too small rather than too large.
bool Underflows(std::string_view number, std::string_view exponentMarks)
{
    if (const size_t mark = number.find_first_of(exponentMarks); mark != number.npos)
        return number[mark + 1] == '-';
    return number[number.find_first_not_of('0')] == '.';
}

/// The number without a sign that the text begins with; none when nothing there converts.
std::optional<double> LeadingMagnitude(std::string_view text)
{
    // The "0" of a "0x" that no hexadecimal digit follows is a number of its own.
    const bool hex = text.starts_with("0x") || text.starts_with("0X");
    text.remove_prefix(hex ? 2 : 0);
    const std::optional<double> none = hex ? std::optional(0.0) : std::nullopt;
    // `from_chars` would take a second sign.
    if (text.starts_with('-'))
        return none;

    double magnitude = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude,
                                              hex ? std::chars_format::hex : std::chars_format::general);
    if (error == std::errc::invalid_argument)
        return none;
    if (error == std::errc::result_out_of_range)
        return Underflows({text.data(), end}, hex ? "pP" : "eE") ? 0 : HUGE_VAL;
    return magnitude;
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

std::vector<std::string_view> Split(std::string_view text, std::string_view separators)
{
    std::vector<std::string_view> pieces;
    for (size_t start = text.find_first_not_of(separators); start != text.npos;)
    {
        const size_t end = text.find_first_of(separators, start);
        pieces.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return pieces;
}

std::string_view Trim(std::string_view text)
{
    const size_t first = text.find_first_not_of(WhiteSpace);
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(WhiteSpace) + 1 - first);
}

int LeadingInt(std::string_view text)
{
    const long long number = std::strtoll(std::string(text).c_str(), nullptr, 10);
    return static_cast<int>(std::clamp<long long>(number, INT_MIN, INT_MAX));
}

double LeadingDouble(std::string_view text)
{
    text = Trim(text);
    const bool negative = text.starts_with('-');
    const std::optional<double> magnitude = LeadingMagnitude(text.substr(negative || text.starts_with('+') ? 1 : 0));
    // A sign without a number is no "-0".
    if (!magnitude)
        return 0;
    return negative ? -*magnitude : *magnitude;
}

std::string FormatDouble(double value)
{
    constexpr int significantDigits = 6;
    char text[32];
    return {text, std::to_chars(text, std::end(text), value, std::chars_format::general, significantDigits).ptr};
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
