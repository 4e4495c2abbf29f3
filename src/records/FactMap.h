// SPDX-License-Identifier: MIT
#pragma once

#include "common/Translatable.h"
#include "problems/RandomSource.h"
#include "records/Answers.h"

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

// How sure a child is of a fact, from its last answers.
enum class FactState {
    NeverSeen,  // no answer yet
    NotSure,    // neither of the two below
    Weak,       // にがて: wrong at the first try in one of the last three, or slower than the bound
    Learnt,     // できた: right at the first try the last three times, each within the bound
};

// The state as the 九九 map names it, marked for translation: 「まだ」, 「もうすこし」, 「にがて」, 「できた」.
const char* factStateWord(FactState state);

// The time within which an answer counts as sure.
inline constexpr std::int32_t SureWithinMilliseconds = 5000;
// How many of a fact's latest answers decide its state.
inline constexpr std::size_t LatestAnswers = 3;

// The state of one fact from its answers, oldest first.
FactState stateOf(const std::vector<RecordedAnswer>& answersOfFact);

// Every fact's state from a record's answers in any order of facts, each fact's answers oldest
// first; answers that are no fact 1 × 1 to 9 × 9 are passed over.
std::array<FactState, FactCount> factMap(const std::vector<RecordedAnswer>& answers);

// The facts in the given state, 1 × 1 to 9 × 9 in order, as (factor, multiplier).
std::vector<std::pair<std::int32_t, std::int32_t>> factsIn(const std::array<FactState, FactCount>& map, FactState state);

// The facts of a にがて practice of `length` problems: the weak facts first, then the unsure ones,
// then the rest (never seen or learnt), each group shuffled; a group runs out before the next
// begins, and when all 81 are used the order starts again. No fact stands twice in a row.
// Facts as (factor, multiplier).
std::vector<std::pair<std::int32_t, std::int32_t>> weakFirst(const std::array<FactState, FactCount>& map,
                                                             std::int32_t length, RandomSource& random);
