// SPDX-License-Identifier: MIT
#pragma once

#include "problems/ProblemStores.h"
#include "problems/RandomSource.h"
#include "problems/TableChoice.h"

#include <cstdint>

// The generators of ProblemStore and its shuffle. No generator or shuffle ever writes Mark: the
// mark belongs to the slot and keeps whatever the last drill left there.

// Sets ProblemCount to 0 and the four number fields of all 500 slots to 0.
void ClearProblemStore(ProblemStores& stores);

// Adds 1 to ProblemCount and writes the given fields into that slot; Remainder keeps what the
// slot holds when it is not given.
void AppendProblem(ProblemStores& stores, std::int32_t factor, std::int32_t multiplier,
                   std::int32_t product);
void AppendProblem(ProblemStores& stores, std::int32_t factor, std::int32_t multiplier,
                   std::int32_t product, std::int32_t remainder);

// The checked times tables 1 to 9 in that order, each t × 0 to t × 9, then the zero table
// 0 × 0 to 0 × 9 when its box is checked. ProblemCount: 10 per checked box, 0 to 100.
void BuildFullTables(ProblemStores& stores, const TableChoice& tables);

// The checked times tables 1 to 9, each t × 1 to t × 9; the zero-table box is not read.
// ProblemCount: 9 per checked box, 0 to 81.
void BuildTablesWithoutZero(ProblemStores& stores, const TableChoice& tables);

// The 324 divisions with divisor 2 to 9, quotient 1 to 9 and a remainder 1 to divisor − 1,
// ordered by divisor, then quotient, then remainder. Reseeds the generator but draws nothing.
void BuildRemainderSet(ProblemStores& stores, RandomSource& random);

// The drill's set: the 81 facts 1 × 1 to 9 × 9 in two shuffled blocks, slots 1 to 81 and 82 to
// 162, each holding every fact once. ProblemCount ends as 81, so a shuffle after it moves only
// the first block; a drill of 100 problems runs on into the second.
void BuildPracticeSet(ProblemStores& stores, RandomSource& random);

// Reseeds, then puts slots 1 to ProblemCount into a random order (see ShuffleSlots). The problem
// in the last slot always moves to another slot when there are two or more.
void ShuffleProblems(ProblemStores& stores, RandomSource& random);
