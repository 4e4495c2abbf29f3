// SPDX-License-Identifier: MIT
#include "problems/HardDivisionSet.h"
#include "problems/ProblemSets.h"

#include "StoreHelpers.h"

#include <gtest/gtest.h>

#include <map>

TEST(BuildHardSet, FixedTableWithQuotientsAndRemainders)
{
    ProblemStores s;
    BuildHardSet(s);
    EXPECT_EQ(s.ProblemCount, 100);

    // Factor (divisor), Multiplier (quotient), Product (dividend), Remainder.
    EXPECT_EQ(fieldsOf(s.HardStore(1)), (Fields{9, 6, 60, 6}));
    EXPECT_EQ(fieldsOf(s.HardStore(96)), (Fields{7, 0, 4, 4}));
    EXPECT_EQ(fieldsOf(s.HardStore(100)), (Fields{9, 7, 71, 8}));

    std::int32_t dividends = 0, quotients = 0, remainders = 0;
    std::map<std::int32_t, int> perDivisor;
    for (std::int32_t i = 1; i <= 100; ++i) {
        const Problem& p = s.HardStore(i);
        dividends += p.Product;
        quotients += p.Multiplier;
        remainders += p.Remainder;
        ++perDivisor[p.Factor];
        ASSERT_EQ(p.Product, p.Factor * p.Multiplier + p.Remainder) << "slot " << i;
        ASSERT_GE(p.Remainder, 1) << "slot " << i;
        ASSERT_LT(p.Remainder, p.Factor) << "slot " << i;
        ASSERT_EQ(p.Mark, ProblemMark::Unseen) << "slot " << i;
    }
    EXPECT_EQ(dividends, 3513);
    EXPECT_EQ(quotients, 408);
    EXPECT_EQ(remainders, 479);
    EXPECT_EQ(perDivisor, (std::map<std::int32_t, int>{{3, 3}, {4, 4}, {6, 12}, {7, 22}, {8, 23}, {9, 36}}));
}

TEST(BuildHardSet, LeavesProblemStoreAloneButSetsTheSharedCount)
{
    ProblemStores s;
    RandomSource random(4);
    BuildPracticeSet(s, random);
    markSlotsLikeAfterDrills(s);
    const auto fields = problemFields(s, 1, 500);
    const auto marks = allMarks(s);

    BuildHardSet(s);

    EXPECT_EQ(problemFields(s, 1, 500), fields);
    EXPECT_EQ(allMarks(s), marks);
    EXPECT_EQ(s.ProblemCount, 100);
    // The shared count now makes a ProblemStore shuffle take slots 1 to 100.
    ShuffleProblems(s, random);
    EXPECT_EQ(sorted(problemFields(s, 1, 100)), sorted(std::vector(fields.begin(), fields.begin() + 100)));
    EXPECT_EQ(problemFields(s, 101, 500), std::vector(fields.begin() + 100, fields.end()));
}

TEST(ShuffleHardSet, PermutesAllHundredAndBuildRestoresTheOrder)
{
    ProblemStores s;
    BuildHardSet(s);
    const auto table = hardFields(s, 1, 100);
    for (std::uint32_t seed = 0; seed < 20; ++seed) {
        RandomSource random(seed);
        ShuffleHardSet(s, random);
        ASSERT_EQ(sorted(hardFields(s, 1, 100)), sorted(table));
        ASSERT_NE(fieldsOf(s.HardStore(100)), table.back()) << "seed " << seed;
        BuildHardSet(s);
        ASSERT_EQ(hardFields(s, 1, 100), table);
    }
}

// Another generator may leave ProblemCount above 100; the hard store has only 100 slots.
TEST(ShuffleHardSet, StaysWithinHundredSlotsWhateverTheCount)
{
    ProblemStores s;
    BuildHardSet(s);
    const auto table = hardFields(s, 1, 100);
    RandomSource random(6);
    BuildRemainderSet(s, random);
    ASSERT_EQ(s.ProblemCount, 324);

    ShuffleHardSet(s, random);

    EXPECT_EQ(sorted(hardFields(s, 1, 100)), sorted(table));
    EXPECT_NE(hardFields(s, 1, 100), table);
    EXPECT_EQ(s.ProblemCount, 324);

    s.ProblemCount = 0;
    const auto shuffled = hardFields(s, 1, 100);
    ShuffleHardSet(s, random);
    EXPECT_EQ(hardFields(s, 1, 100), shuffled);
}
