// SPDX-License-Identifier: MIT
// 九九カード: cards to cut out, the fact on the front and the product with its reading on the back,
// the back page mirrored left to right so that each back falls behind its front.
#include "worksheets/WorksheetPrinter.h"

#include "common/Faces.h"
#include "common/TextColumns.h"
#include "problems/KukuReadings.h"
#include "worksheets/KukuLayout.h"

#include <algorithm>
#include <string>

namespace {

constexpr std::int32_t CardsAcross = 3;
constexpr std::int32_t CardsDown = 4;
constexpr std::int32_t CardsOnPage = CardsAcross * CardsDown;
constexpr double CutLineMm = 0.3;  // the canvas's own line

}  // namespace

bool WorksheetPrinter::PrintKukuCards(const SheetOptions&)
{
    const std::int32_t count = std::min(stores_.ProblemCount, ProblemStores::ProblemSlots);
    // The cut lines keep inside the printable area, where the printer's margins begin.
    const std::int32_t pen = std::max(1, dotsOfMm(CutLineMm, verticalDpi()));
    const std::int32_t top = l_.TopMargin;
    const std::int32_t width = (l_.PageWidth - 2 * pen) / CardsAcross;
    const std::int32_t height = (l_.PageHeight - top - pen) / CardsDown;
    const std::int32_t left = (l_.PageWidth - CardsAcross * width) / 2;
    const std::int32_t fact = std::min(height * 30 / 100, width * 26 / 100);
    const std::int32_t product = std::min(height * 36 / 100, width * 40 / 100);
    const std::int32_t kana = std::min(height * 11 / 100, width * 85 / 100 / 7);
    if (!beginDoc())
        return false;
    for (std::int32_t first = 1; first <= count; first += CardsOnPage) {
        const std::int32_t last = std::min(count, first + CardsOnPage - 1);
        for (const bool back : {false, true}) {
            if ((first > 1 || back) && !canvas_.NewPage()) {
                error_ = canvas_.errorMessage();
                return false;
            }
            printBand();
            const std::int32_t rows = (last - first) / CardsAcross + 1;
            // The cut lines: every card's edges, across the page's width on every row.
            for (std::int32_t row = 0; row <= rows; ++row) {
                canvas_.moveTo(left, top + row * height);
                canvas_.lineTo(left + CardsAcross * width, top + row * height);
            }
            for (std::int32_t column = 0; column <= CardsAcross; ++column) {
                canvas_.moveTo(left + column * width, top);
                canvas_.lineTo(left + column * width, top + rows * height);
            }
            for (std::int32_t i = first; i <= last; ++i) {
                const Problem& p = stores_.ProblemStore(i);
                const std::int32_t place = i - first;
                // Turned over on the long edge, the card's column comes out on the other side.
                const std::int32_t column = back ? CardsAcross - 1 - place % CardsAcross : place % CardsAcross;
                const std::int32_t cardLeft = left + column * width, cardTop = top + place / CardsAcross * height;
                if (!back) {
                    const std::int32_t x = cardLeft + (width - fact * 5 / 2) / 2, y = cardTop + (height - fact) / 2;
                    canvas_.setFontHeight(fact);
                    canvas_.setFontName(SheetDigitFace);
                    canvas_.textOut(x, y, std::to_string(p.Factor));
                    canvas_.textOut(x + fact * 18 / 10, y, std::to_string(p.Multiplier));
                    canvas_.setFontName(SheetSignFace);
                    canvas_.textOut(x + fact * 7 / 10, y, "×");
                    continue;
                }
                const std::string digits = std::to_string(p.Product);
                canvas_.setFontHeight(product);
                canvas_.setFontName(SheetDigitFace);
                canvas_.textOut(cardLeft + (width - digitsWidth(product, digits)) / 2, cardTop + height * 18 / 100, digits);
                const auto [line1, line2] = readingLines(kukuReading(p.Factor, p.Multiplier));
                canvas_.setFontHeight(-kana);
                canvas_.setFontName(SheetSignFace);
                const std::int32_t readingTop = cardTop + height * 64 / 100;
                for (const auto& [line, y] : {std::pair{line1, readingTop}, std::pair{line2, readingTop + kana * 13 / 10}})
                    if (!line.empty())
                        canvas_.textOut(cardLeft + (width - columnsOf(line) * kana / 2) / 2, y, line);
            }
        }
    }
    return endDoc();
}
