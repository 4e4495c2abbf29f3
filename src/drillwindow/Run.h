// SPDX-License-Identifier: MIT
#pragma once

#include "drill/Drill.h"
#include "problems/ProblemStores.h"
#include "problems/RandomSource.h"
#include "worksheets/SheetPresets.h"
#include "worksheets/WorksheetState.h"
#include "worksheets/qt/QtPrintCanvas.h"

#include <cstdint>
#include <optional>

// The state of one run of the program: the problem stores, the random source, the drill with
// its state, and the worksheets with the hidden panel and the printer it prints on. The window
// holds one and provides the drill's view; nothing in it outlives the window.
struct Run {
    // seed fixes the run's random numbers (tests); without it they come from the clock.
    Run(ProblemView& view, std::optional<std::uint32_t> seed)
        : random(seed ? RandomSource(*seed) : RandomSource()), drill(stores, drillState, random, view),
          worksheetPanel(stores, worksheetState, random, printCanvas)
    {
    }

    ProblemStores stores;
    DrillState drillState;
    RandomSource random;
    Drill drill;

    WorksheetState worksheetState;
    QtPrintCanvas printCanvas;
    SheetPresets worksheetPanel;
};
