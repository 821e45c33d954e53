#pragma once

#include <cstdint>

/// A moment or a duration.
class UMicroseconds
{
public:
    /// The present moment.
    UMicroseconds() { ReadTime(); }
    constexpr explicit UMicroseconds(int64_t count) : m_count(count) {}

    /// Takes the present moment from a clock that never goes back.
    void ReadTime();

    constexpr explicit operator uint64_t() const { return static_cast<uint64_t>(m_count); }
    constexpr explicit operator double() const { return MicroSeconds(); }

    constexpr double Seconds() const { return MicroSeconds() / 1'000'000; }
    constexpr double MilliSeconds() const { return MicroSeconds() / 1000; }
    constexpr double MicroSeconds() const { return static_cast<double>(m_count); }

private:
    int64_t m_count = 0;
};
