#include "framework/values/Numbers.h"

#include "base/Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace
{

/// Holds the largest double written out in full, with decimals to spare.
constexpr size_t LongestNumber = 400;

template <typename Number>
std::optional<Number> ParseWhole(std::string_view text)
{
    Number number{};
    const char* end = text.data() + text.size();
    const std::from_chars_result result = std::from_chars(text.data(), end, number);
    if (result.ec != std::errc{} || result.ptr != end)
        return std::nullopt;
    return number;
}

template <typename... Style>
std::string ToChars(double value, Style... style)
{
    char buffer[LongestNumber];
    const std::to_chars_result result = std::to_chars(buffer, std::end(buffer), value, style...);
    return result.ec == std::errc{} ? std::string(buffer, result.ptr) : std::string();
}

} // namespace

std::optional<double> ParseNumber(std::string_view text)
{
    const std::optional<double> number = ParseWhole<double>(text);
    return number && std::isfinite(*number) ? number : std::nullopt;
}

std::optional<long> ParseInteger(std::string_view text)
{
    return ParseWhole<long>(text);
}

std::optional<double> LeadingNumber(std::string_view text)
{
    std::string typed(Trim(text));
    if (typed.starts_with('+'))
        typed.erase(0, 1);
    std::ranges::replace(typed, ',', '.');

    double number = 0;
    const auto [rest, error] = std::from_chars(typed.data(), typed.data() + typed.size(), number);
    const std::string_view unit = Trim(rest);
    if (unit.starts_with('k') || unit.starts_with('K'))
        number *= Kilo;
    return error == std::errc{} && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

double KUAtof(std::string_view text)
{
    return LeadingNumber(text).value_or(0);
}

std::string NumberToText(double value)
{
    return ToChars(value);
}

std::string PDoubleWithPrecision::ToText() const
{
    std::string text = ToChars(value, std::chars_format::fixed, precision);
    if (text.starts_with('-') && text.find_first_not_of("-0.") == std::string::npos)
        text.erase(0, 1);
    return text;
}
