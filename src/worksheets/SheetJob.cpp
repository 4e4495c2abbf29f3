// SPDX-License-Identifier: MIT
#include "worksheets/SheetJob.h"

std::string chosenTablesText(const TableChoice& tables)
{
    static constexpr const char* FullWidthDigits[]{"１", "２", "３", "４", "５", "６", "７", "８", "９"};
    std::string text;
    for (std::int32_t table = 1; table <= 9; ++table) {
        if (tables.isChecked(table))
            text += (text.empty() ? "" : "・") + std::string(FullWidthDigits[table - 1]);
    }
    return text.empty() ? text : text + "の段";
}

std::string sheetTitle(const SheetChoice& choice)
{
    const std::string tables = ofChosenTables(choice) ? chosenTablesText(choice.tables) : std::string();
    return tables.empty() ? choice.sheet->title : std::string(choice.sheet->title) + " " + tables;
}

bool makeSheet(const SheetChoice& choice, PrintCanvas& canvas, std::string& error)
{
    ProblemStores stores;
    WorksheetState state;
    RandomSource random = choice.seed ? RandomSource(*choice.seed) : RandomSource();
    WorksheetPanel panel(stores, state, random, canvas);
    panel.FormCreate();
    panel.setTicked(CheckBox12, choice.nameField);
    panel.setTicked(CheckBox13, choice.answers);
    for (std::int32_t box = 1; box <= TableChoice::BoxCount; ++box)
        panel.setTicked(tableBox(box), choice.tables.isChecked(box));
    if (panel.makeSheet(*choice.sheet))
        return true;
    error = panel.errorMessage();
    return false;
}
