// SPDX-License-Identifier: MIT
#include "worksheets/WorksheetPanel.h"

#include "problems/HardDivisionSet.h"
#include "problems/HundredGrid.h"
#include "problems/ProblemSets.h"
#include "worksheets/PageGeometry.h"
#include "worksheets/SheetKind.h"

namespace {

constexpr std::int32_t WeightPerTable = 10;
constexpr std::int32_t PresetColumns = 4;
constexpr std::int32_t PresetGlyphsDown = 1;

std::size_t presetIndex(PanelControl button) { return button == Button4 ? 0 : button == Button7 ? 1 : 2; }

} // namespace

WorksheetPanel::WorksheetPanel(ProblemStores& stores, WorksheetState& state, RandomSource& random,
                               PrintCanvas& canvas)
    : stores_(stores), state_(state), random_(random), canvas_(canvas),
      printer_(stores, state.layout, random, canvas)
{
}

void WorksheetPanel::FormCreate() { state_.SelectionWeight = 100; }

bool WorksheetPanel::isTicked(PanelControl box) const
{
    if (isTableBox(box))
        return tables_.isChecked(tableOfBox(box));
    switch (box) {
    case CheckBox11: return allTables_;
    case CheckBox12: return nameField_;
    case CheckBox13: return answerSheet_;
    default: return false;
    }
}

void WorksheetPanel::setTicked(PanelControl box, bool ticked)
{
    if (isTicked(box) == ticked)
        return;
    if (isTableBox(box))
        tables_.setChecked(tableOfBox(box), ticked);
    else if (box == CheckBox11)
        allTables_ = ticked;
    else if (box == CheckBox12)
        nameField_ = ticked;
    else if (box == CheckBox13)
        answerSheet_ = ticked;
    if (view_)
        view_->setTicked(box, ticked);
    runHandlerOf(box);
}

void WorksheetPanel::runHandlerOf(PanelControl box)
{
    if (isTableBox(box))
        TableBoxChanged(box);
    else if (box == CheckBox11)
        SelectAllTables();
    // "名前欄" and "答え" have no handler: the print operations read them.
}

bool WorksheetPanel::isEnabled(PanelControl button) const { return presetEnabled_[presetIndex(button)]; }

void WorksheetPanel::setButtonEnabled(PanelControl button, bool enabled)
{
    presetEnabled_[presetIndex(button)] = enabled;
    if (view_)
        view_->setEnabled(button, enabled);
}

std::int32_t WorksheetPanel::value(PanelControl spinEdit) const
{
    switch (spinEdit) {
    case SpinEdit1: return grid_.rows;
    case SpinEdit2: return grid_.columns;
    case SpinEdit3: return grid_.glyphsDown;
    case SpinEdit4: return grid_.glyphsAcross;
    default: return 0;
    }
}

void WorksheetPanel::setValue(PanelControl spinEdit, std::int32_t v)
{
    if (value(spinEdit) == v)
        return;
    switch (spinEdit) {
    case SpinEdit1: grid_.rows = v; break;
    case SpinEdit2: grid_.columns = v; break;
    case SpinEdit3: grid_.glyphsDown = v; break;
    case SpinEdit4: grid_.glyphsAcross = v; break;
    default: return;
    }
    if (view_)
        view_->setValue(spinEdit, v);
    GridValueChanged(spinEdit);
}

void WorksheetPanel::GridValueChanged(PanelControl spinEdit)
{
    switch (spinEdit) {
    case SpinEdit1: state_.layout.GridRows = grid_.rows; break;
    case SpinEdit2: state_.layout.GridColumns = grid_.columns; break;
    case SpinEdit3: state_.layout.GlyphsDown = grid_.glyphsDown; break;
    case SpinEdit4: state_.layout.GlyphsAcross = grid_.glyphsAcross; break;
    default: break;
    }
}

void WorksheetPanel::TableBoxChanged(PanelControl box)
{
    const bool ticked = isTicked(box);
    if (!ticked)
        setTicked(CheckBox11, false);
    bool allTicked = true;
    for (std::int32_t n = 1; n <= TableChoice::BoxCount; ++n)
        allTicked = allTicked && tables_.isChecked(n);
    if (allTicked)
        setTicked(CheckBox11, true);

    state_.SelectionWeight += ticked ? WeightPerTable : -WeightPerTable;

    // All ten tables for the times-table sheet, two for remainders, three for exact divisions.
    const std::int32_t weight = state_.SelectionWeight;
    if (weight < 100)
        setButtonEnabled(Button4, false);
    if (weight == 100)
        setButtonEnabled(Button4, true);
    if (weight < 20)
        setButtonEnabled(Button7, false);
    if (weight > 19)
        setButtonEnabled(Button7, true);
    if (weight < 30)
        setButtonEnabled(Button9, false);
    if (weight > 29)
        setButtonEnabled(Button9, true);
}

void WorksheetPanel::SelectAllTables()
{
    if (allTables_) {
        for (std::int32_t n = 1; n <= TableChoice::BoxCount; ++n)
            setTicked(tableBox(n), true);
    }
    setButtonEnabled(Button4, allTables_);
}

