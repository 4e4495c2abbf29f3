// SPDX-License-Identifier: MIT
#include "problems/ChosenTables.h"

#include "problems/ProblemSets.h"
#include "problems/Shuffle.h"

#include <algorithm>
#include <vector>

void BuildChosenTablesSheet(ProblemStores& stores, RandomSource& random, const TableChoice& tables, ChosenSheet sheet)
{
    random.Randomize();
    ClearProblemStore(stores);
    const bool division = sheet == ChosenSheet::Division;
    std::vector<Problem> facts;
    for (std::int32_t t = 1; t <= 9; ++t)
        if (tables.isChecked(t))
            for (std::int32_t m = division ? 0 : 1; m <= 9; ++m)
                facts.push_back({t, m, t * m, 0, 0});
    if (facts.empty())
        return;

    const std::int32_t count = division ? ChosenDivisionCount : ChosenTimesTablesCount;
    const Problem* last = nullptr;
    while (stores.ProblemCount < count) {
        // A round: every chosen fact once, shuffled; its first must not repeat the last placed.
        ShuffleFairly(facts, random);
        if (last && facts.size() > 1 && facts[0].Factor == last->Factor && facts[0].Multiplier == last->Multiplier)
            std::swap(facts[0], facts[1]);
        for (const Problem& fact : facts) {
            if (stores.ProblemCount == count)
                break;
            AppendProblem(stores, fact.Factor, fact.Multiplier, fact.Product, 0);
        }
        last = &stores.ProblemStore(stores.ProblemCount);
    }
}
