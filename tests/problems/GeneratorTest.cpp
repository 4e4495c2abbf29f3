// SPDX-License-Identifier: MIT
#include "problems/ProblemSets.h"

#include "StoreHelpers.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <set>
#include <string>
#include <utility>

namespace {

TableChoice onlyBoxes(std::initializer_list<std::int32_t> boxes)
{
    TableChoice choice;
    for (std::int32_t box = 1; box <= TableChoice::BoxCount; ++box)
        choice.setChecked(box, false);
    for (std::int32_t box : boxes)
        choice.setChecked(box, true);
    return choice;
}

struct NamedSlot {
    std::int32_t slot;
    Fields fields;  // Factor, Multiplier, Product, Remainder
};

void expectSlots(const ProblemStores& s, std::initializer_list<NamedSlot> slots)
{
    for (const NamedSlot& n : slots)
        EXPECT_EQ(fieldsOf(s.ProblemStore(n.slot)), n.fields) << "slot " << n.slot;
}

void expectEmptyFrom(const ProblemStores& s, std::int32_t first)
{
    for (std::int32_t i = first; i <= ProblemStores::ProblemSlots; ++i)
        ASSERT_EQ(fieldsOf(s.ProblemStore(i)), Fields{}) << "slot " << i;
}

} // namespace

TEST(BuildFullTables, AllBoxesGiveTablesOneToNineThenZeroTable)
{
    ProblemStores s;
    BuildFullTables(s, TableChoice{});
    EXPECT_EQ(s.ProblemCount, 100);
    expectSlots(s, {{1, {1, 0, 0, 0}},
                    {10, {1, 9, 9, 0}},
                    {11, {2, 0, 0, 0}},
                    {90, {9, 9, 81, 0}},
                    {91, {0, 0, 0, 0}},
                    {100, {0, 9, 0, 0}}});
    for (std::int32_t i = 1; i <= 100; ++i) {
        const Problem& p = s.ProblemStore(i);
        ASSERT_EQ(p.Factor, i <= 90 ? (i - 1) / 10 + 1 : 0) << "slot " << i;
        ASSERT_EQ(p.Multiplier, (i - 1) % 10) << "slot " << i;
        ASSERT_EQ(p.Product, p.Factor * p.Multiplier) << "slot " << i;
    }
    expectEmptyFrom(s, 101);
}

