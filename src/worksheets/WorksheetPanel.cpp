// SPDX-License-Identifier: MIT
#include "worksheets/WorksheetPanel.h"

#include "problems/HardDivisionSet.h"
#include "problems/ProblemSets.h"
#include "worksheets/PageGeometry.h"
#include "worksheets/SheetKind.h"

namespace {

// Keeps a worksheet panel's ticks, grid values and button states, mirrors them to a view if there
// is one, and makes sheets from them. A tick goes through setTicked to TableBoxChanged or
// SelectAllTables, which call setTicked for further boxes; its early return on an unchanged value
// is what ends that recursion. SelectionWeight follows the table ticks and decides which preset
// buttons are enabled. makeSheet uses the same setters, so a preset leaves the controls showing
// its own tables and grid.
constexpr std::int32_t WeightPerTable = 10;

// Gives a preset button its slot in presetEnabled_. Whatever is not one of the two buttons named
// here lands in slot 2, which belongs to ExactDivisionButton, so pass only these three buttons.
std::size_t presetIndex(PanelControl button) { return button == TimesTablesButton ? 0 : button == RemainderDivisionButton ? 1 : 2; }

} // namespace

WorksheetPanel::WorksheetPanel(ProblemStores& stores, WorksheetState& state, RandomSource& random,
                               PrintCanvas& canvas)
    : stores_(stores), state_(state), random_(random), canvas_(canvas),
      printer_(stores, state.layout, random, canvas)
{
}

// 100 stands for ten table boxes at 10 each. TableBoxChanged only adds to and subtracts from this
// value, so it has to match the boxes ticked at this moment.
void WorksheetPanel::FormCreate() { state_.SelectionWeight = 100; }

bool WorksheetPanel::isTicked(PanelControl box) const
{
    if (isTableBox(box))
        return tables_.isChecked(tableOfBox(box));
    switch (box) {
    case AllTablesBox: return allTables_;
    case NameFieldBox: return nameField_;
    case AnswerSheetBox: return answerSheet_;
    default: return false;
    }
}

void WorksheetPanel::setTicked(PanelControl box, bool ticked)
{
    if (isTicked(box) == ticked)
        return;
    if (isTableBox(box))
        tables_.setChecked(tableOfBox(box), ticked);
    else if (box == AllTablesBox)
        allTables_ = ticked;
    else if (box == NameFieldBox)
        nameField_ = ticked;
    else if (box == AnswerSheetBox)
        answerSheet_ = ticked;
    // The value is stored before the view is told, so a view that reports the change back through
    // setTicked meets the early return.
    if (view_)
        view_->setTicked(box, ticked);
    runHandlerOf(box);
}

void WorksheetPanel::runHandlerOf(PanelControl box)
{
    if (isTableBox(box))
        TableBoxChanged(box);
    else if (box == AllTablesBox)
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
    case RowsField: return grid_.rows;
    case ColumnsField: return grid_.columns;
    case GlyphsDownField: return grid_.glyphsDown;
    case GlyphsAcrossField: return grid_.glyphsAcross;
    default: return 0;
    }
}

void WorksheetPanel::setValue(PanelControl spinEdit, std::int32_t v)
{
    if (value(spinEdit) == v)
        return;
    switch (spinEdit) {
    case RowsField: grid_.rows = v; break;
    case ColumnsField: grid_.columns = v; break;
    case GlyphsDownField: grid_.glyphsDown = v; break;
    case GlyphsAcrossField: grid_.glyphsAcross = v; break;
    // Not a grid field: leave before the view or the handler hears of it.
    default: return;
    }
    if (view_)
        view_->setValue(spinEdit, v);
    GridValueChanged(spinEdit);
}

void WorksheetPanel::GridValueChanged(PanelControl spinEdit)
{
    switch (spinEdit) {
    case RowsField: state_.layout.GridRows = grid_.rows; break;
    case ColumnsField: state_.layout.GridColumns = grid_.columns; break;
    case GlyphsDownField: state_.layout.GlyphsDown = grid_.glyphsDown; break;
    case GlyphsAcrossField: state_.layout.GlyphsAcross = grid_.glyphsAcross; break;
    default: break;
    }
}

