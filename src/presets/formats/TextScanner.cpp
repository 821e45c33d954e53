#include "presets/formats/TextScanner.h"

#include "base/Text.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>

namespace
{

constexpr std::string_view HexDigits = "0123456789abcdefABCDEF";
constexpr size_t HexDigitsIn32Bits = 8;

/// The length of the run of these characters that the text starts with.
size_t RunLength(std::string_view text, std::string_view characters)
{
    return std::min(text.find_first_not_of(characters), text.size());
}

} // namespace

bool TextScanner::Skip(std::string_view literal)
{
    if (!m_rest.starts_with(literal))
        return false;
    m_rest.remove_prefix(literal.size());
    return true;
}

bool TextScanner::SkipPast(std::string_view literal)
{
    m_rest.remove_prefix(std::min(m_rest.find(literal), m_rest.size()));
    return Skip(literal);
}

void TextScanner::SkipWhiteSpace()
{
    m_rest.remove_prefix(RunLength(m_rest, WhiteSpace));
}

std::optional<std::string_view> TextScanner::Until(char delimiter, size_t maxLength)
{
    const std::string_view field = m_rest.substr(0, m_rest.substr(0, maxLength + 1).find(delimiter));
    if (field.empty() || field.size() > maxLength)
        return std::nullopt;
    m_rest.remove_prefix(field.size());
    return field;
}

std::optional<uint32_t> TextScanner::Decimal(uint32_t maximum)
{
    const bool negative = SkipSign();
    uint32_t number = 0;
    const auto [end, error] = std::from_chars(m_rest.data(), m_rest.data() + m_rest.size(), number);
    if (error != std::errc{} || number > (negative ? 0 : maximum))
        return std::nullopt;
    m_rest.remove_prefix(end - m_rest.data());
    return number;
}

std::optional<uint32_t> TextScanner::Hex()
{
    const bool negative = SkipSign();
    const bool prefixed = Skip("0x") || Skip("0X");
    const size_t length = RunLength(m_rest, HexDigits);
    if (length == 0 && !prefixed)
        return std::nullopt;

    uint32_t number = 0;
    const char* end = m_rest.data() + length;
    std::from_chars(end - std::min(length, HexDigitsIn32Bits), end, number, 16);
    m_rest.remove_prefix(length);
    return negative ? -number : number;
}

std::optional<double> TextScanner::HexDouble()
{
    std::array<uint8_t, sizeof(double)> bytes{};
    for (size_t i = 0; i < bytes.size(); ++i)
    {
        const auto number = i == 0 || Skip(",") ? Hex() : std::nullopt;
        if (!number)
            return std::nullopt;
        bytes[i] = static_cast<uint8_t>(*number);
    }
    return std::bit_cast<double>(bytes);
}

bool TextScanner::SkipSign()
{
    SkipWhiteSpace();
    return !Skip("+") && Skip("-");
}
