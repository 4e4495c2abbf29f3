// SPDX-License-Identifier: MIT
#pragma once

#include "problems/DrillTables.h"
#include "problems/ProblemStores.h"
#include "problems/RandomSource.h"

#include <cstdint>

// The sets of drills narrowed to some 段: the facts t × 1 … t × 9 of each chosen table t
// (Factor t, Multiplier m, Product t × m, Remainder 0). Like every generator they leave Mark alone.

// Slots 1 to count hold the chosen facts in rounds, each round every chosen fact once in a
// shuffled order, the last round cut short; no fact stands twice in a row, across rounds too.
// Reseeds the generator first. ProblemCount: count, 1 to 500 (a count outside that is held to it).
void BuildTableRounds(ProblemStores& stores, RandomSource& random, const DrillTables& tables, std::int32_t count);

// The chosen tables once through, each in rising order of table: t × 1 to t × 9 (上がり), or with
// falling true t × 9 to t × 1 (下がり). Draws no random number. ProblemCount: 9 per table.
void BuildTablesInOrder(ProblemStores& stores, const DrillTables& tables, bool falling);
