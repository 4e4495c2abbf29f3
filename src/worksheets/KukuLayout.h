// SPDX-License-Identifier: MIT
#pragma once

#include "worksheets/PageGeometry.h"

#include <cstdint>
#include <string_view>
#include <utility>

// Lengths the sheets of 九九 as taught share, in device dots at the page's resolution.

// The largest glyph of a fact: on larger paper the facts keep about A4's size and the room
// grows between them.
inline constexpr double KukuLargestGlyphMm = 11.0;

// How wide a number of the school hand's digits stands at font height `glyph`: each digit about
// two thirds of the height.
inline std::int32_t digitsWidth(std::int32_t glyph, std::string_view digits)
{
    return glyph * 68 / 100 * static_cast<std::int32_t>(digits.size());
}

// A reading (see kukuReading) on two lines: the factors, and the product after the space; one
// line when the product has one digit (「ににんがし」).
inline std::pair<std::string_view, std::string_view> readingLines(std::string_view reading)
{
    const std::size_t space = reading.find(' ');
    if (space == std::string_view::npos)
        return {reading, {}};
    return {reading.substr(0, space), reading.substr(space + 1)};
}
