// SPDX-License-Identifier: MIT
#pragma once

#include "common/Translatable.h"
#include "problems/ChosenTables.h"
#include "worksheets/SheetSteps.h"

#include <cstdint>


// Which tables a sheet's problems are drawn from: the ticked ones, or a fixed set whatever is
// ticked (a preset ticks the boxes of that set when it makes the sheet, so they show it).
enum class SheetTables {
    Ticked,
    All,        // every box, the zero table too
    OneToNine,  // every box but the zero table: nothing is divided by zero
    None,       // the sheet's problems come from no table
    OfChild,    // from a child's record: the facts it shows as weak or unsure (see ChildFacts)
};

using SheetGenerator = bool (*)(ProblemStores&, RandomSource&, const SheetSource&, std::string& error);
using SheetPrintStep = bool (*)(WorksheetPrinter&, std::int32_t printCount, const SheetOptions&);

// The worksheets there are, each once: the four presets, the two sheets of chosen tables,
// 100マス計算, a child's にがてプリント and the three sheets of 九九 as taught. A row holds all that makes the sheet: the number of problems printed, the grid
// (rows of four columns, glyphs across a cell), the tables it draws from, the step that fills and
// shuffles the store, and the print step. makeSheet (SheetJob.h) and the presets (SheetPresets.h) run any
// row by calling its steps; a new sheet that reuses a layout is a new row.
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
    SheetTables tables;
    SheetGenerator generate;
    SheetPrintStep print;
};

inline constexpr SheetKind BlankTimesTablesSheet{
    "times-tables", QT_TRANSLATE_NOOP("velmora", "かけ算九九逆８１題"), QT_TRANSLATE_NOOP("velmora", "the 81 multiplications 1 x 1 to 9 x 9, one factor blank"),
    QT_TRANSLATE_NOOP("velmora", "かけ算"), QT_TRANSLATE_NOOP("velmora", "１〜９の段の81題"), 81, 21, 6, SheetTables::All, sheetsteps::blankTimesTables, sheetsteps::printMultiplications};
inline constexpr SheetKind ExactDivisionSheet{
    "exact-division", QT_TRANSLATE_NOOP("velmora", "余りのないわり算９０題"), QT_TRANSLATE_NOOP("velmora", "90 divisions without remainder"),
    QT_TRANSLATE_NOOP("velmora", "わり算"), QT_TRANSLATE_NOOP("velmora", "１〜９でわる、余りのない90題"), 90, 22, 7, SheetTables::OneToNine, sheetsteps::exactDivision, sheetsteps::printDivisions};
inline constexpr SheetKind RemainderDivisionSheet{
    "remainder-division", QT_TRANSLATE_NOOP("velmora", "余りのあるわり算１００題"), QT_TRANSLATE_NOOP("velmora", "100 divisions with a remainder"),
    QT_TRANSLATE_NOOP("velmora", "あまりのあるわり算"), QT_TRANSLATE_NOOP("velmora", "１〜９でわる、余りのある100題"), 100, 25, 8, SheetTables::None, sheetsteps::remainderDivision, sheetsteps::printDivisions};
inline constexpr SheetKind HardDivisionSheet{
    "hard-division", QT_TRANSLATE_NOOP("velmora", "難しいのだけ１００題"), QT_TRANSLATE_NOOP("velmora", "the 100 hard divisions"),
    QT_TRANSLATE_NOOP("velmora", "むずかしいわり算"), QT_TRANSLATE_NOOP("velmora", "くり下がりのある難しいわり算100題"), 100, 25, 8, SheetTables::None, sheetsteps::hardDivision, sheetsteps::printHardDivisions};
// The first two again, of the ticked tables 1 to 9 only, in as many problems and on the same grid.
inline constexpr SheetKind ChosenTimesTablesSheet{
    "times-tables", QT_TRANSLATE_NOOP("velmora", "えらんだ段のかけ算"), QT_TRANSLATE_NOOP("velmora", "the chosen tables, one factor blank"),
    QT_TRANSLATE_NOOP("velmora", "かけ算"), nullptr, ChosenTimesTablesCount, 21, 6, SheetTables::Ticked, sheetsteps::chosenTimesTables, sheetsteps::printMultiplications};
inline constexpr SheetKind ChosenDivisionSheet{
    "exact-division", QT_TRANSLATE_NOOP("velmora", "えらんだ段のわり算"), QT_TRANSLATE_NOOP("velmora", "divisions by the chosen tables"),
    QT_TRANSLATE_NOOP("velmora", "わり算"), nullptr, ChosenDivisionCount, 22, 7, SheetTables::Ticked, sheetsteps::chosenDivision, sheetsteps::printDivisions};

