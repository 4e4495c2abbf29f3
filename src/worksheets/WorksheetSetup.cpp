// SPDX-License-Identifier: MIT
#include "worksheets/WorksheetSetup.h"

#include "worksheets/SheetKind.h"

namespace {

// Keeps the table boxes, 全部, the weight in state_ and the presets' enabling in step, and copies
// changed grid values into the layout. TableBoxChanged and SelectAllTables call each other; each
// returns at once when its state already matches, which ends the nesting. startWithEveryTable has
// to come before the first tick, because later changes only add to or subtract from the weight.
constexpr std::int32_t WeightPerTable = 10;

} // namespace

void WorksheetSetup::startWithEveryTable() { state_.SelectionWeight = 100; }

void WorksheetSetup::TableBoxChanged(std::int32_t table, bool ticked)
{
    // Without this return a repeated tick would count its weight twice.
    if (tables_.isChecked(table) == ticked)
        return;
    tables_.setChecked(table, ticked);
    // Clears only the 全部 flag and the times-tables preset; the other boxes stay ticked.
    if (!ticked)
        SelectAllTables(false);
    bool allTicked = true;
    for (std::int32_t n = 1; n <= TableChoice::BoxCount; ++n)
        allTicked = allTicked && tables_.isChecked(n);
    if (allTicked)
        SelectAllTables(true);

    state_.SelectionWeight += ticked ? WeightPerTable : -WeightPerTable;

    // All ten tables for the times-table sheet, two for remainders, three for exact divisions.
    const std::int32_t weight = state_.SelectionWeight;
    // The weight is a multiple of 10, so > 19 means two tables or more. Un-ticking eight of ten
    // boxes leaves 20: remainders stay enabled, exact divisions (below 30) do not.
    if (weight < 100)
        setPresetEnabled(TablePreset::TimesTables, false);
    if (weight == 100)
        setPresetEnabled(TablePreset::TimesTables, true);
    if (weight < 20)
        setPresetEnabled(TablePreset::RemainderDivision, false);
    if (weight > 19)
        setPresetEnabled(TablePreset::RemainderDivision, true);
    if (weight < 30)
        setPresetEnabled(TablePreset::ExactDivision, false);
    if (weight > 29)
        setPresetEnabled(TablePreset::ExactDivision, true);
}

void WorksheetSetup::SelectAllTables(bool ticked)
{
    if (allTables_ == ticked)
        return;
    allTables_ = ticked;
    // Each box ticked on the way counts its weight, and the last one finds 全部 ticked already.
    if (allTables_) {
        for (std::int32_t n = 1; n <= TableChoice::BoxCount; ++n)
            TableBoxChanged(n, true);
    }
    // Un-ticking 全部 directly leaves boxes and weight alone, so the preset has to be switched here.
    setPresetEnabled(TablePreset::TimesTables, allTables_);
}

void WorksheetSetup::ClearTableChoice()
{
    // From a full choice the weight falls from 100 to 0; boxes already un-ticked subtract nothing.
    for (std::int32_t n = 1; n <= TableChoice::BoxCount; ++n)
        TableBoxChanged(n, false);
}

std::int32_t WorksheetSetup::value(GridValue which) const
{
    switch (which) {
    case GridValue::Rows: return grid_.rows;
    case GridValue::Columns: return grid_.columns;
    case GridValue::GlyphsDown: return grid_.glyphsDown;
    case GridValue::GlyphsAcross: return grid_.glyphsAcross;
    }
    // Reached only by a value outside the four enumerators.
    return 0;
}

void WorksheetSetup::GridValueChanged(GridValue which, std::int32_t v)
{
    if (value(which) == v)
        return;
    switch (which) {
    case GridValue::Rows: state_.layout.GridRows = grid_.rows = v; break;
    case GridValue::Columns: state_.layout.GridColumns = grid_.columns = v; break;
    case GridValue::GlyphsDown: state_.layout.GlyphsDown = grid_.glyphsDown = v; break;
    case GridValue::GlyphsAcross: state_.layout.GlyphsAcross = grid_.glyphsAcross = v; break;
    }
}

void WorksheetSetup::setGrid(const GridValues& grid)
{
    GridValueChanged(GridValue::Rows, grid.rows);
    GridValueChanged(GridValue::Columns, grid.columns);
    GridValueChanged(GridValue::GlyphsDown, grid.glyphsDown);
    GridValueChanged(GridValue::GlyphsAcross, grid.glyphsAcross);
}

void WorksheetSetup::tickTablesOf(const SheetKind& sheet)
{
    // Other kinds leave the boxes as they are.
    if (sheet.tables == SheetTables::All || sheet.tables == SheetTables::OneToNine)
        SelectAllTables(true);
    // Must follow the ticking of all tables, which would tick the zero box again; the weight ends
    // at 90 with 全部 un-ticked.
    if (sheet.tables == SheetTables::OneToNine)
        TableBoxChanged(TableChoice::ZeroTableBox, false);
}
