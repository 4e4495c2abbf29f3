// SPDX-License-Identifier: MIT
#include "problems/ChosenTables.h"

#include "problems/ProblemSets.h"
#include "problems/Shuffle.h"

#include <algorithm>
#include <optional>
#include <vector>

void BuildChosenTablesSheet(ProblemStores& stores, RandomSource& random, const TableChoice& tables, ChosenSheet sheet)
{
    const bool division = sheet == ChosenSheet::Division;
    std::vector<FactPair> facts;
    // With tables 2 and 5 ticked this gives 18 facts for times tables, and 20 for division, which
    // also takes the multiplier 0.
    for (std::int32_t t = 1; t <= 9; ++t)
        if (tables.isChecked(t))
            for (std::int32_t m = division ? 0 : 1; m <= 9; ++m)
                facts.emplace_back(t, m);
    BuildFactRounds(stores, random, {facts}, division ? ChosenDivisionCount : ChosenTimesTablesCount);
}

void BuildFactRounds(ProblemStores& stores, RandomSource& random, std::vector<std::vector<FactPair>> groups,
                     std::int32_t count)
{
    random.Randomize();
    ClearProblemStore(stores);
    // Without any fact the loop below would place nothing and never reach count.
    if (std::all_of(groups.begin(), groups.end(), [](const auto& group) { return group.empty(); }))
        return;

    std::optional<FactPair> last;
    while (stores.ProblemCount < count) {
        // Each group is shuffled in the order the last round left it in.
        std::vector<FactPair> round;
        for (std::vector<FactPair>& group : groups) {
            ShuffleFairly(group, random);
            round.insert(round.end(), group.begin(), group.end());
        }
        // Only the seam between two rounds can repeat a fact when the facts given are all
        // different. A lone fact has nothing to trade with and does repeat.
        if (last && round.size() > 1 && round[0] == *last) {
            std::swap(round[0], round[1]);
            // The groups keep the traded places for the next round's shuffle.
            auto from = round.begin();
            // Cuts the round back into pieces of each group's size, in the order they were joined
            // above.
            for (std::vector<FactPair>& group : groups) {
                std::copy(from, from + static_cast<std::ptrdiff_t>(group.size()), group.begin());
                from += static_cast<std::ptrdiff_t>(group.size());
            }
        }
        for (const auto& [factor, multiplier] : round) {
            // With 18 facts and a count of 81, four full rounds place 72 and the fifth stops after
            // 9.
            if (stores.ProblemCount == count)
                break;
            AppendProblem(stores, factor, multiplier, factor * multiplier, 0);
        }
        // After a round cut short this is not the fact placed last, but then the loop ends and
        // last is not read again.
        last = round.back();
    }
}
