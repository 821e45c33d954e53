#pragma once

// What "the same" means for the contents of presets: equal lengths, and equal elements in the same order.

#include "base/Bytes.h"

#include <algorithm>

inline bool SameIDList(std::span<const uint32_t> left, std::span<const uint32_t> right)
{
    return std::ranges::equal(left, right);
}

inline bool IDListsDiffer(std::span<const uint32_t> left, std::span<const uint32_t> right)
{
    return !SameIDList(left, right);
}

/// A NaN equals nothing, itself included.
inline bool SameValueList(std::span<const double> left, std::span<const double> right)
{
    return std::ranges::equal(left, right);
}

inline bool ValueListsDiffer(std::span<const double> left, std::span<const double> right)
{
    return !SameValueList(left, right);
}

inline bool SameChunkList(std::span<const Bytes> left, std::span<const Bytes> right)
{
    return std::ranges::equal(left, right);
}

/// Letter case counts.
inline bool StringsDiffer(std::string_view left, std::string_view right)
{
    return left != right;
}
