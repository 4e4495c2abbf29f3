// SPDX-License-Identifier: MIT
#include "worksheets/SheetPresets.h"

#include "problems/HardDivisionSet.h"
#include "problems/ProblemSets.h"
#include "worksheets/PageGeometry.h"
#include "worksheets/SheetKind.h"

// Turns one sheet row into a printed page: makeSheet stores the row's problem count, ticks its
// tables, lets its generator fill the stores, sets its grid, computes the page geometry and
// prints, stopping at the first step that fails. The presets differ only in the row they pass. The
// single steps share the same stores, state and set-up, so a caller running them by hand has to
// fill the stores, set PrintCount and compute the geometry before printing.
SheetPresets::SheetPresets(ProblemStores& stores, WorksheetState& state, RandomSource& random, PrintCanvas& canvas)
    : stores_(stores), state_(state), random_(random), canvas_(canvas), printer_(stores, state.layout, random, canvas),
      setup_(state)
{
}

// The leading :: reaches the free function; without it the lookup stops at this member, which
// takes no arguments, and the call does not compile.
void SheetPresets::BuildFullTables() { ::BuildFullTables(stores_, setup_.tables()); }
void SheetPresets::BuildTablesWithoutZero() { ::BuildTablesWithoutZero(stores_, setup_.tables()); }
void SheetPresets::BuildRemainderSet() { ::BuildRemainderSet(stores_, random_); }
void SheetPresets::BuildHardSet() { ::BuildHardSet(stores_); }
void SheetPresets::ShuffleProblems() { ::ShuffleProblems(stores_, random_); }
void SheetPresets::ShuffleHardSet() { ::ShuffleHardSet(stores_, random_); }

bool SheetPresets::ComputePageGeometry() { return layOutPage(state_.layout, setup_.grid(), canvas_, error_); }

bool SheetPresets::print(bool printed)
{
    if (!printed)
        error_ = printer_.errorMessage();
    return printed;
}

bool SheetPresets::PrintMultiplicationSheet()
{
    return print(printer_.PrintMultiplicationSheet(state_.PrintCount, setup_.options()));
}

bool SheetPresets::PrintDivisionSheet() { return print(printer_.PrintDivisionSheet(state_.PrintCount, setup_.options())); }

bool SheetPresets::PrintHardDivisionSheet()
{
    return print(printer_.PrintHardDivisionSheet(state_.PrintCount, setup_.options()));
}

bool SheetPresets::makeSheet(const SheetKind& sheet)
{
    state_.PrintCount = sheet.count;
    setup_.tickTablesOf(sheet);
    // The tables are read after the ticking above, so they include the boxes it changed.
    // SheetSource gets its first field only: child stays null and order stays Rising.
    if (!sheet.generate(stores_, random_, {tablesOfSheet(sheet, setup_.tables())}, error_))
        return false;
    setup_.setGrid(gridOf(sheet));
    return ComputePageGeometry() && print(sheet.print(printer_, state_.PrintCount, setup_.options()));
}

bool SheetPresets::PresetBlankTimesTables() { return makeSheet(BlankTimesTablesSheet); }
bool SheetPresets::PresetExactDivision() { return makeSheet(ExactDivisionSheet); }
bool SheetPresets::PresetRemainderDivision() { return makeSheet(RemainderDivisionSheet); }
bool SheetPresets::PresetHardDivision() { return makeSheet(HardDivisionSheet); }
bool SheetPresets::PresetChosenTimesTables() { return makeSheet(ChosenTimesTablesSheet); }
bool SheetPresets::PresetChosenDivision() { return makeSheet(ChosenDivisionSheet); }
