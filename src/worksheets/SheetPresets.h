// SPDX-License-Identifier: MIT
#pragma once

#include "problems/ProblemStores.h"
#include "problems/RandomSource.h"
#include "worksheets/PrintCanvas.h"
#include "worksheets/WorksheetPrinter.h"
#include "worksheets/WorksheetSetup.h"
#include "worksheets/WorksheetState.h"

#include <cstdint>
#include <string>

struct SheetKind;

// The four presets that build, shuffle, lay out and print a worksheet in one step, from a
// worksheet set-up of their own, and the single steps they are made of, on the given stores,
// random source and printer.
class SheetPresets {
public:
    SheetPresets(ProblemStores& stores, WorksheetState& state, RandomSource& random, PrintCanvas& canvas);

    WorksheetSetup& setup() { return setup_; }
    const WorksheetSetup& setup() const { return setup_; }

    // The single steps, on the stores and random source: the generators of the ticked tables and
    // the shuffles.
    void BuildFullTables();
    void BuildTablesWithoutZero();
    void BuildRemainderSet();
    void BuildHardSet();
    void ShuffleProblems();
    void ShuffleHardSet();
    // ComputePageGeometry from the set-up's grid values, and the print operations, return false
    // when the page or the printer fails; errorMessage() says why.
    bool ComputePageGeometry();
    bool PrintMultiplicationSheet();
    bool PrintDivisionSheet();
    bool PrintHardDivisionSheet();

    // Any sheet in one step: its PrintCount, the boxes of the tables it draws from ticked (see
    // SheetTables), its generator, its grid, the page geometry and its print step. False when a
    // step fails; the steps before it keep their effect.
    bool makeSheet(const SheetKind& sheet);

    // The presets: 81 times-table facts with a blank, 90 divisions without remainder, 100 with a
    // remainder, the 100 hard divisions; each is makeSheet of its row.
    bool PresetBlankTimesTables();
    bool PresetExactDivision();
    bool PresetRemainderDivision();
    bool PresetHardDivision();
    // Beside the presets: the first two sheets again, but of the ticked tables 1 to 9 only. They
    // change no box and fail, with errorMessage() set, when no table from 1 to 9 is ticked.
    bool PresetChosenTimesTables();
    bool PresetChosenDivision();

    // Later sheets carry this title and number in their band (see SheetBand); the presets' own
    // sheets have none.
    void setBand(const SheetBand& band) { printer_.setBand(band); }
    std::string errorMessage() const { return error_; }

private:
    bool print(bool printed);

    ProblemStores& stores_;
    WorksheetState& state_;
    RandomSource& random_;
    PrintCanvas& canvas_;
    WorksheetPrinter printer_;
    WorksheetSetup setup_;
    std::string error_;
};