void WorksheetPanel::ClearTableChoice()
{
    for (std::int32_t n = 1; n <= TableChoice::BoxCount; ++n)
        setTicked(tableBox(n), false);
}

void WorksheetPanel::OpenPrinterSetup()
{
    if (view_)
        view_->runPrinterSetup();
}

void WorksheetPanel::BuildFullTables() { ::BuildFullTables(stores_, tables_); }
void WorksheetPanel::BuildTablesWithoutZero() { ::BuildTablesWithoutZero(stores_, tables_); }
void WorksheetPanel::BuildRemainderSet() { ::BuildRemainderSet(stores_, random_); }
void WorksheetPanel::BuildHardSet() { ::BuildHardSet(stores_); }
void WorksheetPanel::ShuffleProblems() { ::ShuffleProblems(stores_, random_); }
void WorksheetPanel::ShuffleHardSet() { ::ShuffleHardSet(stores_, random_); }

bool WorksheetPanel::ComputePageGeometry()
{
    switch (::ComputePageGeometry(state_.layout, grid_, canvas_)) {
    case GeometryResult::Computed:
        return true;
    case GeometryResult::NoPage:
        error_ = canvas_.errorMessage();
        return false;
    case GeometryResult::ZeroDivisor:
        error_ = "the worksheet grid needs rows, columns and glyphs";
        return false;
    }
    return false;
}

bool WorksheetPanel::print(bool printed)
{
    if (!printed)
        error_ = printer_.errorMessage();
    return printed;
}

bool WorksheetPanel::PrintMultiplicationSheet()
{
    return print(printer_.PrintMultiplicationSheet(state_.PrintCount, options()));
}

bool WorksheetPanel::PrintDivisionSheet() { return print(printer_.PrintDivisionSheet(state_.PrintCount, options())); }

bool WorksheetPanel::PrintHardDivisionSheet()
{
    return print(printer_.PrintHardDivisionSheet(state_.PrintCount, options()));
}

void WorksheetPanel::setGrid(std::int32_t rows, std::int32_t glyphsAcross)
{
    setValue(SpinEdit1, rows);
    setValue(SpinEdit2, PresetColumns);
    setValue(SpinEdit3, PresetGlyphsDown);
    setValue(SpinEdit4, glyphsAcross);
}

bool WorksheetPanel::makeSheet(const SheetKind& sheet)
{
    state_.PrintCount = sheet.count;
    if (!(this->*sheet.generate)())
        return false;
    setGrid(sheet.rows, sheet.glyphsAcross);
    return ComputePageGeometry() && (this->*sheet.print)();
}

bool WorksheetPanel::PresetBlankTimesTables() { return makeSheet(BlankTimesTablesSheet); }
bool WorksheetPanel::PresetExactDivision() { return makeSheet(ExactDivisionSheet); }
bool WorksheetPanel::PresetRemainderDivision() { return makeSheet(RemainderDivisionSheet); }
bool WorksheetPanel::PresetHardDivision() { return makeSheet(HardDivisionSheet); }
bool WorksheetPanel::PresetChosenTimesTables() { return makeSheet(ChosenTimesTablesSheet); }
bool WorksheetPanel::PresetChosenDivision() { return makeSheet(ChosenDivisionSheet); }

bool WorksheetPanel::GenerateBlankTimesTables()
{
    setTicked(CheckBox11, true);
    BuildTablesWithoutZero();
    ShuffleProblems();
    return true;
}

bool WorksheetPanel::GenerateExactDivision()
{
    // Tables 1 to 9 with factors 0 to 9: the zero table would divide by zero.
    setTicked(CheckBox11, true);
    setTicked(CheckBox10, false);
    BuildFullTables();
    ShuffleProblems();
    return true;
}

bool WorksheetPanel::GenerateRemainderDivision()
{
    BuildRemainderSet();
    ShuffleProblems();
    return true;
}

bool WorksheetPanel::GenerateHardDivision()
{
    BuildHardSet();
    ShuffleHardSet();
    return true;
}

bool WorksheetPanel::buildChosenTables(ChosenSheet sheet)
{
    BuildChosenTablesSheet(stores_, random_, tables_, sheet);
    if (stores_.ProblemCount > 0)
        return true;
    error_ = "choose at least one table from 1 to 9";
    return false;
}

bool WorksheetPanel::GenerateHundredGrid()
{
    BuildHundredGrid(stores_, random_, tables_);
    if (stores_.ProblemCount > 0)
        return true;
    error_ = "choose at least one table from 1 to 9";
    return false;
}

bool WorksheetPanel::PrintHundredGrid() { return print(printer_.PrintHundredGrid(options())); }

bool WorksheetPanel::GenerateChosenTimesTables() { return buildChosenTables(ChosenSheet::TimesTables); }
bool WorksheetPanel::GenerateChosenDivision() { return buildChosenTables(ChosenSheet::Division); }
