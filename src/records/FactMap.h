// SPDX-License-Identifier: MIT
#pragma once

#include "common/OneRowPerValue.h"
#include "common/Translatable.h"
#include "problems/DrillTables.h"
#include "problems/RandomSource.h"
#include "problems/WeakFactsSet.h"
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

inline constexpr std::size_t FactStateCount = 4;

// How the 九九 map shows a state: its word, marked for translation, and its colour (0xRRGGBB):
// light colours under black text, told apart by their words as well. Red is the colour of a right
// answer, as the red circle of Japanese marking and the result list's red ball say: a learnt fact
// is red, a weak one blue; yellow, as the list's "answered again" ball, for a fact not sure yet.
struct FactStateRow {
    FactState state;
    const char* word;
    std::uint32_t colour;
};
inline constexpr std::array<FactStateRow, FactStateCount> FactStates{{
    {FactState::NeverSeen, QT_TRANSLATE_NOOP("velmora", "まだ"), 0xd0d0d0},
    {FactState::NotSure, QT_TRANSLATE_NOOP("velmora", "もうすこし"), 0xffe066},
    {FactState::Weak, QT_TRANSLATE_NOOP("velmora", "にがて"), 0x8fbcff},
    {FactState::Learnt, QT_TRANSLATE_NOOP("velmora", "できた"), 0xff9e9e},
}};
static_assert(oneRowPerValue(FactStates, &FactStateRow::state), "one row per state of a fact, in its order");

constexpr const FactStateRow& factStateRow(FactState state) { return FactStates[static_cast<std::size_t>(state)]; }
// The state as the 九九 map names it, marked for translation: 「まだ」, 「もうすこし」, 「にがて」, 「できた」.
constexpr const char* factStateWord(FactState state) { return factStateRow(state).word; }

// The time within which an answer counts as sure.
inline constexpr std::int32_t SureWithinMilliseconds = 5000;
// How many of a fact's latest answers decide its state.
inline constexpr std::size_t LatestAnswers = 3;

// The state of one fact from its answers, oldest first.
FactState stateOf(const std::vector<RecordedAnswer>& answersOfFact);

// Every fact's state from a record's answers in any order of facts, each fact's answers oldest
// first; answers that are no fact 1 × 1 to 9 × 9 are passed over.
std::array<FactState, FactCount> factMap(const std::vector<RecordedAnswer>& answers);

// The 段 a child practises: the 段 chosen; under ぜんぶ, the 段 of her record (each 段 with an
// answered fact), and ぜんぶ again for a record without an answer.
DrillTables tablesPractised(const DrillTables& chosen, const std::array<FactState, FactCount>& map);

// The facts in the given state, 1 × 1 to 9 × 9 in order, as (factor, multiplier); only those of
// the given 段 when they are named.
std::vector<std::pair<std::int32_t, std::int32_t>> factsIn(const std::array<FactState, FactCount>& map, FactState state,
                                                           const DrillTables& tables = DrillTables());

// The facts of the 段 a child practises (see tablesPractised) by how sure she is of them; the
// others are her learnt facts and those not met yet of those 段.
FactsBySureness factsBySureness(const std::array<FactState, FactCount>& map, const DrillTables& chosen);

// The facts of a にがて practice of `length` problems from the given 段: the weak facts first, then
// the unsure ones, then the rest of those 段 (never seen or learnt), each group shuffled; a group
// runs out before the next begins, and when all the 段's facts are used the order starts again.
// No fact stands twice in a row. Facts as (factor, multiplier), never one outside the 段.
std::vector<std::pair<std::int32_t, std::int32_t>> weakFirst(const std::array<FactState, FactCount>& map,
                                                             const DrillTables& tables, std::int32_t length,
                                                             RandomSource& random);
