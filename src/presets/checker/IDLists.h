#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <span>
#include <vector>

inline bool ContainsParamID(std::span<const uint32_t> list, uint32_t id)
{
    return std::ranges::find(list, id) != list.end();
}

inline bool IsNotListed(std::span<const uint32_t> list, uint32_t id)
{
    return !ContainsParamID(list, id);
}

/// Those of the ids that the list holds, in their own order.
inline std::vector<uint32_t> CopyListedIDs(std::span<const uint32_t> ids, std::span<const uint32_t> list)
{
    std::vector<uint32_t> copy;
    std::ranges::copy_if(ids, std::back_inserter(copy), [&](uint32_t id) { return ContainsParamID(list, id); });
    return copy;
}

/// Those of the ids that the list does not hold, in their own order.
inline std::vector<uint32_t> CopyUnlistedIDs(std::span<const uint32_t> ids, std::span<const uint32_t> list)
{
    std::vector<uint32_t> copy;
    std::ranges::copy_if(ids, std::back_inserter(copy), [&](uint32_t id) { return IsNotListed(list, id); });
    return copy;
}
