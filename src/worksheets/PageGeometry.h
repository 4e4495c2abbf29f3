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

// ComputePageGeometry, with what went wrong as a message for the person who asked for the sheet:
// false, with error set, unless the page was laid out.
bool layOutPage(WorksheetLayout& layout, const GridValues& grid, PrintCanvas& canvas, std::string& error);
