// SPDX-License-Identifier: MIT
#pragma once

#include "problems/TableChoice.h"
#include "worksheets/PrintCanvas.h"
#include "worksheets/SheetKind.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// Everything that decides a printed sheet: which one, the tables of a sheet of chosen tables, the
// two print options and the seed. The same choice gives the same sheet, on paper, in a PDF or in
// a preview.
struct SheetChoice {
    const SheetKind* sheet = &BlankTimesTablesSheet;
    TableChoice tables;                  // all ticked unless chosen
    bool nameField = true;
    bool answers = false;
    std::optional<std::uint32_t> seed;  // nothing: from the clock
    std::int32_t sheets = 1;             // a class set: this many different sheets, 1 to MaxSheets
};

inline constexpr std::int32_t MaxSheets = 50;

// A sheet's number as a person writes it: a whole number from 0 to 4294967295 in decimal digits
// only (no sign, no spaces); nothing for anything else.
std::optional<std::uint32_t> seedOf(std::string_view text);

// True when the sheet is one of chosen tables.
inline bool ofChosenTables(const SheetChoice& choice) { return choice.sheet->holds == nullptr; }

// How the words of a title reach the language they are shown in: a text as written (UTF-8, marked
// for translation) in, its words out.
using SheetWords = std::function<std::string(const char* text)>;
inline std::string asWritten(const char* text) { return text; }

// The chosen tables 1 to 9 as a line, "2・5・7の段" ("1〜9の段" for all); empty when none is ticked.
// UTF-8.
std::string chosenTablesText(const TableChoice& tables, const SheetWords& word = asWritten);

// The sheet's short title, printed above its problems and naming its print job: "かけ算 2・5・7の段"
// for a sheet of chosen tables, the sheet's title alone otherwise. UTF-8.
std::string sheetTitle(const SheetChoice& choice, const SheetWords& word = asWritten);

// Makes one sheet, and its answer sheet when asked, as a print job each on the canvas: the steps
// of the sheet's row on stores and a random source of their own, seeded with the sheet's number,
// its title and number above the problems. choice.sheets is not read. False, with error set, when
// a step fails.
bool makeSheet(const SheetChoice& choice, PrintCanvas& canvas, std::string& error);

// Makes choice.sheets different sheets from the numbers seed, seed + 1, …: all of them as the
// pages of one print job, then, when asked, all their answer sheets, in the same order, as the
// pages of a second one. The same choice gives the same pages.
bool makeSheets(const SheetChoice& choice, PrintCanvas& canvas, std::string& error);