TEST(BuildFullTables, ChosenBoxesOnly)
{
    struct Case {
        std::string name;
        TableChoice boxes;
        std::vector<std::int32_t> tables;  // in the order they must appear
    };
    const std::vector<Case> cases{
        {"none", onlyBoxes({}), {}},
        {"three", onlyBoxes({3}), {3}},
        {"zero only", onlyBoxes({10}), {0}},
        {"zero, five and two", onlyBoxes({10, 5, 2}), {2, 5, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProblemStores s;
        BuildFullTables(s, c.boxes);
        ASSERT_EQ(s.ProblemCount, static_cast<std::int32_t>(10 * c.tables.size()));
        std::int32_t slot = 1;
        for (std::int32_t t : c.tables)
            for (std::int32_t m = 0; m <= 9; ++m)
                EXPECT_EQ(fieldsOf(s.ProblemStore(slot++)), (Fields{t, m, t * m, 0}));
        expectEmptyFrom(s, slot);
    }
}

TEST(BuildTablesWithoutZero, AllNineBoxesGiveTheEightyOneFactsInOrder)
{
    ProblemStores s;
    BuildTablesWithoutZero(s, TableChoice{});
    EXPECT_EQ(s.ProblemCount, 81);
    expectSlots(s, {{1, {1, 1, 1, 0}}, {9, {1, 9, 9, 0}}, {10, {2, 1, 2, 0}}, {81, {9, 9, 81, 0}}});
    EXPECT_EQ(problemFields(s, 1, 81), all81Facts());
    expectEmptyFrom(s, 82);
}

TEST(BuildTablesWithoutZero, IgnoresZeroTableBox)
{
    for (const auto& boxes : {std::initializer_list<std::int32_t>{}, {4, 9}, {1, 2, 3, 4, 5, 6, 7, 8, 9}}) {
        TableChoice withZero = onlyBoxes(boxes);
        withZero.setChecked(TableChoice::ZeroTableBox, true);
        ProblemStores a, b;
        BuildTablesWithoutZero(a, onlyBoxes(boxes));
        BuildTablesWithoutZero(b, withZero);
        EXPECT_EQ(a.ProblemCount, static_cast<std::int32_t>(9 * boxes.size()));
        EXPECT_EQ(b.ProblemCount, a.ProblemCount);
        EXPECT_EQ(problemFields(b, 1, 500), problemFields(a, 1, 500));
    }
}

TEST(BuildRemainderSet, DivisionsOrderedByDivisorQuotientRemainder)
{
    ProblemStores s;
    RandomSource random(5);
    BuildRemainderSet(s, random);
    EXPECT_EQ(s.ProblemCount, 324);
    expectSlots(s, {{1, {2, 1, 3, 1}}, {2, {2, 2, 5, 1}}, {10, {3, 1, 4, 1}}, {11, {3, 1, 5, 2}},
                    {324, {9, 9, 89, 8}}});

    struct Range {
        std::int32_t divisor, first, last;
    };
    for (const Range& r : {Range{2, 1, 9}, Range{3, 10, 27}, Range{4, 28, 54}, Range{5, 55, 90},
                           Range{6, 91, 135}, Range{7, 136, 189}, Range{8, 190, 252},
                           Range{9, 253, 324}}) {
        for (std::int32_t i = r.first; i <= r.last; ++i) {
            const Problem& p = s.ProblemStore(i);
            ASSERT_EQ(p.Factor, r.divisor) << "slot " << i;
            ASSERT_GE(p.Remainder, 1) << "slot " << i;
            ASSERT_LT(p.Remainder, p.Factor) << "slot " << i;
            ASSERT_EQ(p.Product, p.Factor * p.Multiplier + p.Remainder) << "slot " << i;
        }
    }
    // Every division stands once: 324 different pairs of dividend and divisor.
    std::set<std::pair<std::int32_t, std::int32_t>> divisions;
    for (std::int32_t i = 1; i <= 324; ++i)
        divisions.insert({s.ProblemStore(i).Product, s.ProblemStore(i).Factor});
    EXPECT_EQ(divisions.size(), 324u);
    expectEmptyFrom(s, 325);
}

TEST(BuildPracticeSet, TwoBlocksEachHoldEveryFactOnceInDifferentOrders)
{
    for (RandomSource random : {RandomSource(), RandomSource(1), RandomSource(2)}) {
        ProblemStores s;
        BuildRemainderSet(s, random);  // leaves remainders and slots past 162 to be cleared
        BuildPracticeSet(s, random);

        EXPECT_EQ(s.ProblemCount, 81);
        const auto first = problemFields(s, 1, 81);
        const auto second = problemFields(s, 82, 162);
        EXPECT_EQ(sorted(first), all81Facts());
        EXPECT_EQ(sorted(second), all81Facts());
        EXPECT_NE(first, second) << "both blocks came out in the same order";
        EXPECT_NE(first, all81Facts()) << "first block not shuffled";
        expectEmptyFrom(s, 163);
    }
}

// A new set inherits each slot's mark from the last drill: no generator writes Mark.
TEST(Generators, NeverTouchMarks)
{
    RandomSource random(11);
    const std::vector<std::pair<std::string, std::function<void(ProblemStores&)>>> generators{
        {"BuildFullTables", [](ProblemStores& s) { BuildFullTables(s, TableChoice{}); }},
        {"BuildTablesWithoutZero", [](ProblemStores& s) { BuildTablesWithoutZero(s, TableChoice{}); }},
        {"BuildRemainderSet", [&](ProblemStores& s) { BuildRemainderSet(s, random); }},
        {"BuildPracticeSet", [&](ProblemStores& s) { BuildPracticeSet(s, random); }},
        {"ShuffleProblems", [&](ProblemStores& s) {
             BuildRemainderSet(s, random);
             markSlotsLikeAfterDrills(s);
             ShuffleProblems(s, random);
         }},
    };
    for (const auto& [name, generate] : generators) {
        SCOPED_TRACE(name);
        ProblemStores s;
        markSlotsLikeAfterDrills(s);
        const auto marks = allMarks(s);
        generate(s);
        EXPECT_EQ(allMarks(s), marks);
    }
}
