// SPDX-License-Identifier: MIT
#include "worksheets/SheetSteps.h"

#include "common/Translatable.h"

#include "problems/ChosenTables.h"
#include "problems/HardDivisionSet.h"
#include "problems/HundredGrid.h"
#include "problems/ProblemSets.h"

namespace sheetsteps {
namespace {

constexpr const char* NoTableChosen = QT_TRANSLATE_NOOP("velmora", "choose at least one table from 1 to 9");

bool someProblems(const ProblemStores& stores, std::string& error)
{
    if (stores.ProblemCount > 0)
        return true;
    error = NoTableChosen;
    return false;
}

} // namespace

bool blankTimesTables(ProblemStores& stores, RandomSource& random, const TableChoice& tables, std::string&)
{
    BuildTablesWithoutZero(stores, tables);
    ShuffleProblems(stores, random);
    return true;
}

bool exactDivision(ProblemStores& stores, RandomSource& random, const TableChoice& tables, std::string&)
{
    BuildFullTables(stores, tables);
    ShuffleProblems(stores, random);
    return true;
}

bool remainderDivision(ProblemStores& stores, RandomSource& random, const TableChoice&, std::string&)
{
    BuildRemainderSet(stores, random);
    ShuffleProblems(stores, random);
    return true;
}

bool hardDivision(ProblemStores& stores, RandomSource& random, const TableChoice&, std::string&)
{
    BuildHardSet(stores);
    ShuffleHardSet(stores, random);
    return true;
}

bool chosenTimesTables(ProblemStores& stores, RandomSource& random, const TableChoice& tables, std::string& error)
{
    BuildChosenTablesSheet(stores, random, tables, ChosenSheet::TimesTables);
    return someProblems(stores, error);
}

bool chosenDivision(ProblemStores& stores, RandomSource& random, const TableChoice& tables, std::string& error)
{
    BuildChosenTablesSheet(stores, random, tables, ChosenSheet::Division);
    return someProblems(stores, error);
}

bool hundredGrid(ProblemStores& stores, RandomSource& random, const TableChoice& tables, std::string& error)
{
    BuildHundredGrid(stores, random, tables);
    return someProblems(stores, error);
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

bool printHundredGrid(WorksheetPrinter& printer, std::int32_t, const SheetOptions& options)
{
    return printer.PrintHundredGrid(options);
}

} // namespace sheetsteps
