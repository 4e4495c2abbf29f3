// SPDX-License-Identifier: MIT
#include "problems/ChosenTables.h"

#include "StoreHelpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <tuple>
#include <vector>

namespace {

using Fact = std::tuple<std::int32_t, std::int32_t, std::int32_t>;  // factor, multiplier, product

std::vector<Fact> factsOf(const ProblemStores& s)
{
    std::vector<Fact> facts;
    for (std::int32_t i = 1; i <= s.ProblemCount; ++i)
        facts.emplace_back(s.ProblemStore(i).Factor, s.ProblemStore(i).Multiplier, s.ProblemStore(i).Product);
    return facts;
}

} // namespace

// Chosen tables fill the full sheet's grid in rounds of every chosen fact, never one problem twice
// in a row; all tables give exactly the full sheet's facts.
TEST(ChosenTables, RoundsOfTheChosenFactsFillTheSheet)
{
    struct Case {
        ChosenSheet sheet;
        TableChoice tables;
        std::int32_t count, firstMultiplier;
        std::set<std::int32_t> expectedTables;
    };
    const Case cases[]{
        {ChosenSheet::TimesTables, only({2, 5}), 81, 1, {2, 5}},
        {ChosenSheet::TimesTables, only({7}), 81, 1, {7}},
        {ChosenSheet::TimesTables, only({3, 10}), 81, 1, {3}},  // the zero table is left out
        {ChosenSheet::Division, only({2, 5}), 90, 0, {2, 5}},
        {ChosenSheet::Division, only({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), 90, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {ChosenSheet::TimesTables, TableChoice{}, 81, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
    };
    for (const Case& c : cases) {
        for (std::uint32_t seed : {1u, 2u, 3u, 4u, 5u}) {
            SCOPED_TRACE(::testing::Message() << "tables " << c.expectedTables.size() << ", seed " << seed);
            ProblemStores s;
            RandomSource random(seed);
            BuildChosenTablesSheet(s, random, c.tables, c.sheet);
            ASSERT_EQ(s.ProblemCount, c.count);
            const std::vector<Fact> facts = factsOf(s);
            std::map<Fact, int> times;
            for (std::size_t i = 0; i < facts.size(); ++i) {
                const auto [factor, multiplier, product] = facts[i];
                EXPECT_TRUE(c.expectedTables.count(factor)) << "slot " << i + 1 << ": table " << factor;
                EXPECT_EQ(product, factor * multiplier);
                EXPECT_GE(multiplier, c.firstMultiplier);
                EXPECT_LE(multiplier, 9);
                EXPECT_EQ(s.ProblemStore(static_cast<std::int32_t>(i) + 1).Remainder, 0);
                if (i > 0) {
                    EXPECT_NE(facts[i], facts[i - 1]) << "slot " << i + 1 << " repeats the one before";
                }
                ++times[facts[i]];
            }
            // Rounds: every chosen fact appears, none more than once more often than another.
            const std::size_t factsPerRound = c.expectedTables.size() * static_cast<std::size_t>(10 - c.firstMultiplier);
            EXPECT_EQ(times.size(), std::min<std::size_t>(factsPerRound, static_cast<std::size_t>(c.count)));
            const auto [least, most] = std::minmax_element(times.begin(), times.end(),
                                                           [](const auto& a, const auto& b) { return a.second < b.second; });
            EXPECT_LE(most->second - least->second, 1);
        }
    }
}

TEST(ChosenTables, NoTableFromOneToNineGivesNothing)
{
    ProblemStores s;
    RandomSource random(1);
    BuildChosenTablesSheet(s, random, only({10}), ChosenSheet::TimesTables);
    EXPECT_EQ(s.ProblemCount, 0);
}
