// SPDX-License-Identifier: MIT
#pragma once

#include "problems/ChosenTables.h"
#include "problems/ProblemStores.h"
#include "problems/RandomSource.h"

#include <cstdint>
#include <vector>

// A child's facts of the 段 she practises, by how sure she is of them, each fact in one group at
// most.
struct FactsBySureness {
    std::vector<FactPair> weak;     // にがて
    std::vector<FactPair> notSure;  // もうすこし
    std::vector<FactPair> others;   // the rest of her 段: learnt, or not met yet
};

// The most times one fact stands on a sheet of a child's にがて.
inline constexpr std::int32_t MostTimesOfAFact = 3;

// Fills slots 1 to at most `count` with a sheet of the child's にがて. Every weak fact stands three
// times, every unsure fact twice, every other fact once; where that leaves room, the unsure facts
// come a third time, then the others a second and a third time. Where the facts give more than
// `count` problems, the room goes in that order, so the others are left off first (at random),
// never a weak fact's three times for them. A child of one or two 段 thus gets a shorter sheet
// (27 or 54 problems) rather than her few facts over and over.
// The problems stand in rounds: every fact once, then each fact that stands twice or more, then
// each that stands three times; each round has the weak facts first, then the unsure, then the
// others, each group shuffled. No fact stands twice in a row where the facts allow it. Reseeds
// the generator first. ProblemCount: the problems placed, 0 when there is no fact.
void BuildWeakFactsSet(ProblemStores& stores, RandomSource& random, FactsBySureness facts, std::int32_t count);
