// SPDX-License-Identifier: MIT
#pragma once

#include "problems/ChosenTables.h"
#include "problems/ProblemStores.h"
#include "problems/RandomSource.h"
#include "problems/TableChoice.h"
#include "worksheets/PanelView.h"
#include "worksheets/PrintCanvas.h"
#include "worksheets/WorksheetPrinter.h"
#include "worksheets/WorksheetState.h"

#include <array>
#include <cstdint>
#include <string>

struct SheetKind;

// The worksheet panel: the choice of times tables with its all-tables box, the two print options,
// the four grid values, the enabling of the preset buttons, and the four presets that build,
// shuffle, lay out and print a worksheet in one step.
//
// Setting a box's state from code runs that box's handler at once, nested inside the setting, if
// and only if the state changes; the same holds for a spin edit's value and its change handler.
class WorksheetPanel {
public:
    // A panel starts with no widgets, as on the command line; setView gives it some.
    WorksheetPanel(ProblemStores& stores, WorksheetState& state, RandomSource& random, PrintCanvas& canvas);

    // The widgets that show the panel's state from now on; null for none.
    void setView(PanelView* view) { view_ = view; }

    // The window's creation: the ten table boxes start ticked, so the weight starts at 100.
    void FormCreate();

    bool isTicked(PanelControl box) const;
    // Sets a box's state; runs its handler if the state changes.
    void setTicked(PanelControl box, bool ticked);
    bool isEnabled(PanelControl button) const;
    std::int32_t value(PanelControl spinEdit) const;
    // Sets a spin edit's value; runs its change handler if the value changes.
    void setValue(PanelControl spinEdit, std::int32_t value);

    // A table box (１の段 … ０の段) was ticked or un-ticked: 全部, the weight and the presets follow.
    void TableBoxChanged(PanelControl box);
    // "全部" changed: ticking it ticks every table box.
    void SelectAllTables();
    // "クリア": un-ticks every table box.
    void ClearTableChoice();
    // A grid value changed: copies the spin edit's value into its layout variable
    // (GridRows, GridColumns, GlyphsDown, GlyphsAcross) and does nothing else.
    void GridValueChanged(PanelControl spinEdit);
    // "ＰＲＩＮＴＥＲ設定": the printer set-up dialog.
    void OpenPrinterSetup();

    // The single steps behind the panel's buttons, on the panel's stores and random source: the
    // generators of the ticked tables and the shuffles.
    void BuildFullTables();
    void BuildTablesWithoutZero();
    void BuildRemainderSet();
    void BuildHardSet();
    void ShuffleProblems();
    void ShuffleHardSet();
    // ComputePageGeometry from the four spin edits, and the print operations, return false when
    // the page or the printer fails; errorMessage() says why.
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

    const TableChoice& tables() const { return tables_; }
    SheetOptions options() const { return {isTicked(NameFieldBox), isTicked(AnswerSheetBox)}; }
    // Later sheets carry this title and number in their band (see SheetBand); the panel's own
    // presets have none.
    void setBand(const SheetBand& band) { printer_.setBand(band); }
    std::string errorMessage() const { return error_; }

private:
    void runHandlerOf(PanelControl box);
    void setButtonEnabled(PanelControl button, bool enabled);
    void setGrid(const GridValues& grid);
    void tickTablesOf(const SheetKind& sheet);
    bool print(bool printed);

    ProblemStores& stores_;
    WorksheetState& state_;
    RandomSource& random_;
    PrintCanvas& canvas_;
    PanelView* view_ = nullptr;
    WorksheetPrinter printer_;

    TableChoice tables_;  // CheckBox1 … CheckBox10
    bool allTables_ = true;
    bool nameField_ = true;
    bool answerSheet_ = false;
    GridValues grid_;
    std::array<bool, 3> presetEnabled_{true, true, true};  // TimesTablesButton, RemainderDivisionButton, ExactDivisionButton
    std::string error_;
};
