#pragma once

#include <concepts>

/// The bits of one word, addressed by their numbers or by an enumeration of them.
template <std::unsigned_integral Word>
class TBitVector
{
public:
    constexpr bool Test(auto bit) const { return (m_bits & Mask(bit)) != 0; }
    constexpr void Set(auto bit, bool on = true) { m_bits = on ? m_bits | Mask(bit) : m_bits & ~Mask(bit); }
    constexpr Word Value() const { return m_bits; }

private:
    static constexpr Word Mask(auto bit) { return Word{1} << static_cast<unsigned>(bit); }

    Word m_bits = 0;
};
