#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// Four characters in one number, the first in its most significant byte.
class KCFourCC
{
public:
    static constexpr uint32_t Length = 4;

    constexpr KCFourCC() = default;
    constexpr KCFourCC(uint32_t value) : m_value(value) {}

    /// A shorter text is filled up with blanks, a longer one is cut.
    constexpr explicit KCFourCC(std::string_view text) : m_value(0)
    {
        for (size_t index = 0; index < Length; ++index)
            m_value = m_value << 8 | static_cast<uint8_t>(index < text.size() ? text[index] : ' ');
    }

    constexpr uint32_t Value() const { return m_value; }

    bool operator==(const KCFourCC&) const = default;

private:
    /// "????"
    uint32_t m_value = 0x3F3F3F3F;
};

/// Index 0 is the first character. There is nothing but zeros after the fourth.
constexpr uint8_t GetFourCCByte(const KCFourCC& code, uint32_t index)
{
    return index < KCFourCC::Length ? static_cast<uint8_t>(code.Value() >> 8 * (KCFourCC::Length - 1 - index)) : 0;
}

inline std::string FourCCToString(const KCFourCC& code)
{
    std::string text;
    for (uint32_t index = 0; index < KCFourCC::Length; ++index)
        text += static_cast<char>(GetFourCCByte(code, index));
    return text;
}

/// Turns a code between its two byte orders.
constexpr uint32_t SwapBytes(uint32_t value)
{
    return value << 24 | (value & 0xFF00) << 8 | (value >> 8 & 0xFF00) | value >> 24;
}
