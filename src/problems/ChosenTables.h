// SPDX-License-Identifier: MIT
#pragma once

#include "problems/ProblemStores.h"
#include "problems/RandomSource.h"
#include "problems/TableChoice.h"

#include <cstdint>
#include <utility>
#include <vector>

// Sheets of chosen times tables, for a class that is on some of them.
enum class ChosenSheet {
    TimesTables,  // t × 1 … t × 9 of each chosen table t, one factor to be left blank
    Division,     // (t × 0) ÷ t … (t × 9) ÷ t of each chosen table t
};

// How many problems each fills: as many as the matching full sheet holds.
inline constexpr std::int32_t ChosenTimesTablesCount = 81;
inline constexpr std::int32_t ChosenDivisionCount = 90;

// Fills slots 1 to the sheet's count with the facts of the ticked tables 1 to 9 (the zero table
// is left out: 0 × □ ＝ 0 has every digit for an answer, and nothing is divided by zero). The
// facts come in rounds, each holding every chosen fact once in a shuffled order, the last round
// cut short; no problem stands twice in a row. With every table ticked the sheet holds exactly
// the facts of the full sheet, once each. Reseeds the generator first. ProblemCount: the count,
// or 0 when no table from 1 to 9 is ticked.
void BuildChosenTablesSheet(ProblemStores& stores, RandomSource& random, const TableChoice& tables, ChosenSheet sheet);

// A fact as (factor, multiplier).
using FactPair = std::pair<std::int32_t, std::int32_t>;

// Fills slots 1 to count with the facts of the groups in rounds: each round holds every fact once,
// the groups in their order and each group shuffled, the last round cut short. No problem stands
// twice in a row where there are two facts or more (the first of a round trades places with the
// second when it would repeat the last placed). Reseeds the generator first. ProblemCount: count,
// or 0 when the groups hold no fact.
void BuildFactRounds(ProblemStores& stores, RandomSource& random, std::vector<std::vector<FactPair>> groups,
                     std::int32_t count);
