#pragma once

#include "base/Bytes.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <random>

/// The same throws in every run. For others, run a test with `--gtest_shuffle --gtest_repeat=100`; a round that fails
/// comes again with `--gtest_shuffle --gtest_random_seed=` and the seed that it printed.
class Dice
{
public:
    /// From 0 to one less than the count.
    uint32_t Below(size_t count) { return m_engine() % count; }
    int Between(int lowest, int highest) { return lowest + static_cast<int>(Below(highest - lowest + 1)); }
    bool OneIn(uint32_t count) { return Below(count) == 0; }
    bool Flag() { return OneIn(2); }

    template <typename Range>
    const auto& Pick(const Range& choices)
    {
        return std::begin(choices)[Below(std::size(choices))];
    }

    /// Mostly below the count, and now and then just outside or far off.
    long Index(long count)
    {
        const long outside[] = {-1, count, LONG_MIN, LONG_MAX, static_cast<long>(m_engine())};
        return OneIn(8) || count <= 0 ? Pick(outside) : Below(count);
    }

    /// Mostly between 0 and the limit, and now and then one that arithmetic stumbles over.
    double Number(double limit)
    {
        constexpr double Awkward[] = {0, -1, 1e-310, 3e9, -3e9, 1e300, -1e300, INFINITY, -INFINITY, NAN};
        return OneIn(4) ? Pick(Awkward) : limit * m_engine() / m_engine.max();
    }

    Bytes Garbage(size_t size)
    {
        Bytes bytes(size);
        std::ranges::generate(bytes, std::ref(m_engine));
        return bytes;
    }

private:
    std::mt19937 m_engine{
        GTEST_FLAG_GET(shuffle) ? static_cast<uint32_t>(testing::UnitTest::GetInstance()->random_seed()) : 0};
};
