// SPDX-License-Identifier: MIT
#pragma once

#include "problems/ProblemStores.h"
#include "problems/RandomSource.h"

// The fixed list of 100 hard divisions (one-digit divisor, always a remainder, nearly all needing
// a borrow in the written subtraction) in HardStore, read as Product ÷ Factor ＝ Multiplier …
// Remainder.

// Writes the list into HardStore slots 1 to 100 in its fixed order, works out every quotient and
// remainder, and sets ProblemCount to 100. ProblemStore is not touched.
void BuildHardSet(ProblemStores& stores);

// Reseeds, then shuffles HardStore slots 1 to ProblemCount like ShuffleProblems. Never goes past
// slot 100: a larger ProblemCount, left by another generator, shuffles the first 100.
void ShuffleHardSet(ProblemStores& stores, RandomSource& random);
