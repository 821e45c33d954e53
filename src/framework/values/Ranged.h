#pragma once

#include <algorithm>
#include <concepts>
#include <limits>

/// An integer that stays within a range, bounds included.
template <std::signed_integral T>
class TRanged
{
public:
    constexpr TRanged() = default;

    /// A reversed range leaves the bounds and the value at zero.
    constexpr TRanged(T minimum, T maximum, T value)
    {
        if (minimum > maximum)
            return;
        m_minimum = minimum;
        m_maximum = maximum;
        SetValue(value);
    }

    constexpr T Value() const { return m_value; }
    constexpr operator T() const { return m_value; }
    constexpr T RangeMin() const { return m_minimum; }
    constexpr T RangeMax() const { return m_maximum; }
    constexpr bool InRange(T value) const { return m_minimum <= value && value <= m_maximum; }

    constexpr void SetValue(T value) { m_value = std::clamp(value, m_minimum, m_maximum); }
    constexpr TRanged& operator=(T value)
    {
        SetValue(value);
        return *this;
    }

    constexpr void SetRange(const TRanged& other) { SetBounds(other.m_minimum, other.m_maximum); }

    constexpr void WidenRange(const TRanged& other)
    {
        SetBounds(std::min(m_minimum, other.m_minimum), std::max(m_maximum, other.m_maximum));
    }

    /// Takes the overlap, but only when a bound of the other range lies within this one.
    constexpr void NarrowRange(const TRanged& other)
    {
        if (InRange(other.m_minimum) || InRange(other.m_maximum))
            SetBounds(std::max(m_minimum, other.m_minimum), std::min(m_maximum, other.m_maximum));
    }

    constexpr TRanged& operator+=(T change)
    {
        const bool overflows = change > 0 ? m_value > Limits::max() - change : m_value < Limits::min() - change;
        return *this = !overflows ? m_value + change : change > 0 ? m_maximum : m_minimum;
    }

    constexpr TRanged& operator-=(T change)
    {
        const bool overflows = change > 0 ? m_value < Limits::min() + change : m_value > Limits::max() + change;
        return *this = !overflows ? m_value - change : change > 0 ? m_minimum : m_maximum;
    }

    constexpr TRanged& operator++() { return *this += 1; }
    constexpr TRanged& operator--() { return *this -= 1; }

    constexpr TRanged operator++(int)
    {
        const TRanged before = *this;
        ++*this;
        return before;
    }

    constexpr TRanged operator--(int)
    {
        const TRanged before = *this;
        --*this;
        return before;
    }

private:
    using Limits = std::numeric_limits<T>;

    constexpr void SetBounds(T minimum, T maximum)
    {
        m_minimum = minimum;
        m_maximum = maximum;
        SetValue(m_value);
    }

    T m_minimum = 0;
    T m_maximum = 0;
    T m_value = 0;
};
