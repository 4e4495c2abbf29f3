// SPDX-License-Identifier: MIT
#include "worksheets/SheetSteps.h"

#include "common/Translatable.h"

#include "drill/DrillModes.h"
#include "problems/ChosenTables.h"
#include "problems/DrillSets.h"
#include "problems/HardDivisionSet.h"
#include "problems/HundredGrid.h"
#include "problems/ProblemSets.h"
#include "problems/WeakFactsSet.h"

// Supplies the steps a sheet is put together from: generators that fill the problem stores from a
// SheetSource, and print steps that pass the call on to WorksheetPrinter and return its result
// unchanged. Each group shares one signature, so a sheet row can name any of them. The generator
// has to run first, as the printer works from what it left. Generators that depend on a choice
// return false with error set when nothing comes of it, while the fixed ones return true.
// weakFacts asks whyNoSheetOf before it touches the stores.
const char* whyNoSheetOf(const ChildFacts& child)
{
    if (child.answers < FewestAnswersForWeakFacts)
        return QT_TRANSLATE_NOOP("velmora", "the record is still too small to tell what this child finds hard (fewer than 10 answers)");
    // Tested second, so a child with no answers and empty lists is told that the record is too
    // small, not that everything is known. From 10 answers on, a single fact in notSure is enough
    // to pass.
    if (child.weak.empty() && child.notSure.empty())
        return QT_TRANSLATE_NOOP("velmora", "nothing is hard for this child: every fact answered is known");
    return nullptr;
}

