// SPDX-License-Identifier: MIT
#pragma once

#include "problems/ChosenTables.h"
#include "worksheets/WorksheetPanel.h"

#include <cstdint>

// Marks a text for the program's translations, which the windows and the command line look it up
// in; this layer itself knows no toolkit. Spelled as the toolkit spells it.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

// The worksheets there are, each once: the panel's four presets and the two sheets of chosen
// tables. A row holds all that makes the sheet: the number of problems printed, the grid (rows of
// four columns, glyphs across a cell), the step that fills and shuffles the store, and the print
// step; WorksheetPanel::makeSheet runs any row.
struct SheetKind {
    const char* name;         // on the command line
    const char* caption;      // in the windows, UTF-8
    const char* description;  // in the command line's help
    const char* title;        // short, for a print queue: the chosen tables follow it, UTF-8
    const char* holds;        // what a sheet of fixed problems holds, for the windows; null for a
                              // sheet of chosen tables, UTF-8
    std::int32_t count;       // PrintCount
    std::int32_t rows;        // GridRows
    std::int32_t glyphsAcross;
    bool (WorksheetPanel::*generate)();
    bool (WorksheetPanel::*print)();
};

inline constexpr SheetKind BlankTimesTablesSheet{
    "times-tables", "かけ算九九逆８１題", QT_TRANSLATE_NOOP("velmora", "the 81 multiplications 1 x 1 to 9 x 9, one factor blank"),
    "かけ算", "１〜９の段の81題", 81, 21, 6, &WorksheetPanel::GenerateBlankTimesTables, &WorksheetPanel::PrintMultiplicationSheet};
inline constexpr SheetKind ExactDivisionSheet{
    "exact-division", "余りのないわり算９０題", QT_TRANSLATE_NOOP("velmora", "90 divisions without remainder"),
    "わり算", "１〜９でわる、余りのない90題", 90, 22, 7, &WorksheetPanel::GenerateExactDivision, &WorksheetPanel::PrintDivisionSheet};
inline constexpr SheetKind RemainderDivisionSheet{
    "remainder-division", "余りのあるわり算１００題", QT_TRANSLATE_NOOP("velmora", "100 divisions with a remainder"),
    "あまりのあるわり算", "１〜９でわる、余りのある100題", 100, 25, 8, &WorksheetPanel::GenerateRemainderDivision, &WorksheetPanel::PrintDivisionSheet};
inline constexpr SheetKind HardDivisionSheet{
    "hard-division", "難しいのだけ１００題", QT_TRANSLATE_NOOP("velmora", "the 100 hard divisions"),
    "むずかしいわり算", "くり下がりのある難しいわり算100題", 100, 25, 8, &WorksheetPanel::GenerateHardDivision, &WorksheetPanel::PrintHardDivisionSheet};
// The first two again, of the ticked tables 1 to 9 only, in as many problems and on the same grid.
inline constexpr SheetKind ChosenTimesTablesSheet{
    "times-tables", "えらんだ段のかけ算", QT_TRANSLATE_NOOP("velmora", "the chosen tables, one factor blank"),
    "かけ算", nullptr, ChosenTimesTablesCount, 21, 6, &WorksheetPanel::GenerateChosenTimesTables, &WorksheetPanel::PrintMultiplicationSheet};
inline constexpr SheetKind ChosenDivisionSheet{
    "exact-division", "えらんだ段のわり算", QT_TRANSLATE_NOOP("velmora", "divisions by the chosen tables"),
    "わり算", nullptr, ChosenDivisionCount, 22, 7, &WorksheetPanel::GenerateChosenDivision, &WorksheetPanel::PrintDivisionSheet};

// 100マス計算 of the ticked tables (every table, 0 to 9, unless chosen). Its grid values only give
// the band above it its height.
inline constexpr SheetKind HundredGridSheet{
    "hundred-grid", "100マス計算", QT_TRANSLATE_NOOP("velmora", "100マス計算: a 10 x 10 grid of products against the clock"),
    "100マス計算", nullptr, 100, 21, 6, &WorksheetPanel::GenerateHundredGrid, &WorksheetPanel::PrintHundredGrid};

struct Preset {
    const SheetKind* sheet;
    const SheetKind* ofChosenTables;  // the same sheet for chosen tables only, if there is one
};

inline constexpr Preset Presets[]{
    {&BlankTimesTablesSheet, &ChosenTimesTablesSheet},
    {&ExactDivisionSheet, &ChosenDivisionSheet},
    {&RemainderDivisionSheet, nullptr},
    {&HardDivisionSheet, nullptr},
    {&HundredGridSheet, &HundredGridSheet},
};
