// SPDX-License-Identifier: MIT
#pragma once

#include "common/Translatable.h"
#include "problems/TableChoice.h"
#include "worksheets/WorksheetState.h"

#include <array>
#include <cstdint>

struct SheetKind;

// The presets whose enabling follows the ticked tables: all ten for the times tables, two for the
// divisions with a remainder, three for those without.
enum class TablePreset { TimesTables, RemainderDivision, ExactDivision };
inline constexpr std::int32_t TablePresetCount = 3;

// The four grid values.
enum class GridValue { Rows, Columns, GlyphsDown, GlyphsAcross };

// The captions of the choices beside the ten table boxes, as every window that shows them writes
// them. UTF-8.
inline constexpr const char* AllTablesCaption = QT_TRANSLATE_NOOP("velmora", "全部");
inline constexpr const char* NameFieldCaption = QT_TRANSLATE_NOOP("velmora", "名前欄");
inline constexpr const char* AnswerSheetCaption = QT_TRANSLATE_NOOP("velmora", "答え");
inline constexpr const char* ClearTablesCaption = QT_TRANSLATE_NOOP("velmora", "クリア");

// What a worksheet is set up from before a preset makes it: the ten table boxes (１の段 … ０の段)
// with "全部" and "クリア", the weight of the ticked tables and the presets it allows, the two
// print options and the four grid values. Plain state and its rules; a window shows it and passes
// the user's changes to the operations below, which leave every rule's effect done on return.
class WorksheetSetup {
public:
    // SelectionWeight and the grid's layout variables are kept in state.
    explicit WorksheetSetup(WorksheetState& state) : state_(state) {}

    // A fresh choice: the ten table boxes start ticked, so the weight starts at 100.
    void startWithEveryTable();

    // table is 1 to 10, the tenth box being the zero table.
    bool isTableTicked(std::int32_t table) const { return tables_.isChecked(table); }
    bool allTables() const { return allTables_; }
    const TableChoice& tables() const { return tables_; }

    // A table box was ticked or un-ticked (nothing when it already was): 全部 follows (un-ticked
    // with any box, ticked with the last), the weight moves by 10 and the presets' enabling
    // follows the weight.
    void TableBoxChanged(std::int32_t table, bool ticked);
    // "全部" was ticked or un-ticked (nothing when it already was): ticking it ticks every table
    // box, one by one; either way the times-tables preset follows it.
    void SelectAllTables(bool ticked);
    // "クリア": un-ticks every table box, one by one.
    void ClearTableChoice();

    bool isPresetEnabled(TablePreset preset) const { return presetEnabled_[static_cast<std::size_t>(preset)]; }

    // "名前欄" and "答え": read by the print steps, no rule of their own.
    SheetOptions options() const { return options_; }
    void setNameField(bool ticked) { options_.nameField = ticked; }
    void setAnswerSheet(bool ticked) { options_.answerSheet = ticked; }

    const GridValues& grid() const { return grid_; }
    std::int32_t value(GridValue which) const;
    // A grid value changed: copies it into its layout variable (GridRows, GridColumns, GlyphsDown,
    // GlyphsAcross) and does nothing else; nothing at all when the value is the one it holds.
    void GridValueChanged(GridValue which, std::int32_t value);
    // The four values, each through GridValueChanged.
    void setGrid(const GridValues& grid);

    // The boxes of the tables a sheet draws from ticked (see SheetTables), as a preset does
    // before it makes the sheet.
    void tickTablesOf(const SheetKind& sheet);

private:
    void setPresetEnabled(TablePreset preset, bool enabled) { presetEnabled_[static_cast<std::size_t>(preset)] = enabled; }

    WorksheetState& state_;
    TableChoice tables_;
    bool allTables_ = true;
    SheetOptions options_;
    GridValues grid_;
    std::array<bool, TablePresetCount> presetEnabled_{true, true, true};
};
