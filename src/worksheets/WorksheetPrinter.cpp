// SPDX-License-Identifier: MIT
#include "worksheets/WorksheetPrinter.h"

#include "common/Translatable.h"

#include "common/Faces.h"
#include "common/TextColumns.h"
#include "worksheets/FontRule.h"

#include <algorithm>
#include <functional>
#include <string>

namespace {

// Faces asked for by name; the platform maps them to installed faces.

bool hasRemainder(const Problem& p)
{
    // A division by zero would have no remainder to show: it prints without the sign.
    return p.Factor != 0 && p.Product % p.Factor != 0;
}

} // namespace

WorksheetPrinter::WorksheetPrinter(ProblemStores& stores, WorksheetLayout& layout, RandomSource& random,
                                   PrintCanvas& canvas)
    : stores_(stores), l_(layout), random_(random), canvas_(canvas)
{
}

bool WorksheetPrinter::beginDoc()
{
    if (canvas_.BeginDoc())
        return true;
    error_ = canvas_.errorMessage();
    return false;
}

bool WorksheetPrinter::endDoc()
{
    if (canvas_.EndDoc())
        return true;
    error_ = canvas_.errorMessage();
    return false;
}

// Problems are placed by grid column; with no columns there is nowhere to put them.
bool WorksheetPrinter::readyToPlace(std::int32_t count)
{
    if (count > 0 && l_.GridColumns == 0) {
        error_ = QT_TRANSLATE_NOOP("velmora", "the worksheet has no columns to place problems in");
        return false;
    }
    return true;
}

std::int32_t WorksheetPrinter::verticalDpi()
{
    const std::optional<PrintablePage> page = canvas_.printablePage();
    return page ? page->verticalDpi : 0;
}

void WorksheetPrinter::printNameField()
{
    canvas_.setFontHeight(l_.TopMargin / 2);
    canvas_.setFontName(SheetSignFace);
    const std::string opening = canvas_.word(QT_TRANSLATE_NOOP("velmora", "名前（"));
    canvas_.textOut(l_.PageWidth / 3, l_.GlyphSize / 2, opening);
    canvas_.textOut(l_.PageWidth - 4 - l_.GlyphSize, l_.GlyphSize / 2, canvas_.word(QT_TRANSLATE_NOOP("velmora", "）")));
    printName(l_.PageWidth / 3 + columnsOf(opening) * l_.TopMargin / 4, l_.PageWidth - 4 - l_.GlyphSize);
}

// The child's name of a class list between left and right, on the line of the name field, as
// large as the field's words unless it needs smaller characters to fit. The font is left as the
// name field's.
void WorksheetPrinter::printName(std::int32_t left, std::int32_t right)
{
    if (band_.name.empty())
        return;
    const std::int32_t height = canvas_.fontHeight();
    const std::int32_t halves = std::max(columnsOf(band_.name), 1);
    const std::int32_t size = std::min(l_.TopMargin * 2 / 5, (right - left) * 2 / halves);
    canvas_.setFontHeight(-size);
    canvas_.textOut(left, l_.GlyphSize / 2 + (l_.TopMargin * 2 / 5 - size) / 2, band_.name);
    canvas_.setFontHeight(height);
}

// Left of the name field, on two lines: the sheet's title and its number, the same on a sheet and
// its answer sheet, at least 3.5 mm high and within the band above the first row. The font height
// stays as it was.
void WorksheetPrinter::printBand()
{
    if (band_.title.empty())
        return;
    const std::int32_t height = canvas_.fontHeight();
    const std::int32_t dpi = verticalDpi();
    const std::int32_t line = std::max(l_.TopMargin / 4, dpi * 35 / 254);
    canvas_.setFontName(SheetSignFace);
    // In a class set the sheet's place comes first, at least 5 mm high and as high as the two
    // lines beside it, to sort sheets and answer sheets by at a glance.
    std::int32_t left = 0;
    if (band_.of > 1) {
        const std::string place = std::to_string(band_.place) + canvas_.word(QT_TRANSLATE_NOOP("velmora", "／"))
                                  + std::to_string(band_.of);
        const std::int32_t large = std::max(line * 2, dpi * 55 / 254);
        canvas_.setFontHeight(-large);
        canvas_.textOut(0, l_.TopMargin / 10, place);
        left = (columnsOf(place) + 1) * large / 2;
    }
    canvas_.setFontHeight(-line);
    canvas_.textOut(left, l_.TopMargin / 10, band_.title);
    canvas_.textOut(left, l_.TopMargin / 10 + line * 5 / 4,
                    canvas_.word(QT_TRANSLATE_NOOP("velmora", "番号 ")) + std::to_string(band_.number));
    canvas_.setFontHeight(height);
}

