// SPDX-License-Identifier: MIT
// 九九ひょう: the 9 × 9 chart for the wall, each cell a fact with its product and its reading.
#include "worksheets/WorksheetPrinter.h"

#include "common/Faces.h"
#include "common/TextColumns.h"
#include "problems/KukuReadings.h"
#include "worksheets/KukuLayout.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace {

constexpr std::int32_t ChartSide = 9;
// The longest line of a reading, in characters: 「いんしちがしち」, 「ろくじゅうさん」.
constexpr std::int32_t LongestReadingLine = 7;
constexpr double ChartOutlineMm = 0.6;

// A cell of the chart: the fact at its top, the product in the middle, the reading's one or two
// lines at the bottom.
struct ChartCell {
    std::int32_t left, top, width, height;
};

}  // namespace

bool WorksheetPrinter::PrintKukuChart(const SheetOptions& options)
{
    const std::int32_t dpi = verticalDpi();
    const std::int32_t outline = std::max(1, dotsOfMm(ChartOutlineMm, dpi));
    // The bold outline keeps inside the printable area, where the printer's margins begin.
    const std::int32_t top = l_.TopMargin + l_.HalfTopMargin / 2;
    const std::int32_t width = (l_.PageWidth - 2 * outline) / ChartSide;
    const std::int32_t height = (l_.PageHeight - top - outline) / ChartSide;
    const std::int32_t left = (l_.PageWidth - ChartSide * width) / 2;
    const std::int32_t fact = std::min(height / 5, width * 4 / 10);
    const std::int32_t product = std::min(height * 36 / 100, width * 55 / 100);
    const std::int32_t kana = std::min(height * 12 / 100, width * 9 / (10 * LongestReadingLine));
    for (const bool answers : {false, true}) {
        if (answers && !options.answerSheet)
            break;
        if (!beginSheetPage(answers, options))
            return false;
        for (std::int32_t i = 0; i <= ChartSide; ++i) {
            canvas_.setPen(InkBlack, i == 0 || i == ChartSide ? outline : 0);
            canvas_.moveTo(left, top + i * height);
            canvas_.lineTo(left + ChartSide * width, top + i * height);
            canvas_.moveTo(left + i * width, top);
            canvas_.lineTo(left + i * width, top + ChartSide * height);
        }
        canvas_.setPen(InkBlack, 0);
        for (std::int32_t i = 1; i <= std::min(stores_.ProblemCount, ChartSide * ChartSide); ++i) {
            const Problem& p = stores_.ProblemStore(i);
            const ChartCell cell{left + (p.Multiplier - 1) * width, top + (p.Factor - 1) * height, width, height};
            // The fact: two digits with × between them, centred at the top.
            canvas_.setFontHeight(fact);
            const std::int32_t factLeft = cell.left + (cell.width - fact * 5 / 2) / 2;
            const std::int32_t factTop = cell.top + cell.height / 16;
            canvas_.setFontName(SheetDigitFace);
            canvas_.textOut(factLeft, factTop, std::to_string(p.Factor));
            canvas_.textOut(factLeft + fact * 18 / 10, factTop, std::to_string(p.Multiplier));
            canvas_.setFontName(SheetSignFace);
            canvas_.textOut(factLeft + fact * 7 / 10, factTop, "×");
            if (answers || !options.blank) {
                const std::string digits = std::to_string(p.Product);
                canvas_.setFontHeight(product);
                canvas_.setFontName(SheetDigitFace);
                canvas_.textOut(cell.left + (cell.width - digitsWidth(product, digits)) / 2, cell.top + cell.height * 30 / 100,
                                digits);
            }
            const auto [first, second] = readingLines(kukuReading(p.Factor, p.Multiplier));
            canvas_.setFontHeight(-kana);
            canvas_.setFontName(SheetSignFace);
            const std::int32_t readingTop = cell.top + cell.height * 69 / 100;
            for (const auto& [line, y] : {std::pair{first, readingTop}, std::pair{second, readingTop + kana * 6 / 5}})
                if (!line.empty())
                    canvas_.textOut(cell.left + (cell.width - columnsOf(line) * kana / 2) / 2, y, line);
        }
        if (!endDoc())
            return false;
    }
    return true;
}
