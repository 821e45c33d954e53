#pragma once

#include <array>
#include <cstdint>
#include <string_view>

/// A text of at most N characters in a buffer of its own. What does not fit is dropped.
template <uint32_t N>
class KCFixedString
{
public:
    KCFixedString() = default;
    /// A null pointer gives the empty text.
    KCFixedString(const char* text) { *this << text; }
    explicit KCFixedString(std::string_view text) { *this << text; }

    KCFixedString& operator<<(const char* text) { return text ? *this << std::string_view(text) : *this; }
    KCFixedString& operator<<(std::string_view text)
    {
        m_size += static_cast<uint32_t>(text.copy(m_buffer.data() + m_size, N - m_size));
        m_buffer[m_size] = '\0';
        return *this;
    }

    void clear()
    {
        m_size = 0;
        m_buffer[0] = '\0';
    }

    const char* c_str() const { return m_buffer.data(); }
    uint32_t size() const { return m_size; }
    operator std::string_view() const { return {m_buffer.data(), m_size}; }

    /// Orders by length first: texts of different lengths answer the difference of their lengths.
    int compare(std::string_view other) const
    {
        if (m_size != other.size())
            return static_cast<int>(m_size) - static_cast<int>(other.size());
        return std::string_view(*this).compare(other);
    }

    /// A null pointer compares as the empty text.
    int compare(const char* other) const { return compare(other ? std::string_view(other) : std::string_view()); }

    bool operator==(const KCFixedString& other) const { return compare(other) == 0; }
    bool operator==(std::string_view other) const { return compare(other) == 0; }
    bool operator==(const char* other) const { return compare(other) == 0; }

private:
    uint32_t m_size = 0;
    std::array<char, N + 1> m_buffer{};
};

/// A name and its value.
template <uint32_t FirstCapacity, uint32_t SecondCapacity>
struct KCFixedStringPair
{
    KCFixedString<FirstCapacity> first;
    KCFixedString<SecondCapacity> second;

    bool operator==(const KCFixedStringPair&) const = default;
};