// 100マス計算 of the ticked tables (every table, 0 to 9, unless chosen). Its grid values only give
// the band above it its height.
inline constexpr SheetKind HundredGridSheet{
    "hundred-grid", QT_TRANSLATE_NOOP("velmora", "100マス計算"), QT_TRANSLATE_NOOP("velmora", "100マス計算: a 10 x 10 grid of products against the clock"),
    QT_TRANSLATE_NOOP("velmora", "100マス計算"), nullptr, 100, 21, 6, SheetTables::Ticked, sheetsteps::hundredGrid, sheetsteps::printHundredGrid};

// にがてプリント: one child's weak facts, then the unsure ones and the rest of the child's 段, from
// the child's record (see BuildWeakFactsSet), on the times-tables sheet's grid; titled with the child's name, which also goes in the name field.
inline constexpr SheetKind WeakFactsSheet{
    "weak", QT_TRANSLATE_NOOP("velmora", "にがてプリント"), QT_TRANSLATE_NOOP("velmora", "one child's weak facts three times each, then the unsure and the other facts of the child's tables, up to 81 problems, from the record (with --child NAME; with --class FOLDER, a sheet for each pupil of a class)"),
    QT_TRANSLATE_NOOP("velmora", "にがてプリント"), QT_TRANSLATE_NOOP("velmora", "きろくで、にがてな九九を3回ずつ、あやふやな九九とほかの九九をそのあとに（81題まで）"), 81, 21, 6, SheetTables::OfChild, sheetsteps::weakFacts, sheetsteps::printMultiplications};

// 九九 as taught: the 九九プリント of the chosen 段 in the order chosen (2 × 3 ＝ □), the 九九ひょう
// for the wall with every reading, and cards to cut out, the fact on the front and the product
// and its reading on the back. Each lays itself out from the page; the grid values only give the
// band above it its height.
inline constexpr SheetKind KukuSheet{
    "kuku", QT_TRANSLATE_NOOP("velmora", "九九プリント"), QT_TRANSLATE_NOOP("velmora", "the facts of the chosen tables as 2 x 3 = [ ], a column of nine for each table in order (--order rising or falling) or in shuffled rounds (--order shuffled)"),
    QT_TRANSLATE_NOOP("velmora", "九九プリント"), nullptr, 81, 27, 8, SheetTables::Ticked, sheetsteps::kukuFacts, sheetsteps::printKukuFacts};
inline constexpr SheetKind KukuChartSheet{
    "kuku-chart", QT_TRANSLATE_NOOP("velmora", "九九ひょう"), QT_TRANSLATE_NOOP("velmora", "the 9 x 9 chart for the wall, each fact with its product and its reading, on the whole paper; with --blank the products are left for a child to fill in"),
    QT_TRANSLATE_NOOP("velmora", "九九ひょう"), QT_TRANSLATE_NOOP("velmora", "１〜９の段の81のしきと、こたえと、よみかた"), 81, 21, 6, SheetTables::None, sheetsteps::kukuChartFacts, sheetsteps::printKukuChart};
inline constexpr SheetKind KukuCardsSheet{
    "kuku-cards", QT_TRANSLATE_NOOP("velmora", "九九カード"), QT_TRANSLATE_NOOP("velmora", "cards to cut out for the chosen tables: the fact on the front, the product and its reading on the back; print two-sided, flipped on the long edge"),
    QT_TRANSLATE_NOOP("velmora", "九九カード"), nullptr, 81, 21, 6, SheetTables::Ticked, sheetsteps::kukuCardFacts, sheetsteps::printKukuCards};

// The sheets of 九九 as taught, as the worksheet window lists them after the others.
inline constexpr const SheetKind* KukuSheets[]{&KukuSheet, &KukuChartSheet, &KukuCardsSheet};

// The grid a sheet prints on: its rows of four columns, one glyph line a row.
constexpr GridValues gridOf(const SheetKind& sheet) { return {sheet.rows, 4, 1, sheet.glyphsAcross}; }

// The tables a sheet's generator is given, when these are ticked.
inline TableChoice tablesOfSheet(const SheetKind& sheet, const TableChoice& ticked)
{
    TableChoice tables;
    switch (sheet.tables) {
    case SheetTables::Ticked: return ticked;
    case SheetTables::OneToNine: tables.setChecked(TableChoice::ZeroTableBox, false); return tables;
    case SheetTables::All:
    case SheetTables::None:
    case SheetTables::OfChild: return tables;
    }
    return tables;
}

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
    {&WeakFactsSheet, nullptr},
    {&KukuSheet, &KukuSheet},
    {&KukuChartSheet, nullptr},
    {&KukuCardsSheet, &KukuCardsSheet},
};