// Where the problem sheet has its name field, the answer sheet says what it is, in the same face
// and height. The answers keep the font height they had.
void WorksheetPrinter::printAnswerSheetTitle()
{
    const std::int32_t height = canvas_.fontHeight();
    canvas_.setFontHeight(l_.TopMargin / 2);
    canvas_.setFontName(SheetSignFace);
    const std::string title = canvas_.word(QT_TRANSLATE_NOOP("velmora", "こたえ"));
    canvas_.textOut(l_.PageWidth / 3, l_.GlyphSize / 2, title);
    printName(l_.PageWidth / 3 + (columnsOf(title) + 2) * l_.TopMargin / 4, l_.PageWidth - 4 - l_.GlyphSize);
    canvas_.setFontHeight(height);
}

// Problem i (from 1) fills the grid row by row from the left.
void WorksheetPrinter::moveToCell(std::int32_t i, std::int32_t indent)
{
    const std::int32_t column = (i - 1) % l_.GridColumns;
    const std::int32_t row = (i - 1) / l_.GridColumns;
    l_.PenX = column * l_.ColumnPitch + l_.ColumnIndent + indent;
    l_.PenY = row * l_.RowPitch + l_.TopMargin;
}

// One item of a problem line at PenX, in its face, drawn only when shown. Returns where it
// stands.
std::int32_t WorksheetPrinter::drawItem(const char* face, const std::string& text, bool shown)
{
    canvas_.setFontName(face);
    if (shown)
        canvas_.textOut(l_.PenX, l_.PenY, text);
    return l_.PenX;
}

// The same, then PenX moves one glyph width on to the next item.
std::int32_t WorksheetPrinter::placeItem(const char* face, const std::string& text, bool shown)
{
    const std::int32_t x = drawItem(face, text, shown);
    l_.PenX += l_.GlyphWidth;
    return x;
}

// Begins the sheet's page, or its answer sheet's, as every sheet does: the band above, then the
// name field where asked, or the answer sheet's title. False when the page cannot begin.
bool WorksheetPrinter::beginSheetPage(bool answers, const SheetOptions& options)
{
    if (!beginDoc())
        return false;
    printBand();
    if (answers)
        printAnswerSheetTitle();
    else if (options.nameField)
        printNameField();
    return true;
}

// The problem sheet, with the name field when asked, then, when asked, the answer sheet: one
// print job each, placing problems 1 to count with their line after moving to their cell. The
// answer sheet keeps the font height the problem sheet left and has its title instead of the name
// field.
bool WorksheetPrinter::printSheets(std::int32_t count, std::int32_t indent, const SheetOptions& options,
                                   const std::function<void(std::int32_t)>& problemLine,
                                   const std::function<void(std::int32_t)>& answerLine)
{
    if (!readyToPlace(count) || !beginSheetPage(false, options))
        return false;
    applyGlyphFontRule(canvas_, l_.GlyphSize, verticalDpi());
    for (std::int32_t i = 1; i <= count; ++i) {
        moveToCell(i, indent);
        problemLine(i);
    }
    if (!endDoc())
        return false;

    if (!options.answerSheet)
        return true;
    if (!beginSheetPage(true, options))
        return false;
    for (std::int32_t i = 1; i <= count; ++i) {
        moveToCell(i, indent);
        answerLine(i);
    }
    return endDoc();
}

// Factor × Multiplier ＝ Product from PenX, one glyph width apart; either factor may be left out.
// Returns where the two factors stand, printed or blank. PenX ends at the product.
WorksheetPrinter::BlankSlots WorksheetPrinter::drawMultiplication(const Problem& p, bool showFactor, bool showMultiplier)
{
    BlankSlots slots;
    slots.factorX = placeItem(SheetDigitFace, std::to_string(p.Factor), showFactor);
    placeItem(SheetSignFace, "×");
    slots.multiplierX = placeItem(SheetDigitFace, std::to_string(p.Multiplier), showMultiplier);
    placeItem(SheetSignFace, "＝");
    drawItem(SheetDigitFace, std::to_string(p.Product));
    return slots;
}

