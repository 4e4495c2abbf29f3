// SPDX-License-Identifier: MIT
#include "records/FactMap.h"

#include "problems/Shuffle.h"

#include <algorithm>

// Judges facts by their latest answers and picks facts from that judgement. factMap sorts a
// record's answers by fact and asks stateOf for each one; the other functions read the finished
// map and never the answers. A fact is one index from 0 on, with i / 9 + 1 as the factor and i % 9
// + 1 as the multiplier, so 61 is 7 × 8. The map's order is therefore also the order of the lists
// that factsIn gives.
FactState stateOf(const std::vector<RecordedAnswer>& answersOfFact)
{
    if (answersOfFact.empty())
        return FactState::NeverSeen;
    const std::size_t from = answersOfFact.size() > LatestAnswers ? answersOfFact.size() - LatestAnswers : 0;
    const auto latest = std::vector<RecordedAnswer>(answersOfFact.begin() + static_cast<std::ptrdiff_t>(from), answersOfFact.end());
    const auto sure = [](const RecordedAnswer& a) { return a.firstTry && a.milliseconds <= SureWithinMilliseconds; };
    // One answer that is not sure makes the fact weak, even when it is the only one; an answer of
    // exactly 5000 ms is still sure.
    if (!std::all_of(latest.begin(), latest.end(), sure))
        return FactState::Weak;
    // All are sure here, but one or two of them are too few for learnt.
    return latest.size() == LatestAnswers ? FactState::Learnt : FactState::NotSure;
}

std::array<FactState, FactCount> factMap(const std::vector<RecordedAnswer>& answers)
{
    std::array<std::vector<RecordedAnswer>, FactCount> byFact;
    // The index is taken only after isFact, since other factors would point outside byFact.
    // Pushing in the record's order keeps each fact's answers oldest first, as stateOf needs.
    for (const RecordedAnswer& a : answers)
        if (isFact(a.factor, a.multiplier))
            byFact[static_cast<std::size_t>(factIndex(a.factor, a.multiplier))].push_back(a);
    std::array<FactState, FactCount> map{};
    for (std::size_t i = 0; i < byFact.size(); ++i)
        map[i] = stateOf(byFact[i]);
    return map;
}

DrillTables tablesPractised(const DrillTables& chosen, const std::array<FactState, FactCount>& map)
{
    if (!chosen.isAll())
        return chosen;
    // Nothing is added for a record without an answer, and the untouched DrillTables stands for
    // ぜんぶ.
    DrillTables met;
    for (std::int32_t i = 0; i < FactCount; ++i)
        if (map[static_cast<std::size_t>(i)] != FactState::NeverSeen)
            met = met.with(i / 9 + 1, true);
    return met;
}

std::vector<std::pair<std::int32_t, std::int32_t>> factsIn(const std::array<FactState, FactCount>& map, FactState state,
                                                           const DrillTables& tables)
{
    std::vector<std::pair<std::int32_t, std::int32_t>> facts;
    for (std::int32_t i = 0; i < FactCount; ++i)
        if (map[static_cast<std::size_t>(i)] == state && tables.has(i / 9 + 1))
            facts.emplace_back(i / 9 + 1, i % 9 + 1);
    return facts;
}

FactsBySureness factsBySureness(const std::array<FactState, FactCount>& map, const DrillTables& chosen)
{
    const DrillTables tables = tablesPractised(chosen, map);
    // The lists are given by position, so their order must stay that of the fields of
    // FactsBySureness: weak, unsure, others.
    FactsBySureness facts{factsIn(map, FactState::Weak, tables), factsIn(map, FactState::NotSure, tables),
                          factsIn(map, FactState::Learnt, tables)};
    // The facts not met yet go behind the learnt ones already in others, so that list is not in
    // the map's order as a whole.
    for (const FactPair& fact : factsIn(map, FactState::NeverSeen, tables))
        facts.others.push_back(fact);
    return facts;
}

std::vector<std::pair<std::int32_t, std::int32_t>> weakFirst(const std::array<FactState, FactCount>& map,
                                                             const DrillTables& tables, std::int32_t length,
                                                             RandomSource& random)
{
    // The facts of the 段 in the order they are practised: weak, unsure, then the rest, each group
    // shuffled.
    std::vector<std::int32_t> order;
    // Never seen and learnt share one group, so they are shuffled together and neither comes
    // before the other.
    for (const auto& states : {std::vector{FactState::Weak}, std::vector{FactState::NotSure},
                              std::vector{FactState::NeverSeen, FactState::Learnt}}) {
        std::vector<std::int32_t> group;
        for (std::int32_t i = 0; i < FactCount; ++i)
            if (tables.has(i / 9 + 1) &&
                std::find(states.begin(), states.end(), map[static_cast<std::size_t>(i)]) != states.end())
                group.push_back(i);
        ShuffleFairly(group, random);
        order.insert(order.end(), group.begin(), group.end());
    }
    std::vector<std::pair<std::int32_t, std::int32_t>> facts;
    for (std::size_t n = 0; n < static_cast<std::size_t>(std::max(length, 0)); ++n) {
        // The remainder starts the same order again without a new shuffle: with one 段 of nine
        // facts, problem 10 repeats problem 1. A length of 0 or less gives no facts.
        const std::int32_t i = order[n % order.size()];
        facts.emplace_back(i / 9 + 1, i % 9 + 1);
    }
    return facts;
}
