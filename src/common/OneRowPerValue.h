// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>

// Whether a table has one row per value of its enumeration, in the enumeration's order: row i
// holds the value i. Tables of choices assert it, so that a value added to an enumeration without
// its row, or a row out of place, does not build.
template <typename Row, std::size_t N, typename Enum>
constexpr bool oneRowPerValue(const std::array<Row, N>& rows, Enum Row::*value)
{
    for (std::size_t i = 0; i < N; ++i)
        if (rows[i].*value != static_cast<Enum>(i))
            return false;
    return true;
}
