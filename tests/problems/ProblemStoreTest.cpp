// SPDX-License-Identifier: MIT
#include "problems/HardDivisionSet.h"
#include "problems/ProblemSets.h"

#include "StoreHelpers.h"

#include <gtest/gtest.h>

#include <stdexcept>

// Checks how the practice slots and the hard slots are numbered from one, zeroed, cleared and
// appended to. Each test begins with a fresh ProblemStores, so no state passes from one to
// another. ProblemCount ties the steps together: an append goes to the slot after it and raises
// it, and a clear puts it back to 0.
TEST(ProblemStores, StartAllZero)
{
    const ProblemStores s;
    EXPECT_EQ(s.ProblemCount, 0);
    for (std::int32_t i = 1; i <= ProblemStores::ProblemSlots; ++i)
        ASSERT_EQ(s.ProblemStore(i), Problem{}) << "slot " << i;
    for (std::int32_t i = 1; i <= ProblemStores::HardSlots; ++i)
        ASSERT_EQ(s.HardStore(i), Problem{}) << "hard slot " << i;
}

TEST(ProblemStores, SlotsAreNumberedFromOneAndCheckedAtBothEnds)
{
    ProblemStores s;
    s.ProblemStore(1).Factor = 11;
    s.ProblemStore(500).Factor = 22;
    s.HardStore(100).Factor = 33;
    EXPECT_EQ(s.ProblemStore(1).Factor, 11);
    EXPECT_EQ(s.ProblemStore(500).Factor, 22);
    EXPECT_EQ(s.HardStore(100).Factor, 33);
    EXPECT_EQ(s.HardStore(1).Factor, 0) << "stores must not share slots";
    EXPECT_THROW(s.ProblemStore(0), std::out_of_range);
    EXPECT_THROW(s.ProblemStore(501), std::out_of_range);
    EXPECT_THROW(s.HardStore(0), std::out_of_range);
    EXPECT_THROW(s.HardStore(101), std::out_of_range);
}

TEST(ProblemStores, ClearZeroesNumbersButKeepsMarksAndHardStore)
{
    ProblemStores s;
    markSlotsLikeAfterDrills(s);
    RandomSource random(1);
    BuildRemainderSet(s, random);
    BuildHardSet(s);
    // Both snapshots are taken after the two builds and right before the clear, so a difference
    // can only come from ClearProblemStore.
    const auto marks = allMarks(s);
    const auto hard = hardFields(s, 1, 100);

    ClearProblemStore(s);

    EXPECT_EQ(s.ProblemCount, 0);
    EXPECT_EQ(allMarks(s), marks);
    for (std::int32_t i = 1; i <= ProblemStores::ProblemSlots; ++i)
        ASSERT_EQ(fieldsOf(s.ProblemStore(i)), Fields{}) << "slot " << i;
    EXPECT_EQ(hardFields(s, 1, 100), hard);
}

TEST(ProblemStores, AppendFillsNextSlotAndKeepsFieldsNotGiven)
{
    ProblemStores s;
    // ProblemCount is still 0 here, so the first append lands in this prepared slot. That append
    // gives no remainder, so the 5 stays, while the second append gives 3 and that is stored.
    s.ProblemStore(1).Remainder = 5;
    s.ProblemStore(1).Mark = ProblemMark::Missed;
    AppendProblem(s, 3, 4, 12);
    AppendProblem(s, 7, 2, 17, 3);

    EXPECT_EQ(s.ProblemCount, 2);
    EXPECT_EQ(s.ProblemStore(1), (Problem{3, 4, 12, 5, ProblemMark::Missed}));
    EXPECT_EQ(s.ProblemStore(2), (Problem{7, 2, 17, 3, ProblemMark::Unseen}));
}

TEST(ProblemStores, AppendToFullStoreThrowsAndKeepsCount)
{
    ProblemStores s;
    for (int i = 0; i < ProblemStores::ProblemSlots; ++i)
        AppendProblem(s, 1, 1, 1);
    // The refused append must throw before it counts, or ProblemCount would point past the last
    // slot.
    EXPECT_THROW(AppendProblem(s, 2, 2, 4), std::out_of_range);
    EXPECT_EQ(s.ProblemCount, ProblemStores::ProblemSlots);
}
