// SPDX-License-Identifier: MIT
#pragma once

#include "worksheets/PrintCanvas.h"

#include <cstdint>

// A font's size in points and its height in dots are tied by the vertical resolution R:
// size = −(height × 72 ÷ R) and height = −(size × R ÷ 72), each rounded to the nearest integer.
// A positive height (the whole cell) thus reads as a negative size.
std::int32_t fontSizeOfHeight(std::int32_t height, std::int32_t verticalDpi);
std::int32_t fontHeightOfSize(std::int32_t size, std::int32_t verticalDpi);

// The glyph font rule of the worksheets: height glyphSize, but never above 20 points. For a
// positive glyphSize the height stays glyphSize; only a glyphSize more negative than 20 points'
// worth of dots gives way to the 20-point character height.
void applyGlyphFontRule(PrintCanvas& canvas, std::int32_t glyphSize, std::int32_t verticalDpi);
