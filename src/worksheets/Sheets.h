// SPDX-License-Identifier: MIT
#pragma once

#include "worksheets/WorksheetPanel.h"

// Marks a text for the program's translations, which the windows and the command line look it up
// in; this layer itself knows no toolkit.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

// The worksheets there are, each once: the panel's four presets and the two sheets of chosen
// tables, with the names the command line knows them by, the captions the windows show, and the
// panel's step that makes them.
struct SheetKind {
    const char* name;         // on the command line
    const char* caption;      // in the windows, UTF-8
    const char* description;  // in the command line's help
    bool (WorksheetPanel::*make)();
};

inline constexpr SheetKind ChosenTimesTablesSheet{"times-tables", "えらんだ段のかけ算",
                                                  QT_TRANSLATE_NOOP("velmora", "the chosen tables, one factor blank"),
                                                  &WorksheetPanel::PresetChosenTimesTables};
inline constexpr SheetKind ChosenDivisionSheet{"exact-division", "えらんだ段のわり算", QT_TRANSLATE_NOOP("velmora", "divisions by the chosen tables"),
                                               &WorksheetPanel::PresetChosenDivision};

struct Preset {
    SheetKind sheet;
    const SheetKind* ofChosenTables;  // the same sheet for chosen tables only, if there is one
};

inline constexpr Preset Presets[]{
    {{"times-tables", "かけ算九九逆８１題", QT_TRANSLATE_NOOP("velmora", "the 81 multiplications 1 x 1 to 9 x 9, one factor blank"),
      &WorksheetPanel::PresetBlankTimesTables},
     &ChosenTimesTablesSheet},
    {{"exact-division", "余りのないわり算９０題", QT_TRANSLATE_NOOP("velmora", "90 divisions without remainder"), &WorksheetPanel::PresetExactDivision},
     &ChosenDivisionSheet},
    {{"remainder-division", "余りのあるわり算１００題", QT_TRANSLATE_NOOP("velmora", "100 divisions with a remainder"),
      &WorksheetPanel::PresetRemainderDivision},
     nullptr},
    {{"hard-division", "難しいのだけ１００題", QT_TRANSLATE_NOOP("velmora", "the 100 hard divisions"), &WorksheetPanel::PresetHardDivision}, nullptr},
};
