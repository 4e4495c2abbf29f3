// SPDX-License-Identifier: MIT
#pragma once

#include "drill/Drill.h"
#include "problems/ProblemStores.h"
#include "problems/RandomSource.h"

#include <cstdint>
#include <optional>

// The state of one run of the drill window: the problem stores, the random source and the drill
// with its state. The window holds one and provides the drill's view; nothing in it outlives the
// window.
struct Run {
    // seed fixes the run's random numbers (tests); without it they come from the clock.
    Run(ProblemView& view, std::optional<std::uint32_t> seed)
        : random(seed ? RandomSource(*seed) : RandomSource()), drill(stores, drillState, random, view)
    {
    }

    ProblemStores stores;
    DrillState drillState;
    RandomSource random;
    Drill drill;
};
