#pragma once

#include <algorithm>
#include <array>
#include <chrono>
#include <stdexcept>
#include <vector>

using Seconds = std::chrono::duration<double>;

template <typename Work>
Seconds Time(Work&& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::steady_clock::now() - start;
}

template <typename Value>
Value Median(std::vector<Value> values)
{
    std::ranges::sort(values);
    return values.at(values.size() / 2);
}

/// The median of each sampler: a function that does its work once, and answers how long the part that counts took.
/// They take turns, so that whatever else the machine does slows them all alike.
template <typename... Samplers>
std::array<Seconds, sizeof...(Samplers)> MediansInTurn(int rounds, Samplers&&... samplers)
{
    std::array<std::vector<Seconds>, sizeof...(Samplers)> samples;
    for (int round = 0; round < rounds; ++round)
    {
        auto series = samples.begin();
        ((series++)->push_back(samplers()), ...);
    }

    std::array<Seconds, sizeof...(Samplers)> medians;
    std::ranges::transform(samples, medians.begin(), Median<Seconds>);
    return medians;
}

/// Work that did not happen has no time worth reporting.
inline void Require(bool condition, const char* complaint)
{
    if (!condition)
        throw std::runtime_error(complaint);
}
