#pragma once

// Numbers as text. The decimal mark is a point, whatever the locale.

#include <optional>
#include <string>
#include <string_view>

/// What a "k" behind a number stands for.
inline constexpr double Kilo = 1000;

/// The finite number that makes up the whole text.
std::optional<double> ParseNumber(std::string_view text);

/// The integer that makes up the whole text.
std::optional<long> ParseInteger(std::string_view text);

/// The finite number that a typed text begins with, after blanks: "+1,5 dB" is 1.5, and "1.2k" is 1200.
std::optional<double> LeadingNumber(std::string_view text);

/// `LeadingNumber`, or 0 when there is none.
double KUAtof(std::string_view text);

/// The shortest text that reads back as the same number.
std::string NumberToText(double value);

/// A number and how many decimals it is shown with.
struct PDoubleWithPrecision
{
    PDoubleWithPrecision(double number, int decimals) : value(number), precision(decimals) {}

    /// What rounds to zero has no sign.
    std::string ToText() const;

    double value;
    int precision;
};
