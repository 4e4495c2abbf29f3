// SPDX-License-Identifier: MIT
#include "problems/ProblemSets.h"

#include "StoreHelpers.h"

#include <gtest/gtest.h>

namespace {

// A store whose slots 1 to n hold n different problems, and whose other slots hold more.
ProblemStores numberedStore(std::int32_t n)
{
    ProblemStores s;
    for (std::int32_t i = 1; i <= ProblemStores::ProblemSlots; ++i)
        AppendProblem(s, i, i + 1, i + 2, i + 3);
    markSlotsLikeAfterDrills(s);
    s.ProblemCount = n;
    return s;
}

} // namespace

TEST(ShuffleProblems, NothingToShuffleMovesNothing)
{
    for (std::int32_t n : {0, 1}) {
        ProblemStores s = numberedStore(n);
        const auto before = problemFields(s, 1, 500);
        RandomSource random(n);
        ShuffleProblems(s, random);
        EXPECT_EQ(problemFields(s, 1, 500), before) << "n = " << n;
        EXPECT_EQ(s.ProblemCount, n);
    }
}

TEST(ShuffleProblems, TwoSlotsAlwaysExchange)
{
    for (std::uint32_t seed = 0; seed < 50; ++seed) {
        ProblemStores s = numberedStore(2);
        RandomSource random(seed);
        ShuffleProblems(s, random);
        ASSERT_EQ(s.ProblemStore(1).Factor, 2) << "seed " << seed;
        ASSERT_EQ(s.ProblemStore(2).Factor, 1) << "seed " << seed;
    }
}

// A permutation of slots 1 to n that always moves the last slot's problem, keeps every mark in
// its slot and leaves the slots past n alone.
TEST(ShuffleProblems, PermutesFirstSlotsAndAlwaysMovesTheLast)
{
    for (std::int32_t n : {3, 4, 10, 81, 324, 500}) {
        for (std::uint32_t seed = 0; seed < 40; ++seed) {
            SCOPED_TRACE("n = " + std::to_string(n) + ", seed " + std::to_string(seed));
            ProblemStores s = numberedStore(n);
            const auto before = problemFields(s, 1, n);
            const auto marks = allMarks(s);
            RandomSource random(seed);
            ShuffleProblems(s, random);

            ASSERT_EQ(sorted(problemFields(s, 1, n)), sorted(before));
            ASSERT_NE(s.ProblemStore(n).Factor, n);
            ASSERT_EQ(allMarks(s), marks);
            if (n < ProblemStores::ProblemSlots) {
                ASSERT_EQ(s.ProblemStore(n + 1).Factor, n + 1);
            }
        }
    }
}

// Not every order is equally likely, but over many runs each problem of 1 to 5 lands in every
// slot at least once, except that the last slot's problem never stays in it.
TEST(ShuffleProblems, EveryProblemCanReachEverySlot)
{
    constexpr std::int32_t N = 5;
    bool reached[N + 1][N + 1] = {};
    RandomSource random(123);
    for (int run = 0; run < 2000; ++run) {
        ProblemStores s = numberedStore(N);
        ShuffleProblems(s, random);
        for (std::int32_t slot = 1; slot <= N; ++slot)
            reached[s.ProblemStore(slot).Factor][slot] = true;
    }
    for (std::int32_t problem = 1; problem <= N; ++problem)
        for (std::int32_t slot = 1; slot <= N; ++slot)
            EXPECT_EQ(reached[problem][slot], !(problem == N && slot == N))
                << "problem " << problem << ", slot " << slot;
}

TEST(ShuffleProblems, AfterPracticeSetMovesOnlyTheFirstBlock)
{
    ProblemStores s;
    RandomSource random(8);
    BuildPracticeSet(s, random);
    const auto firstBlock = problemFields(s, 1, 81);
    const auto secondBlock = problemFields(s, 82, 162);
    ShuffleProblems(s, random);
    EXPECT_EQ(sorted(problemFields(s, 1, 81)), sorted(firstBlock));
    EXPECT_NE(problemFields(s, 1, 81), firstBlock);
    EXPECT_EQ(problemFields(s, 82, 162), secondBlock);
}
