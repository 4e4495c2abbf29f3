// SPDX-License-Identifier: MIT
#pragma once

#include "worksheets/PrintCanvas.h"
#include "worksheets/WorksheetState.h"

#include <string>

enum class GeometryResult {
    Computed,
    NoPage,       // the printer could not be asked for its page; the page size is as it was
    ZeroDivisor,  // no rows or no columns, or a glyph count that leaves no glyph shares
};

// Lays out the page: takes the four grid values and the printer's printable area and derives the
// top band, the pitches and the glyph size. When it cannot, the grid values are taken and every
// derived value stays as it was.
GeometryResult ComputePageGeometry(WorksheetLayout& layout, const GridValues& grid, PrintCanvas& canvas);

// A length on paper in device dots at the page's resolution.
inline std::int32_t dotsOfMm(double millimetres, std::int32_t dpi)
{
    return static_cast<std::int32_t>(millimetres * dpi / 25.4);
}

// On paper wider than A4 the problems grow less than the page: their glyphs are held to at most
// LargestGlyphGrowth times what A4's printable width gives them (the page's width and resolution
// tell how wide the paper is), and the room they leave in their columns is shared before and
// after them (ColumnIndent). On A4 and narrower nothing changes.
inline constexpr double LargestGlyphGrowth = 1.15;
void keepGlyphsNearA4(WorksheetLayout& layout, std::int32_t horizontalDpi);
// The share of a length laid out from the page that keeps it within LargestGlyphGrowth times
// what A4's printable width gives it: 1 on A4 and narrower paper, less on wider.
double shareNearA4(std::int32_t pageWidth, std::int32_t horizontalDpi);

// ComputePageGeometry, with what went wrong as a message for the person who asked for the sheet:
// false, with error set, unless the page was laid out.
bool layOutPage(WorksheetLayout& layout, const GridValues& grid, PrintCanvas& canvas, std::string& error);