namespace sheetsteps {
namespace {

constexpr const char* NoTableChosen = QT_TRANSLATE_NOOP("velmora", "choose at least one table from 1 to 9");

// Judges by the store after the builder has run: a count of 0 is taken to mean that no table was
// ticked. On success error is left as it was.
bool someProblems(const ProblemStores& stores, std::string& error)
{
    if (stores.ProblemCount > 0)
        return true;
    error = NoTableChosen;
    return false;
}

// The ticked 段 1 to 9 as the drill takes them; none ticked is no 段 at all, never ぜんぶ.
DrillTables ticked1To9(const TableChoice& tables)
{
    DrillTables chosen = DrillTables::fromBits(0);
    for (std::int32_t table = 1; table <= 9; ++table)
        if (tables.isChecked(table))
            chosen = chosen.with(table, true);
    return chosen;
}

} // namespace

bool blankTimesTables(ProblemStores& stores, RandomSource& random, const SheetSource& source, std::string&)
{
    BuildTablesWithoutZero(stores, source.tables);
    ShuffleProblems(stores, random);
    return true;
}

bool exactDivision(ProblemStores& stores, RandomSource& random, const SheetSource& source, std::string&)
{
    BuildFullTables(stores, source.tables);
    ShuffleProblems(stores, random);
    return true;
}

bool remainderDivision(ProblemStores& stores, RandomSource& random, const SheetSource&, std::string&)
{
    // The random source is used twice, first to draw the problems and then to order them.
    BuildRemainderSet(stores, random);
    ShuffleProblems(stores, random);
    return true;
}

bool hardDivision(ProblemStores& stores, RandomSource& random, const SheetSource&, std::string&)
{
    BuildHardSet(stores);
    ShuffleHardSet(stores, random);
    return true;
}

bool chosenTimesTables(ProblemStores& stores, RandomSource& random, const SheetSource& source, std::string& error)
{
    BuildChosenTablesSheet(stores, random, source.tables, ChosenSheet::TimesTables);
    return someProblems(stores, error);
}

bool chosenDivision(ProblemStores& stores, RandomSource& random, const SheetSource& source, std::string& error)
{
    BuildChosenTablesSheet(stores, random, source.tables, ChosenSheet::Division);
    return someProblems(stores, error);
}

bool hundredGrid(ProblemStores& stores, RandomSource& random, const SheetSource& source, std::string& error)
{
    BuildHundredGrid(stores, random, source.tables);
    return someProblems(stores, error);
}

bool weakFacts(ProblemStores& stores, RandomSource& random, const SheetSource& source, std::string& error)
{
    // Takes the place of a null child: its 0 answers are below FewestAnswersForWeakFacts, so
    // whyNoSheetOf refuses it and no null check is needed further down. It has to outlive the
    // reference bound to it.
    const ChildFacts none;
    const ChildFacts& child = source.child ? *source.child : none;
    if (const char* why = whyNoSheetOf(child)) {
        error = why;
        return false;
    }
    BuildWeakFactsSet(stores, random, {child.weak, child.notSure, child.others}, ChosenTimesTablesCount);
    return true;
}

bool kukuFacts(ProblemStores& stores, RandomSource& random, const SheetSource& source, std::string& error)
{
    const DrillTables tables = ticked1To9(source.tables);
    // Cleared before the early return, because someProblems reads the count and problems left from
    // an earlier sheet would pass for this one's.
    ClearProblemStore(stores);
    // A choice with no table ends here, with the store empty and the error set; further down facts
    // would be 0 and the rounding would divide by it.
    if (tables.isAll())
        return someProblems(stores, error);
    const DrillOrderRow& order = drillOrderRow(source.order);
    const auto facts = static_cast<std::int32_t>(9 * tables.tables().size());
    // In order each 段 once through; shuffled, whole rounds up to at least three columns.
    const std::int32_t rounds = order.lengthChosen ? (KukuShuffledLeast + facts - 1) / facts : 1;
    // One table has 9 facts and needs (27 + 8) / 9 = 3 rounds, 27 problems; two have 18 and need
    // 44 / 18 = 2 rounds, 36 problems; from three tables on one round is enough.
    order.build(stores, random, tables, facts * rounds);
    return someProblems(stores, error);
}

bool kukuCardFacts(ProblemStores& stores, RandomSource&, const SheetSource& source, std::string& error)
{
    const DrillTables tables = ticked1To9(source.tables);
    ClearProblemStore(stores);
    if (!tables.isAll())
        BuildTablesInOrder(stores, tables, false);
    return someProblems(stores, error);
}

bool kukuChartFacts(ProblemStores& stores, RandomSource&, const SheetSource&, std::string&)
{
    // The source is ignored: the chart holds all nine tables whatever is ticked, so there is no
    // empty choice to report.
    BuildTablesInOrder(stores, DrillTables::of({1, 2, 3, 4, 5, 6, 7, 8, 9}), false);
    return true;
}

bool printMultiplications(WorksheetPrinter& printer, std::int32_t printCount, const SheetOptions& options)
{
    return printer.PrintMultiplicationSheet(printCount, options);
}

bool printDivisions(WorksheetPrinter& printer, std::int32_t printCount, const SheetOptions& options)
{
    return printer.PrintDivisionSheet(printCount, options);
}

bool printHardDivisions(WorksheetPrinter& printer, std::int32_t printCount, const SheetOptions& options)
{
    return printer.PrintHardDivisionSheet(printCount, options);
}

// The count is dropped here and in the steps below, whose printer methods take the options alone;
// the parameter stays so that the signature matches the other print steps.
bool printHundredGrid(WorksheetPrinter& printer, std::int32_t, const SheetOptions& options)
{
    return printer.PrintHundredGrid(options);
}

bool printKukuFacts(WorksheetPrinter& printer, std::int32_t, const SheetOptions& options)
{
    return printer.PrintKukuFacts(options);
}

bool printKukuChart(WorksheetPrinter& printer, std::int32_t, const SheetOptions& options)
{
    return printer.PrintKukuChart(options);
}

bool printKukuCards(WorksheetPrinter& printer, std::int32_t, const SheetOptions& options)
{
    return printer.PrintKukuCards(options);
}

} // namespace sheetsteps
