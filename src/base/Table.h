#pragma once

#include <algorithm>
#include <functional>
#include <memory>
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
