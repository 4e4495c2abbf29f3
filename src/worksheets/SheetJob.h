// SPDX-License-Identifier: MIT
#pragma once

#include "problems/TableChoice.h"
#include "worksheets/PrintCanvas.h"
#include "worksheets/Sheets.h"

#include <cstdint>
#include <optional>
#include <string>

// Everything that decides a printed sheet: which one, the tables of a sheet of chosen tables, the
// two print options and the seed. The same choice gives the same sheet, on paper, in a PDF or in
// a preview.
struct SheetChoice {
    const SheetKind* sheet = &BlankTimesTablesSheet;
    TableChoice tables;                  // all ticked unless chosen
    bool nameField = true;
    bool answers = false;
    std::optional<std::uint32_t> seed;  // nothing: from the clock
};

// True when the sheet is one of chosen tables.
inline bool ofChosenTables(const SheetChoice& choice) { return choice.sheet->holds == nullptr; }

// The chosen tables 1 to 9 as a line, "２・５・７の段"; empty when none is ticked. UTF-8.
std::string chosenTablesText(const TableChoice& tables);

// The sheet's short title, as a print queue names the job: "かけ算 ２・５・７の段" for a sheet of
// chosen tables, the sheet's title alone otherwise. UTF-8.
std::string sheetTitle(const SheetChoice& choice);

// Makes the sheet, and its answer sheet when asked, on the canvas: the panel's own steps on a
// run of their own, its boxes set as chosen. False, with error set, when a step fails.
bool makeSheet(const SheetChoice& choice, PrintCanvas& canvas, std::string& error);
