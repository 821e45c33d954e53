#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

/// Reads fields from the start of a text as `sscanf` would, but needs no terminator and no buffers.
/// Where it stands after a field that could not be read is undefined.
class TextScanner
{
public:
    explicit TextScanner(std::string_view text) : m_rest(text) {}

    std::string_view Rest() const { return m_rest; }

    /// Steps over the literal if it comes next, and stays where it is otherwise.
    bool Skip(std::string_view literal);
    /// Steps over everything up to and including the next occurrence of the literal.
    bool SkipPast(std::string_view literal);
    void SkipWhiteSpace();

    /// What comes before the delimiter or the end of the text, unless that is empty or too long.
    std::optional<std::string_view> Until(char delimiter, size_t maxLength);

    /// "%d", unless the number is negative or above the maximum.
    std::optional<uint32_t> Decimal(uint32_t maximum);
    /// "%x": the low 32 bits of the number.
    std::optional<uint32_t> Hex();
    /// Eight hex numbers between commas: the bytes of a double, least significant first.
    std::optional<double> HexDouble();

private:
    /// Steps over white space and a sign; true for a minus.
    bool SkipSign();

    std::string_view m_rest;
};
