// SPDX-License-Identifier: MIT
#include "worksheets/SheetJob.h"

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