bool WorksheetPrinter::PrintMultiplicationSheet(std::int32_t printCount, const SheetOptions& options)
{
    const std::int32_t count = std::min(printCount, ProblemStores::ProblemSlots);
    const auto problemLine = [this](std::int32_t i) {
        Problem& p = stores_.ProblemStore(i);
        const std::int32_t blankSide = random_.Random() > 0.5 ? 1 : 0;
        const BlankSlots slots = drawMultiplication(p, blankSide == 1, blankSide == 0);

        // The box around the blank, painted white inside.
        const std::int32_t blankX = blankSide == 0 ? slots.factorX : slots.multiplierX;
        canvas_.rectangle(blankX - 20, l_.PenY - 15, blankX + l_.GlyphSize + 10, l_.PenY + l_.GlyphSize + 15);
        p.Remainder = blankSide;
    };
    const auto answerLine = [this](std::int32_t i) {
        const Problem& p = stores_.ProblemStore(i);
        const BlankSlots slots = drawMultiplication(p, true, true);

        // Outline the number that was blank; a little tighter than the problem sheet's box.
        l_.PenX = p.Remainder == 0 ? slots.factorX : slots.multiplierX;
        const std::int32_t left = l_.PenX - 15, right = l_.PenX + l_.GlyphSize + 5;
        const std::int32_t top = l_.PenY - 10, bottom = l_.PenY + l_.GlyphSize + 10;
        canvas_.moveTo(left, top);
        canvas_.lineTo(right, top);
        canvas_.lineTo(right, bottom);
        canvas_.lineTo(left, bottom);
        canvas_.lineTo(left, top);
    };
    return printSheets(count, l_.GlyphSize / 3, options, problemLine, answerLine);
}

bool WorksheetPrinter::PrintDivisionSheet(std::int32_t printCount, const SheetOptions& options)
{
    return printDivisions(Store::Problems, printCount, options);
}

bool WorksheetPrinter::PrintHardDivisionSheet(std::int32_t printCount, const SheetOptions& options)
{
    return printDivisions(Store::Hard, printCount, options);
}

// Dividend, "÷", divisor and "＝" from the cell's left edge. A one-digit dividend stands half a
// glyph further right than a two-digit one, so "÷" always falls at the same place.
void WorksheetPrinter::drawDivisionStart(const Problem& p)
{
    if (p.Product < 10)
        l_.PenX += l_.GlyphWidth / 2;
    placeItem(SheetDigitFace, std::to_string(p.Product));
    if (p.Product > 9)
        l_.PenX += l_.GlyphWidth / 2;
    placeItem(SheetSignFace, "÷");
    placeItem(SheetDigitFace, std::to_string(p.Factor));
    placeItem(SheetSignFace, "＝");
}

bool WorksheetPrinter::printDivisions(Store store, std::int32_t printCount, const SheetOptions& options)
{
    const std::int32_t slots = store == Store::Hard ? ProblemStores::HardSlots : ProblemStores::ProblemSlots;
    const std::int32_t count = std::min(printCount, slots);
    const auto problem = [this, store](std::int32_t i) -> const Problem& {
        return store == Store::Hard ? stores_.HardStore(i) : stores_.ProblemStore(i);
    };
    const auto problemLine = [&](std::int32_t i) {
        const Problem& p = problem(i);
        drawDivisionStart(p);
        // Room for the quotient between "＝" and "…".
        l_.PenX += l_.GlyphWidth;
        drawItem(SheetSignFace, "…", hasRemainder(p));
    };
    const auto answerLine = [&](std::int32_t i) {
        const Problem& p = problem(i);
        drawDivisionStart(p);
        placeItem(SheetDigitFace, std::to_string(p.Multiplier));
        placeItem(SheetSignFace, "…", hasRemainder(p));
        drawItem(SheetDigitFace, std::to_string(p.Remainder), hasRemainder(p));
    };
    return printSheets(count, 0, options, problemLine, answerLine);
}
