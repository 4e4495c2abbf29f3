// SPDX-License-Identifier: MIT
#pragma once

#include "common/Translatable.h"
#include "drill/DrillChoice.h"
#include "problems/TableChoice.h"
#include "worksheets/PrintCanvas.h"
#include "worksheets/Paper.h"
#include "worksheets/SheetKind.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Everything that decides a printed sheet: which one, the tables of a sheet of chosen tables, the
// print options, the paper and the seed. The same choice gives the same sheet, on paper, in a PDF or in
// a preview.
struct SheetChoice {
    const SheetKind* sheet = &BlankTimesTablesSheet;
    TableChoice tables;                  // all ticked unless chosen
    bool nameField = true;
    bool answers = false;
    std::optional<std::uint32_t> seed;  // nothing: from the clock
    DrillOrder order = DrillOrder::Rising;  // the 九九プリント's order; the other sheets take none
    bool blank = false;                  // the 九九ひょう without its products
    Paper paper = Paper::A4;
    std::int32_t sheets = 1;             // a class set: this many different sheets, 1 to MaxSheets
    // A class list: a sheet for each name, in order, the name printed in its name field and on
    // its answer sheet; when there are names, there are as many sheets whatever `sheets` says.
    std::vector<std::string> names;
    // The children of a sheet of a child's にがて (see WeakFactsSheet), as the record shows them:
    // one child stands on every sheet of the set; several make a class's set, the child at place i
    // on sheet i, whatever `sheets` says.
    std::vector<ChildFacts> children;
};

inline constexpr std::int32_t MaxSheets = 50;

// A sheet's number as a person writes it: a whole number from 0 to 4294967295 in decimal digits
// only (no sign, no spaces); nothing for anything else.
std::optional<std::uint32_t> seedOf(std::string_view text);

// How many different sheets the choice makes: one for each name of a class list, one for each
// child of a class's set of にがてプリント, else `sheets`.
inline std::int32_t sheetCount(const SheetChoice& choice)
{
    if (!choice.names.empty())
        return static_cast<std::int32_t>(choice.names.size());
    return choice.children.size() > 1 ? static_cast<std::int32_t>(choice.children.size()) : choice.sheets;
}

// The child whose facts sheet `place` (from 0) of the set holds: the one child of every sheet, or
// the child at that place of a class's set; null where the choice has none.
inline const ChildFacts* childOfSheet(const SheetChoice& choice, std::int32_t place)
{
    if (choice.children.empty())
        return nullptr;
    return &choice.children[choice.children.size() == 1 ? 0 : static_cast<std::size_t>(place)];
}

// True when the sheet is one of chosen tables.
inline bool ofChosenTables(const SheetChoice& choice) { return choice.sheet->holds == nullptr; }

// True when the sheet is the 九九プリント, whose facts come in the order chosen.
inline bool takesOrder(const SheetChoice& choice) { return choice.sheet == &KukuSheet; }
// True when the sheet is the 九九ひょう, which can leave its products blank.
inline bool takesBlank(const SheetChoice& choice) { return choice.sheet == &KukuChartSheet; }

// True when the sheet is printed on both sides of the paper, flipped on the long edge: the cards.
inline bool printsTwoSided(const SheetChoice& choice) { return choice.sheet == &KukuCardsSheet; }

// True when the sheet is one of a child's facts from the record.
inline bool ofChild(const SheetChoice& choice) { return choice.sheet->tables == SheetTables::OfChild; }


// The chosen tables 1 to 9 as a line, "2・5・7の段" ("1〜9の段" for all); empty when none is ticked.
// UTF-8.
std::string chosenTablesText(const TableChoice& tables, const TranslatedWords& word = asWritten);

// The sheet's short title, printed above its problems and naming its print job: "かけ算 2・5・7の段"
// for a sheet of chosen tables, the order after them on a 九九プリント ("九九プリント 2・5の段 ばらばら"), "にがてプリント　たろう" for one child's sheets, the sheet's title
// alone otherwise (and for a class's set of にがてプリント, whose sheets each carry their own child's
// name). UTF-8.
std::string sheetTitle(const SheetChoice& choice, const TranslatedWords& word = asWritten);

// The answer sheet's title, naming its print job: the sheet's title and "こたえ". UTF-8.
std::string answerSheetTitle(const SheetChoice& choice, const TranslatedWords& word = asWritten);

// Makes the first sheet of the choice, and its answer sheet when asked, as a print job each on
// the canvas: the steps of the sheet's row on stores and a random source of their own, seeded
// with the sheet's number, its title and number above the problems and, in a set of more than
// one sheet, its place in the set ("1／30") and the first name of a class list; a child's sheet
// carries the child's name where a class list's sheet carries one, and in its title. False, with
// error set, when a step fails.
bool makeSheet(const SheetChoice& choice, PrintCanvas& canvas, std::string& error);

// Makes sheetCount(choice) different sheets from the numbers seed, seed + 1, …: all of them as the
// pages of one print job, then, when asked, all their answer sheets, in the same order, as the
// pages of a second one. The same choice gives the same pages.
bool makeSheets(const SheetChoice& choice, PrintCanvas& canvas, std::string& error);
