// SPDX-License-Identifier: MIT
#pragma once

#include "problems/ProblemStores.h"
#include "problems/RandomSource.h"
#include "worksheets/PrintCanvas.h"
#include "worksheets/WorksheetState.h"

#include <cstdint>
#include <functional>
#include <string>

// The print operations: one-page worksheets of multiplications with a blank and of divisions,
// each followed, when asked, by its answer sheet as a second print job. They lay problems out on
// the grid that ComputePageGeometry computed, row by row from the left; problems beyond the grid
// continue below it on the same page. A sheet never reads past the end of its store.
//
// Each returns false when the printer fails to start or finish a job (errorMessage() says why);
// nothing more is printed then.
class WorksheetPrinter {
public:
    WorksheetPrinter(ProblemStores& stores, WorksheetLayout& layout, RandomSource& random, PrintCanvas& canvas);

    // Slots 1 to printCount of ProblemStore as Factor × Multiplier ＝ Product, one factor left
    // blank in a box, the side drawn at random; the side is written into each slot's Remainder
    // (1: Multiplier blank, 0: Factor blank) and the answer sheet reads it back from there.
    bool PrintMultiplicationSheet(std::int32_t printCount, const SheetOptions& options);

    // Slots 1 to printCount of ProblemStore, or of HardStore, as Product ÷ Factor ＝ with room for
    // the quotient and, where the division leaves a remainder, "…" with room for it.
    bool PrintDivisionSheet(std::int32_t printCount, const SheetOptions& options);
    bool PrintHardDivisionSheet(std::int32_t printCount, const SheetOptions& options);

    // 100マス計算 from slots 1 to 10 of ProblemStore (see BuildHundredGrid): under the band, a line
    // for the date, the time taken and the score, then the grid with the column numbers along the
    // top and the row numbers down the left, its cells as large as the page allows, bolder lines
    // around the numbers. The answer sheet fills every cell with its product.
    bool PrintHundredGrid(const SheetOptions& options);

    // 九九プリント from slots 1 to ProblemCount (see sheetsteps::kukuFacts): columns of nine facts,
    // three across and more below, as 2 × 3 ＝ □, the box where the product goes; the facts keep
    // to at most KukuLargestGlyphMm, so larger paper has more room between them. The answer sheet
    // writes each product in its box.
    bool PrintKukuFacts(const SheetOptions& options);

    // 九九ひょう from slots 1 to 81 (1 × 1 to 9 × 9): a 9 × 9 chart filling the page under the band,
    // a row for each 段, each cell its fact, its product and, in small kana, its reading (see
    // kukuReading). With options.blank the products are left out; the answer sheet is the full
    // chart.
    bool PrintKukuChart(const SheetOptions& options);

    // 九九カード from slots 1 to ProblemCount: cards to cut out, three across and four down, the
    // fact on the front page and the product with its reading on the back page, the back's
    // columns mirrored so that a card's back falls behind its front when printed two-sided and
    // flipped on the long edge; cut lines around every card. More cards take further pairs of
    // pages. One job; no answer sheet.
    bool PrintKukuCards(const SheetOptions& options);

    // Later sheets and answer sheets carry this band.
    void setBand(const SheetBand& band) { band_ = band; }

    std::string errorMessage() const { return error_; }

private:
    enum class Store { Problems, Hard };
    struct BlankSlots {
        std::int32_t factorX = 0;
        std::int32_t multiplierX = 0;
    };
    BlankSlots drawMultiplication(const Problem& p, bool showFactor, bool showMultiplier);
    std::int32_t drawItem(const char* face, const std::string& text, bool shown = true);
    std::int32_t placeItem(const char* face, const std::string& text, bool shown = true);
    bool printSheets(std::int32_t count, std::int32_t indent, const SheetOptions& options,
                     const std::function<void(std::int32_t)>& problemLine,
                     const std::function<void(std::int32_t)>& answerLine);
    bool printDivisions(Store store, std::int32_t printCount, const SheetOptions& options);
    void drawDivisionStart(const Problem& p);
    bool beginDoc();
    bool endDoc();
    bool readyToPlace(std::int32_t count);
    std::int32_t verticalDpi();
    void printBand();
    void printNameField();
    void printName(std::int32_t left, std::int32_t right);
    void printAnswerSheetTitle();
    bool beginSheetPage(bool answers, const SheetOptions& options);
    void moveToCell(std::int32_t i, std::int32_t indent);
    struct GridPlace {
        std::int32_t left, top, cell;
    };
    GridPlace hundredGridPlace(std::int32_t top, std::int32_t dpi);
    void drawHundredGridLines(const GridPlace& grid, std::int32_t dpi);
    void drawHundredGridNumbers(const GridPlace& grid, bool answers);
    void drawInCell(const GridPlace& grid, std::int32_t column, std::int32_t row, const char* face,
                    const std::string& text);
    void printTimingLine();

    ProblemStores& stores_;
    WorksheetLayout& l_;
    RandomSource& random_;
    PrintCanvas& canvas_;
    std::string error_;
    SheetBand band_;
};
