// SPDX-License-Identifier: MIT
#pragma once

#include "drill/DrillChoice.h"
#include "problems/ChosenTables.h"
#include "problems/ProblemStores.h"
#include "problems/RandomSource.h"
#include "problems/TableChoice.h"
#include "worksheets/WorksheetPrinter.h"

#include <cstdint>
#include <string>
#include <vector>

// One child's facts as the record shows them, for a sheet of that child's にがて: the child's name
// (UTF-8), how many answers the record holds, and the facts of the 段 she practises as weak
// (にがて), as not sure, and the others of those 段, each (factor, multiplier) from 1 to 9, each
// fact in one of them at most.
struct ChildFacts {
    std::string name;
    std::int32_t answers = 0;
    std::vector<FactPair> weak;
    std::vector<FactPair> notSure;
    std::vector<FactPair> others;
};

// The fewest problems a shuffled 九九プリント holds: three columns of nine.
inline constexpr std::int32_t KukuShuffledLeast = 27;

// The fewest answers from which a record tells what a child finds hard.
inline constexpr std::int32_t FewestAnswersForWeakFacts = 10;

// Why the child's facts make no sheet: too few answers, or nothing weak or unsure (a message,
// marked for translation); null when they make one.
const char* whyNoSheetOf(const ChildFacts& child);

// What a generator draws from: the tables its row names (see SheetTables), for a sheet of a
// child's にがて that child's facts (null: none), and for the 九九プリント the order of its facts, as
// the drill orders them.
struct SheetSource {
    TableChoice tables;
    const ChildFacts* child = nullptr;
    DrillOrder order = DrillOrder::Rising;
};

// The steps a sheet row names. A generator fills the stores (and shuffles them) from the tables
// or the child's facts it is given; false, with error set, when those give it nothing to draw
// from. A sheet of fixed problems is given the tables its row names (see SheetTables), and takes
// them as they are.
// A print step prints slots 1 to printCount (a 100マス sheet knows its own count) on the grid the
// page geometry holds; false when the printer fails (the printer's errorMessage() says why).
namespace sheetsteps {

bool blankTimesTables(ProblemStores& stores, RandomSource& random, const SheetSource& source, std::string& error);
bool exactDivision(ProblemStores& stores, RandomSource& random, const SheetSource& source, std::string& error);
bool remainderDivision(ProblemStores& stores, RandomSource& random, const SheetSource& source, std::string& error);
bool hardDivision(ProblemStores& stores, RandomSource& random, const SheetSource& source, std::string& error);
bool chosenTimesTables(ProblemStores& stores, RandomSource& random, const SheetSource& source, std::string& error);
bool chosenDivision(ProblemStores& stores, RandomSource& random, const SheetSource& source, std::string& error);
bool hundredGrid(ProblemStores& stores, RandomSource& random, const SheetSource& source, std::string& error);
// The child's weak facts three times each, then the unsure ones and the others of her 段, up to
// the sheet's 81 problems (see BuildWeakFactsSet); false, with error set, as whyNoSheetOf says.
bool weakFacts(ProblemStores& stores, RandomSource& random, const SheetSource& source, std::string& error);
// The facts of the ticked 段 1 to 9 in the order the source names, built by the drill's own row of
// that order: in order each 段 once through (じゅんばん × 1 to × 9, ぎゃく × 9 to × 1); ばらばら in
// shuffled rounds of every chosen fact, never one fact twice in a row, as many whole rounds as
// fill at least KukuShuffledLeast problems. False, with error set, when no 段 is ticked.
bool kukuFacts(ProblemStores& stores, RandomSource& random, const SheetSource& source, std::string& error);
// The facts of the ticked 段, each once in rising order, for the cards; the same error.
bool kukuCardFacts(ProblemStores& stores, RandomSource& random, const SheetSource& source, std::string& error);
// The 81 facts 1 × 1 to 9 × 9, for the 九九ひょう.
bool kukuChartFacts(ProblemStores& stores, RandomSource& random, const SheetSource& source, std::string& error);

bool printMultiplications(WorksheetPrinter& printer, std::int32_t printCount, const SheetOptions& options);
bool printDivisions(WorksheetPrinter& printer, std::int32_t printCount, const SheetOptions& options);
bool printHardDivisions(WorksheetPrinter& printer, std::int32_t printCount, const SheetOptions& options);
bool printHundredGrid(WorksheetPrinter& printer, std::int32_t printCount, const SheetOptions& options);
bool printKukuFacts(WorksheetPrinter& printer, std::int32_t printCount, const SheetOptions& options);
bool printKukuChart(WorksheetPrinter& printer, std::int32_t printCount, const SheetOptions& options);
bool printKukuCards(WorksheetPrinter& printer, std::int32_t printCount, const SheetOptions& options);

} // namespace sheetsteps
