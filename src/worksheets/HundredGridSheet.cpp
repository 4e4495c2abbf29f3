// SPDX-License-Identifier: MIT
// 100マス計算: a 10 × 10 grid of products against the clock, and its answer sheet.
#include "worksheets/WorksheetPrinter.h"

#include "common/Faces.h"
#include "common/Translatable.h"
#include "problems/HundredGrid.h"
#include "worksheets/HundredGridLook.h"
#include "worksheets/PageGeometry.h"

#include <algorithm>

namespace {

constexpr std::int32_t Cells = HundredGridDrawnCells;
// A digit's width against its glyph cell.
constexpr std::int32_t DigitWidthPercent = 68;

} // namespace

// The grid stands centred below `top`, its cells square and as large as the page allows with its
// bold outline inside the printable area.
WorksheetPrinter::GridPlace WorksheetPrinter::hundredGridPlace(std::int32_t top, std::int32_t dpi)
{
    const std::optional<PrintablePage> page = canvas_.printablePage();
    const std::int32_t outline = 4 * std::max(1, dotsOfMm(0.3, dpi));
    const std::int32_t width = page ? page->width : 0, height = page ? page->height : 0;
    const std::int32_t cell = std::max(0, std::min((width - outline) / Cells, (height - top - outline) / Cells));
    return {(width - Cells * cell) / 2, top, cell};
}

// Every line of the grid; those around the numbers' row and column, and the grid's outline, three
// pen widths wide.
void WorksheetPrinter::drawHundredGridLines(const GridPlace& g, std::int32_t dpi)
{
    const std::int32_t pen = std::max(1, dotsOfMm(0.3, dpi));
    const std::int32_t right = g.left + Cells * g.cell, bottom = g.top + Cells * g.cell;
    for (std::int32_t i = 0; i <= Cells; ++i) {
        const bool bold = i <= 1 || i == Cells;
        for (std::int32_t offset = bold ? -pen : 0; offset <= (bold ? pen : 0); offset += pen) {
            const std::int32_t y = g.top + i * g.cell + offset, x = g.left + i * g.cell + offset;
            canvas_.moveTo(g.left - (bold ? pen : 0), y);
            canvas_.lineTo(right + (bold ? pen : 0), y);
            canvas_.moveTo(x, g.top - (bold ? pen : 0));
            canvas_.lineTo(x, bottom + (bold ? pen : 0));
        }
    }
}

// A number or sign in the middle of a cell (column and row from 0, the numbers' own first).
void WorksheetPrinter::drawInCell(const GridPlace& g, std::int32_t column, std::int32_t row, const char* face,
                                  const std::string& text)
{
    const std::int32_t glyph = g.cell * HundredGridGlyphPercent / 100;
    const std::int32_t width = glyph * DigitWidthPercent / 100 * static_cast<std::int32_t>(text.size());
    canvas_.setFontName(face);
    canvas_.textOut(g.left + column * g.cell + (g.cell - width) / 2, g.top + row * g.cell + (g.cell - glyph) / 2, text);
}

void WorksheetPrinter::drawHundredGridNumbers(const GridPlace& g, bool answers)
{
    canvas_.setFontHeight(g.cell * HundredGridGlyphPercent / 100);
    drawInCell(g, 0, 0, SheetSignFace, "×");
    for (std::int32_t k = 1; k <= HundredGridSize; ++k) {
        drawInCell(g, k, 0, SheetDigitFace, std::to_string(stores_.ProblemStore(k).Multiplier));
        drawInCell(g, 0, k, SheetDigitFace, std::to_string(stores_.ProblemStore(k).Factor));
    }
    if (!answers)
        return;
    for (std::int32_t row = 1; row <= HundredGridSize; ++row)
        for (std::int32_t column = 1; column <= HundredGridSize; ++column)
            drawInCell(g, column, row, SheetDigitFace,
                       std::to_string(stores_.ProblemStore(row).Factor * stores_.ProblemStore(column).Multiplier));
}

// Under the band: the date, the time taken and the score out of 100, each with room to write in.
void WorksheetPrinter::printTimingLine()
{
    canvas_.setFontHeight(l_.TopMargin / 2);
    canvas_.setFontName(SheetSignFace);
    const std::int32_t y = l_.TopMargin, pad = l_.TopMargin / 8;
    canvas_.textOut(0, y, canvas_.word(QT_TRANSLATE_NOOP("velmora", "　　月　　日")));
    canvas_.textOut(l_.PageWidth / 3, y, canvas_.word(QT_TRANSLATE_NOOP("velmora", "　　分　　秒")));
    canvas_.rectangle(l_.PageWidth * 2 / 3 - pad, y - pad, l_.PageWidth - pad, y + l_.TopMargin / 2 + pad);
    canvas_.textOut(l_.PageWidth * 2 / 3, y, canvas_.word(QT_TRANSLATE_NOOP("velmora", "　　　／100")));
}

bool WorksheetPrinter::PrintHundredGrid(const SheetOptions& options)
{
    const std::int32_t dpi = verticalDpi();
    for (const bool answers : {false, true}) {
        if (answers && !options.answerSheet)
            break;
        if (!beginSheetPage(answers, options))
            return false;
        if (!answers)
            printTimingLine();
        const GridPlace grid = hundredGridPlace(l_.TopMargin * 2, dpi);
        drawHundredGridLines(grid, dpi);
        drawHundredGridNumbers(grid, answers);
        if (!endDoc())
            return false;
    }
    return true;
}
