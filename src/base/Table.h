#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <ranges>

/// The first row of a table that satisfies the predicate, or null.
template <typename Table, typename Predicate>
constexpr auto FindRow(const Table& table, Predicate predicate) -> const std::ranges::range_value_t<Table>*
{
    const auto row = std::ranges::find_if(table, predicate);
    return row == std::ranges::end(table) ? nullptr : std::to_address(row);
}

/// The first row whose column equals the key, or null: `FindRow(Modes, &Mode::bit, bit)`.
template <typename Table, typename Column, typename Key>
constexpr auto FindRow(const Table& table, Column column, const Key& key)
{
    return FindRow(table, [&](const auto& row) { return std::invoke(column, row) == key; });
}

/// A copy of what a map holds under the key.
template <typename Map>
std::optional<typename Map::mapped_type> FindValue(const Map& map, const typename Map::key_type& key)
{
    const auto entry = map.find(key);
    return entry == map.end() ? std::nullopt : std::optional(entry->second);
}
