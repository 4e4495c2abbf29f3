// SPDX-License-Identifier: MIT
#pragma once

#include "problems/HundredGrid.h"

#include <cstdint>

// How 100マス is drawn, on the printed sheet and on the screen alike: the numbers' row and column,
// then the grid's cells; a number's glyph as high as this share of its cell.
inline constexpr std::int32_t HundredGridDrawnCells = HundredGridSize + 1;
inline constexpr std::int32_t HundredGridGlyphPercent = 56;
