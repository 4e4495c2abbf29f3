// SPDX-License-Identifier: MIT
#include "problems/DrillSets.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

namespace {

using TableFact = std::pair<std::int32_t, std::int32_t>;  // factor, multiplier

std::vector<TableFact> tableFactsOf(const ProblemStores& s)
{
    std::vector<TableFact> facts;
    for (std::int32_t i = 1; i <= s.ProblemCount; ++i) {
        const Problem& p = s.ProblemStore(i);
        EXPECT_EQ(p.Product, p.Factor * p.Multiplier) << "slot " << i;
        EXPECT_EQ(p.Remainder, 0) << "slot " << i;
        facts.emplace_back(p.Factor, p.Multiplier);
    }
    return facts;
}

} // namespace

// The chosen 段 as a value: ぜんぶ is no table chosen, and taking the last one away gives it back.
TEST(DrillTables, AllIsNoTableChosen)
{
    const DrillTables all;
    EXPECT_TRUE(all.isAll());
    EXPECT_EQ(all.tables(), (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    const DrillTables twoFive = DrillTables::of({5, 2});
    EXPECT_FALSE(twoFive.isAll());
    EXPECT_EQ(twoFive.tables(), (std::vector<std::int32_t>{2, 5}));
    EXPECT_TRUE(twoFive.with(2, false).with(5, false).isAll());
    EXPECT_EQ(DrillTables::fromBits(twoFive.bits()), twoFive);
    for (std::int32_t outside : {0, 10, -1}) {
        EXPECT_FALSE(all.has(outside)) << outside;
        EXPECT_EQ(twoFive.with(outside, true), twoFive) << outside;
    }
    EXPECT_TRUE(DrillTables::fromBits(0xFFFFFFFFu).tables().size() == 9) << "bits outside 1 to 9 are dropped";
    EXPECT_TRUE(DrillTables::fromBits(1u).isAll()) << "bit 0 is no table";
}

// Rounds of every chosen fact, the last cut short, never one fact twice in a row, across rounds
// too; many seeds, since a repeat at a round's edge is a matter of chance.
TEST(DrillSets, RoundsHoldEveryChosenFactOnceAndNeverRepeat)
{
    struct Row {
        DrillTables tables;
        std::int32_t count;
    };
    const Row rows[]{
        {DrillTables::of({7}), 100}, {DrillTables::of({2, 5}), 50}, {DrillTables::of({1, 9}), 10},
        {DrillTables::of({3}), 1},   {DrillTables(), 100},           {DrillTables::of({4}), 9},
    };
    for (const Row& row : rows) {
        const std::size_t round = 9 * row.tables.tables().size();
        for (std::uint32_t seed = 1; seed <= 200; ++seed) {
            SCOPED_TRACE(::testing::Message() << "count " << row.count << ", seed " << seed);
            ProblemStores stores;
            RandomSource random(seed);
            BuildTableRounds(stores, random, row.tables, row.count);
            const std::vector<TableFact> facts = tableFactsOf(stores);
            ASSERT_EQ(static_cast<std::int32_t>(facts.size()), row.count);
            for (std::size_t i = 0; i < facts.size(); ++i) {
                ASSERT_TRUE(row.tables.has(facts[i].first));
                ASSERT_TRUE(facts[i].second >= 1 && facts[i].second <= 9);
                if (i > 0) {
                    ASSERT_NE(facts[i], facts[i - 1]) << "slot " << i + 1;
                }
            }
            for (std::size_t start = 0; start < facts.size(); start += round) {
                const std::size_t end = std::min(facts.size(), start + round);
                const std::set<TableFact> distinct(facts.begin() + static_cast<std::ptrdiff_t>(start), facts.begin() + static_cast<std::ptrdiff_t>(end));
                ASSERT_EQ(distinct.size(), end - start) << "round from slot " << start + 1;
            }
        }
    }
}

// In order: each chosen 段 in rising order, × 1 to × 9 or × 9 to × 1; the marks stay.
TEST(DrillSets, InOrderEachTableOnceThrough)
{
    ProblemStores stores;
    stores.ProblemStore(3).Mark = ProblemMark::Missed;
    BuildTablesInOrder(stores, DrillTables::of({8, 3}), false);
    EXPECT_EQ(tableFactsOf(stores), (std::vector<TableFact>{{3, 1}, {3, 2}, {3, 3}, {3, 4}, {3, 5}, {3, 6}, {3, 7}, {3, 8}, {3, 9},
                                                  {8, 1}, {8, 2}, {8, 3}, {8, 4}, {8, 5}, {8, 6}, {8, 7}, {8, 8}, {8, 9}}));
    EXPECT_EQ(stores.ProblemStore(3).Mark, ProblemMark::Missed);
    BuildTablesInOrder(stores, DrillTables::of({6}), true);
    EXPECT_EQ(tableFactsOf(stores), (std::vector<TableFact>{{6, 9}, {6, 8}, {6, 7}, {6, 6}, {6, 5}, {6, 4}, {6, 3}, {6, 2}, {6, 1}}));
    EXPECT_EQ(stores.ProblemStore(10).Factor, 0) << "the rest of the store is cleared";
    BuildTablesInOrder(stores, DrillTables(), false);
    EXPECT_EQ(stores.ProblemCount, 81);
}
