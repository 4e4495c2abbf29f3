// SPDX-License-Identifier: MIT
#include "worksheets/PageGeometry.h"

#include "common/Translatable.h"

#include <algorithm>
#include <cstdint>

namespace {

// Glyph lines or cells plus the two spare ones, in 64 bits: a spin edit takes any integer.
std::int64_t glyphShares(std::int32_t count, std::int32_t glyphsPerCount)
{
    // Widening one factor before the multiplication keeps the product itself from overflowing 32
    // bits.
    return static_cast<std::int64_t>(count) * glyphsPerCount + 2;
}

} // namespace

GeometryResult ComputePageGeometry(WorksheetLayout& l, const GridValues& grid, PrintCanvas& canvas)
{
    l.GridRows = grid.rows;
    l.GridColumns = grid.columns;
    l.GlyphsDown = grid.glyphsDown;
    l.GlyphsAcross = grid.glyphsAcross;

    const std::optional<PrintablePage> page = canvas.printablePage();
    if (!page)
        return GeometryResult::NoPage;
    l.PageWidth = page->width;
    l.PageHeight = page->height;

    // A negative count can bring a sum to zero (-2 rows of one glyph line give -2 * 1 + 2 = 0), so
    // the sums are tested as well as the counts. The page size has already been replaced when this
    // test fails.
    const std::int64_t glyphLines = glyphShares(l.GridRows, l.GlyphsDown);
    const std::int64_t glyphCells = glyphShares(l.GridColumns, l.GlyphsAcross);
    if (l.GridRows == 0 || l.GridColumns == 0 || glyphLines == 0 || glyphCells == 0)
        return GeometryResult::ZeroDivisor;

    // The top band shrinks as rows are added, down to a twentieth of the page.
    l.TopMargin = l.PageHeight / 20;
    if (l.GridRows < 20)
        l.TopMargin = l.PageHeight / l.GridRows;
    l.HalfTopMargin = l.TopMargin / 2;
    // With 4000 dots and 21 rows of one glyph line, the bands take 200 and 100, leaving 3700:
    // glyphs are 3700 / 23 = 160 high, rows 3700 / 21 = 176 apart.
    const std::int32_t usableHeight = l.PageHeight - l.TopMargin - l.HalfTopMargin;
    l.GlyphHeight = static_cast<std::int32_t>(usableHeight / glyphLines);
    l.GlyphWidth = static_cast<std::int32_t>(l.PageWidth / glyphCells);
    l.RowPitch = usableHeight / l.GridRows;
    l.ColumnPitch = l.PageWidth / l.GridColumns;
    // The smaller side is taken so that a square glyph fits both ways.
    l.GlyphSize = l.GlyphHeight <= l.GlyphWidth ? l.GlyphHeight : l.GlyphWidth;
    return GeometryResult::Computed;
}

double shareNearA4(std::int32_t pageWidth, std::int32_t horizontalDpi)
{
    // A4's printable width: the paper's 210 mm less the 8 mm margins.
    constexpr double A4PrintableMm = 210.0 - 2 * 8.0;
    if (horizontalDpi <= 0 || pageWidth <= 0)
        return 1.0;
    const double widthMm = pageWidth * 25.4 / horizontalDpi;
    // The share drops below 1 once the printable width passes 1.15 * 194 = 223.1 mm; at 281 mm it
    // is about 0.79.
    return std::min(1.0, LargestGlyphGrowth * A4PrintableMm / widthMm);
}

void keepGlyphsNearA4(WorksheetLayout& l, std::int32_t horizontalDpi)
{
    const double share = shareNearA4(l.PageWidth, horizontalDpi);
    if (share >= 1.0)
        return;
    const auto held = [share](std::int32_t length) { return static_cast<std::int32_t>(length * share); };
    // Taken before GlyphWidth shrinks, since the indent is half the difference: six glyphs going
    // from 100 to 79 dots free 126, so 63 go before them.
    const std::int32_t across = l.GlyphsAcross * l.GlyphWidth;
    l.GlyphWidth = held(l.GlyphWidth);
    l.GlyphHeight = held(l.GlyphHeight);
    l.GlyphSize = held(l.GlyphSize);
    l.ColumnIndent = (across - l.GlyphsAcross * l.GlyphWidth) / 2;
}

bool layOutPage(WorksheetLayout& layout, const GridValues& grid, PrintCanvas& canvas, std::string& error)
{
    switch (ComputePageGeometry(layout, grid, canvas)) {
    case GeometryResult::Computed:
        return true;
    case GeometryResult::NoPage:
        error = canvas.errorMessage();
        return false;
    case GeometryResult::ZeroDivisor:
        error = QT_TRANSLATE_NOOP("velmora", "the worksheet grid needs rows, columns and glyphs");
        return false;
    }
    return false;
}
