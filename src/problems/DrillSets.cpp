// SPDX-License-Identifier: MIT
#include "problems/DrillSets.h"

#include "problems/ProblemSets.h"

#include <algorithm>
#include <vector>

void BuildTableRounds(ProblemStores& stores, RandomSource& random, const DrillTables& tables, std::int32_t count)
{
    random.Randomize();
    ClearProblemStore(stores);
    count = std::clamp(count, std::int32_t{1}, ProblemStores::ProblemSlots);
    std::vector<Problem> facts;
    for (std::int32_t t : tables.tables())
        for (std::int32_t m = 1; m <= 9; ++m)
            facts.push_back({t, m, t * m, 0, ProblemMark::Unseen});

    while (stores.ProblemCount < count) {
        // A round: every chosen fact once, shuffled (Fisher–Yates); its first must not repeat the
        // fact placed last. Every table has nine facts, so a round has a second to swap in.
        for (std::size_t i = facts.size() - 1; i > 0; --i)
            std::swap(facts[i], facts[static_cast<std::size_t>(random.Random(static_cast<std::int32_t>(i + 1)))]);
        if (stores.ProblemCount > 0) {
            const Problem& last = stores.ProblemStore(stores.ProblemCount);
            if (facts[0].Factor == last.Factor && facts[0].Multiplier == last.Multiplier)
                std::swap(facts[0], facts[1]);
        }
        for (const Problem& fact : facts) {
            if (stores.ProblemCount == count)
                break;
            AppendProblem(stores, fact.Factor, fact.Multiplier, fact.Product, 0);
        }
    }
}

void BuildTablesInOrder(ProblemStores& stores, const DrillTables& tables, bool falling)
{
    ClearProblemStore(stores);
    for (std::int32_t t : tables.tables())
        for (std::int32_t i = 1; i <= 9; ++i) {
            const std::int32_t m = falling ? 10 - i : i;
            AppendProblem(stores, t, m, t * m, 0);
        }
}
