// SPDX-License-Identifier: MIT
#include "problems/HundredGrid.h"

#include "StoreHelpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

// The top is always 0 to 9 once each, in an order that changes with the seed; the left holds only
// the ticked tables, each as often as the rounds allow, never twice in a row; every cell's product
// is its row's number times its column's.
TEST(HundredGrid, HeadersAreShuffledRoundsOfTheTickedTables)
{
    struct Case {
        const char* what;
        TableChoice tables;
        std::set<std::int32_t> rows;  // the tables down the left
    };
    const Case cases[]{
        {"every table", TableChoice{}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"2, 5 and 7", only({2, 5, 7}), {2, 5, 7}},
        {"1 to 9 without 0", only({1, 2, 3, 4, 5, 6, 7, 8, 9}), {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"3 alone", only({3}), {3}},
    };
    for (const Case& c : cases) {
        std::set<std::vector<std::int32_t>> tops;
        for (std::uint32_t seed = 0; seed < 200; ++seed) {
            SCOPED_TRACE(std::string(c.what) + ", seed " + std::to_string(seed));
            ProblemStores stores;
            RandomSource random(seed);
            BuildHundredGrid(stores, random, c.tables);
            ASSERT_EQ(stores.ProblemCount, HundredGridSize);
            std::multiset<std::int32_t> rows, columns;
            std::vector<std::int32_t> top;
            for (std::int32_t k = 1; k <= HundredGridSize; ++k) {
                const Problem& p = stores.ProblemStore(k);
                rows.insert(p.Factor);
                columns.insert(p.Multiplier);
                top.push_back(p.Multiplier);
                EXPECT_EQ(p.Product, p.Factor * p.Multiplier);
                if (k > 1 && c.rows.size() > 1) {
                    EXPECT_NE(p.Factor, stores.ProblemStore(k - 1).Factor) << "row " << k;
                }
            }
            EXPECT_EQ(columns, (std::multiset<std::int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
            // Whole rounds, the last cut short: each table as often as the others, or once more.
            const std::size_t least = HundredGridSize / c.rows.size();
            for (const std::int32_t table : c.rows) {
                EXPECT_GE(rows.count(table), least) << table;
                EXPECT_LE(rows.count(table), least + 1) << table;
            }
            EXPECT_EQ(std::set<std::int32_t>(rows.begin(), rows.end()), c.rows);
            tops.insert(top);
        }
        // Ten numbers have 3628800 orders: two hundred seeds all but never meet one twice.
        EXPECT_GT(tops.size(), 190u) << c.what << ": the top's order hardly changes with the seed";
    }
}

TEST(HundredGrid, NoTableFromOneToNineMakesNoGridAndOrdersDiffer)
{
    ProblemStores stores;
    RandomSource random(5);
    BuildHundredGrid(stores, random, only({10}));
    EXPECT_EQ(stores.ProblemCount, 0);

    std::set<std::vector<std::int32_t>> orders;
    for (std::uint32_t seed = 0; seed < 20; ++seed) {
        RandomSource r(seed);
        BuildHundredGrid(stores, r, TableChoice{});
        std::vector<std::int32_t> order;
        for (std::int32_t k = 1; k <= HundredGridSize; ++k)
            order.push_back(stores.ProblemStore(k).Factor * 10 + stores.ProblemStore(k).Multiplier);
        orders.insert(order);
    }
    EXPECT_EQ(orders.size(), 20u) << "twenty numbers, twenty different grids";
}