void WorksheetPanel::TableBoxChanged(PanelControl box)
{
    const bool ticked = isTicked(box);
    // Runs SelectAllTables with the box off, which disables the times-tables button and leaves the
    // other tables ticked.
    if (!ticked)
        setTicked(AllTablesBox, false);
    bool allTicked = true;
    for (std::int32_t n = 1; n <= TableChoice::BoxCount; ++n)
        allTicked = allTicked && tables_.isChecked(n);
    // SelectAllTables then finds every table ticked already and changes none, so this handler is
    // not entered again. If the all-tables box started the ticking, it is set by now and the call
    // does nothing.
    if (allTicked)
        setTicked(AllTablesBox, true);

    // Reached once for each box that really flipped, which keeps the sum in step with the ticks. A
    // third table takes it from 20 to 30: the exact-division button comes on, while the
    // times-tables button stays off below 100.
    state_.SelectionWeight += ticked ? WeightPerTable : -WeightPerTable;

    // All ten tables for the times-table sheet, two for remainders, three for exact divisions.
    const std::int32_t weight = state_.SelectionWeight;
    if (weight < 100)
        setButtonEnabled(TimesTablesButton, false);
    if (weight == 100)
        setButtonEnabled(TimesTablesButton, true);
    if (weight < 20)
        setButtonEnabled(RemainderDivisionButton, false);
    if (weight > 19)
        setButtonEnabled(RemainderDivisionButton, true);
    if (weight < 30)
        setButtonEnabled(ExactDivisionButton, false);
    if (weight > 29)
        setButtonEnabled(ExactDivisionButton, true);
}

void WorksheetPanel::SelectAllTables()
{
    if (allTables_) {
        // Each box that was off runs TableBoxChanged and adds its own 10, so from seven ticked
        // tables the weight climbs 70, 80, 90, 100; boxes already on add nothing.
        for (std::int32_t n = 1; n <= TableChoice::BoxCount; ++n)
            setTicked(tableBox(n), true);
    }
    // Follows the all-tables box itself: unticking it keeps the tables and the weight, even at
    // 100, and still disables the button.
    setButtonEnabled(TimesTablesButton, allTables_);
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

bool WorksheetPanel::ComputePageGeometry() { return layOutPage(state_.layout, grid_, canvas_, error_); }

// Passes the result through and takes over the printer's message on failure only; a success leaves
// error_ as it was.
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

void WorksheetPanel::setGrid(const GridValues& grid)
{
    // Going through setValue carries each changed field to the view and to state_.layout.
    // ComputePageGeometry reads both the layout and grid_, so the grid has to be set before it.
    setValue(RowsField, grid.rows);
    setValue(ColumnsField, grid.columns);
    setValue(GlyphsDownField, grid.glyphsDown);
    setValue(GlyphsAcrossField, grid.glyphsAcross);
}

void WorksheetPanel::tickTablesOf(const SheetKind& sheet)
{
    if (sheet.tables == SheetTables::All || sheet.tables == SheetTables::OneToNine)
        setTicked(AllTablesBox, true);
    // Has to follow the ticking of all tables, which would put the zero table back. Unticking it
    // also clears the all-tables box, so from ten tables nine stay ticked, the weight is 90 and
    // the times-tables button is disabled.
    if (sheet.tables == SheetTables::OneToNine)
        setTicked(tableBox(TableChoice::ZeroTableBox), false);
}

bool WorksheetPanel::makeSheet(const SheetKind& sheet)
{
    state_.PrintCount = sheet.count;
    tickTablesOf(sheet);
    // A refusal returns before the grid is touched, but the new count and ticks stay. No child is
    // passed, so a generator that needs one, such as weakFacts, would refuse here.
    if (!sheet.generate(stores_, random_, {tablesOfSheet(sheet, tables_)}, error_))
        return false;
    setGrid(gridOf(sheet));
    // The && keeps the print step from running on a page that could not be laid out.
    return ComputePageGeometry() && print(sheet.print(printer_, state_.PrintCount, options()));
}

bool WorksheetPanel::PresetBlankTimesTables() { return makeSheet(BlankTimesTablesSheet); }
bool WorksheetPanel::PresetExactDivision() { return makeSheet(ExactDivisionSheet); }
bool WorksheetPanel::PresetRemainderDivision() { return makeSheet(RemainderDivisionSheet); }
bool WorksheetPanel::PresetHardDivision() { return makeSheet(HardDivisionSheet); }
bool WorksheetPanel::PresetChosenTimesTables() { return makeSheet(ChosenTimesTablesSheet); }
bool WorksheetPanel::PresetChosenDivision() { return makeSheet(ChosenDivisionSheet); }
