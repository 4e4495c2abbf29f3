// SPDX-License-Identifier: MIT
// 九九プリント: the facts of the chosen 段 as 2 × 3 ＝ □ in columns of nine, and its answer sheet.
#include "worksheets/WorksheetPrinter.h"

#include "common/Faces.h"
#include "worksheets/KukuLayout.h"
#include "worksheets/PageGeometry.h"

#include <algorithm>
#include <string>

namespace {

constexpr std::int32_t FactsInColumn = 9;
constexpr std::int32_t ColumnsAcross = 3;
// A fact's glyph cells: factor, ×, multiplier, ＝, the box of two digits and a little room.
constexpr std::int32_t FactCells = 7;
// The answer box, in hundredths of a glyph from the cell after ＝: clear of ＝, wide enough for two
// digits with room around them.
constexpr std::int32_t BoxLeftPercent = 15, BoxRightPercent = 200, BoxAbovePercent = 20;

// Where the facts stand: columns of nine, at most three across, more below them after a row's gap.
struct FactColumns {
    std::int32_t columnWidth = 0;
    std::int32_t rowPitch = 0;
    std::int32_t glyph = 0;  // the font height and the step from one item of a fact to the next
    std::int32_t top = 0;
};

FactColumns factColumnsOf(const WorksheetLayout& l, std::int32_t count, std::int32_t dpi)
{
    const std::int32_t columns = std::max(1, (count + FactsInColumn - 1) / FactsInColumn);
    const std::int32_t across = std::min(columns, ColumnsAcross);
    const std::int32_t bands = (columns + ColumnsAcross - 1) / ColumnsAcross;
    const std::int32_t rows = bands * FactsInColumn + bands - 1;
    FactColumns place;
    place.top = l.TopMargin;
    place.columnWidth = l.PageWidth / across;
    place.rowPitch = (l.PageHeight - l.TopMargin - l.HalfTopMargin) / rows;
    // The box of one fact keeps clear of the next one's; on larger paper the facts grow less than
    // the page, and the room between them grows.
    const auto fromPage = static_cast<std::int32_t>(std::min(place.rowPitch * 5 / 8, place.columnWidth / FactCells) *
                                                    shareNearA4(l.PageWidth, dpi));
    place.glyph = std::min(fromPage, dotsOfMm(KukuLargestGlyphMm, dpi));
    return place;
}

}  // namespace

bool WorksheetPrinter::PrintKukuFacts(const SheetOptions& options)
{
    const std::int32_t dpi = verticalDpi();
    const std::int32_t count = std::min(stores_.ProblemCount, ProblemStores::ProblemSlots);
    const FactColumns place = factColumnsOf(l_, count, dpi);
    const std::int32_t g = place.glyph;
    for (const bool answers : {false, true}) {
        if (answers && !options.answerSheet)
            break;
        if (!beginSheetPage(answers, options))
            return false;
        canvas_.setFontHeight(g);
        for (std::int32_t i = 1; i <= count; ++i) {
            const Problem& p = stores_.ProblemStore(i);
            const std::int32_t column = (i - 1) / FactsInColumn;
            const std::int32_t row = (column / ColumnsAcross) * (FactsInColumn + 1) + (i - 1) % FactsInColumn;
            const std::int32_t x = (column % ColumnsAcross) * place.columnWidth + (place.columnWidth - FactCells * g) / 2;
            const std::int32_t y = place.top + row * place.rowPitch + (place.rowPitch - g) / 2;
            l_.PenX = x;
            l_.PenY = y;
            const auto item = [&](const char* face, const std::string& text) {
                canvas_.setFontName(face);
                canvas_.textOut(l_.PenX, y, text);
                l_.PenX += g;
            };
            item(SheetDigitFace, std::to_string(p.Factor));
            item(SheetSignFace, "×");
            item(SheetDigitFace, std::to_string(p.Multiplier));
            item(SheetSignFace, "＝");
            canvas_.rectangle(l_.PenX + g * BoxLeftPercent / 100, y - g * BoxAbovePercent / 100,
                              l_.PenX + g * BoxRightPercent / 100, y + g + g * BoxAbovePercent / 100);
            if (answers) {
                const std::string product = std::to_string(p.Product);
                const std::int32_t width = digitsWidth(g, product);
                canvas_.setFontName(SheetDigitFace);
                canvas_.textOut(l_.PenX + (g * (BoxLeftPercent + BoxRightPercent) / 100 - width) / 2, y, product);
            }
        }
        if (!endDoc())
            return false;
    }
    return true;
}
