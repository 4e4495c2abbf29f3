// SPDX-License-Identifier: MIT
#include "problems/WeakFactsSet.h"

#include "problems/ProblemSets.h"
#include "problems/Shuffle.h"

#include <map>
#include <optional>

namespace {

using Group = std::vector<FactPair> FactsBySureness::*;

// The order in which the sheet's room is given out: a pass adds the given time of every fact of
// its group that stands one time less, as far as room is left.
struct Pass {
    Group group;
    std::int32_t time;
};
constexpr Pass Passes[]{
    {&FactsBySureness::weak, 1},    {&FactsBySureness::weak, 2},    {&FactsBySureness::weak, 3},
    {&FactsBySureness::notSure, 1}, {&FactsBySureness::notSure, 2}, {&FactsBySureness::others, 1},
    {&FactsBySureness::notSure, 3}, {&FactsBySureness::others, 2},  {&FactsBySureness::others, 3},
};
constexpr Group Groups[]{&FactsBySureness::weak, &FactsBySureness::notSure, &FactsBySureness::others};

// Trades a fact that repeats the one before it with one further on (or further back) that
// repeats neither neighbour where it goes.
void keepApart(std::vector<FactPair>& line)
{
    const auto fitsAt = [&line](std::size_t at, const FactPair& fact, std::size_t leaving) {
        return (at == 0 || at - 1 == leaving || line[at - 1] != fact) &&
               (at + 1 >= line.size() || at + 1 == leaving || line[at + 1] != fact);
    };
    for (std::size_t i = 1; i < line.size(); ++i) {
        if (line[i] != line[i - 1])
            continue;
        for (std::size_t j = 0; j < line.size(); ++j) {
            if (j + 1 >= i && j <= i + 1)
                continue;
            if (line[j] != line[i] && fitsAt(j, line[i], i) && fitsAt(i, line[j], j)) {
                std::swap(line[i], line[j]);
                break;
            }
        }
    }
}

} // namespace

void BuildWeakFactsSet(ProblemStores& stores, RandomSource& random, FactsBySureness facts, std::int32_t count)
{
    random.Randomize();
    ClearProblemStore(stores);
    // Shuffled first, so that a pass cut short leaves out facts at random.
    for (Group group : Groups)
        ShuffleFairly(facts.*group, random);
    std::map<FactPair, std::int32_t> times;
    std::int32_t room = count;
    for (const Pass& pass : Passes)
        for (const FactPair& fact : facts.*pass.group)
            if (room > 0 && times[fact] == pass.time - 1) {
                ++times[fact];
                --room;
            }

    std::vector<FactPair> line;
    std::optional<FactPair> last;
    for (std::int32_t round = 1; round <= MostTimesOfAFact; ++round) {
        std::vector<FactPair> inRound;
        for (Group group : Groups) {
            std::vector<FactPair> part;
            for (const FactPair& fact : facts.*group)
                if (times[fact] >= round)
                    part.push_back(fact);
            ShuffleFairly(part, random);
            inRound.insert(inRound.end(), part.begin(), part.end());
        }
        if (last && inRound.size() > 1 && inRound[0] == *last)
            std::swap(inRound[0], inRound[1]);
        if (!inRound.empty())
            last = inRound.back();
        line.insert(line.end(), inRound.begin(), inRound.end());
    }
    keepApart(line);
    for (const auto& [factor, multiplier] : line)
        AppendProblem(stores, factor, multiplier, factor * multiplier, 0);
}
