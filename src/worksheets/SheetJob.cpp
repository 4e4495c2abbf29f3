// SPDX-License-Identifier: MIT
#include "worksheets/SheetJob.h"

#include "worksheets/PageGeometry.h"
#include "worksheets/PagesOfOneJob.h"

#include <random>

std::string chosenTablesText(const TableChoice& tables)
{
    std::string text;
    std::int32_t count = 0;
    for (std::int32_t table = 1; table <= 9; ++table) {
        if (tables.isChecked(table)) {
            text += (text.empty() ? "" : "・") + std::to_string(table);
            ++count;
        }
    }
    if (count == 9)
        return "1〜9の段";
    return text.empty() ? text : text + "の段";
}

std::string sheetTitle(const SheetChoice& choice)
{
    // Every table from 1 to 9 is the full sheet: its title says enough.
    const std::string tables = ofChosenTables(choice) ? chosenTablesText(choice.tables) : std::string();
    return tables.empty() || tables == "1〜9の段" ? choice.sheet->title : std::string(choice.sheet->title) + " " + tables;
}

bool makeSheet(const SheetChoice& choice, PrintCanvas& canvas, std::string& error)
{
    const SheetKind& sheet = *choice.sheet;
    const std::uint32_t seed = choice.seed ? *choice.seed : std::random_device{}();
    ProblemStores stores;
    WorksheetLayout layout;
    RandomSource random(seed);
    if (!sheet.generate(stores, random, tablesOfSheet(sheet, choice.tables), error)
        || !layOutPage(layout, gridOf(sheet), canvas, error))
        return false;
    WorksheetPrinter printer(stores, layout, random, canvas);
    printer.setBand({sheetTitle(choice), seed});
    if (sheet.print(printer, sheet.count, {choice.nameField, choice.answers}))
        return true;
    error = printer.errorMessage();
    return false;
}

bool makeSheets(const SheetChoice& choice, PrintCanvas& canvas, std::string& error)
{
    const std::uint32_t first = choice.seed ? *choice.seed : std::random_device{}();
    const std::int32_t jobsPerSheet = choice.answers ? 2 : 1;
    for (std::int32_t kept = 0; kept < jobsPerSheet; ++kept) {
        PagesOfOneJob pages(canvas, jobsPerSheet, kept);
        for (std::int32_t i = 0; i < choice.sheets; ++i) {
            SheetChoice one = choice;
            one.seed = first + static_cast<std::uint32_t>(i);
            if (!makeSheet(one, pages, error))
                return false;
        }
        if (!pages.finish()) {
            error = canvas.errorMessage();
            return false;
        }
    }
    return true;
}
