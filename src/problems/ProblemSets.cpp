// SPDX-License-Identifier: MIT
#include "problems/ProblemSets.h"

#include "problems/Shuffle.h"

namespace {

constexpr std::int32_t ZeroTable = 0;

Problem& appendSlot(ProblemStores& stores)
{
    // Look the slot up before counting it, so that a full store leaves the count as it was.
    Problem& slot = stores.ProblemStore(stores.ProblemCount + 1);
    ++stores.ProblemCount;
    return slot;
}

// The facts t × m of the ticked tables t from 1 to 9, table by table, m from firstMultiplier to 9.
void appendTickedTables(ProblemStores& stores, const TableChoice& tables, std::int32_t firstMultiplier)
{
    for (std::int32_t t = 1; t <= 9; ++t)
        if (tables.isChecked(t))
            for (std::int32_t m = firstMultiplier; m <= 9; ++m)
                AppendProblem(stores, t, m, t * m);
}

// The 81 facts 1 × 1 to 9 × 9 in order.
void appendFacts1To9(ProblemStores& stores) { appendTickedTables(stores, TableChoice{}, 1); }

} // namespace

void ClearProblemStore(ProblemStores& stores)
{
    stores.ProblemCount = 0;
    for (std::int32_t slot = 1; slot <= ProblemStores::ProblemSlots; ++slot) {
        Problem& p = stores.ProblemStore(slot);
        p.Factor = 0;
        p.Multiplier = 0;
        p.Product = 0;
        p.Remainder = 0;
    }
}

void AppendProblem(ProblemStores& stores, std::int32_t factor, std::int32_t multiplier,
                   std::int32_t product)
{
    Problem& p = appendSlot(stores);
    p.Factor = factor;
    p.Multiplier = multiplier;
    p.Product = product;
}

void AppendProblem(ProblemStores& stores, std::int32_t factor, std::int32_t multiplier,
                   std::int32_t product, std::int32_t remainder)
{
    AppendProblem(stores, factor, multiplier, product);
    stores.ProblemStore(stores.ProblemCount).Remainder = remainder;
}

void BuildFullTables(ProblemStores& stores, const TableChoice& tables)
{
    ClearProblemStore(stores);
    // Box t selects table t; the zero table comes last, after table 9.
    appendTickedTables(stores, tables, 0);
    if (tables.isChecked(TableChoice::ZeroTableBox)) {
        for (std::int32_t m = 0; m <= 9; ++m)
            AppendProblem(stores, ZeroTable, m, 0);
    }
}

void BuildTablesWithoutZero(ProblemStores& stores, const TableChoice& tables)
{
    ClearProblemStore(stores);
    appendTickedTables(stores, tables, 1);
}

void BuildRemainderSet(ProblemStores& stores, RandomSource& random)
{
    random.Randomize();
    ClearProblemStore(stores);
    for (std::int32_t d = 2; d <= 9; ++d)
        for (std::int32_t q = 1; q <= 9; ++q)
            for (std::int32_t r = 1; r <= d - 1; ++r)
                AppendProblem(stores, d, q, d * q + r, r);
}

void BuildPracticeSet(ProblemStores& stores, RandomSource& random)
{
    random.Randomize();
    ClearProblemStore(stores);
    appendFacts1To9(stores);
    ShuffleProblems(stores, random);

    // The first shuffled order becomes the second block, slots 82 to 162. Remainder and Mark of
    // those slots stay as they are (Remainder is 0 from the clear).
    constexpr std::int32_t BlockSize = 81;
    for (std::int32_t i = 1; i <= BlockSize; ++i) {
        const Problem& from = stores.ProblemStore(i);
        Problem& to = stores.ProblemStore(BlockSize + i);
        to.Factor = from.Factor;
        to.Multiplier = from.Multiplier;
        to.Product = from.Product;
    }

    // Rewrite the first block in sorted order, without clearing, and shuffle it afresh.
    stores.ProblemCount = 0;
    appendFacts1To9(stores);
    ShuffleProblems(stores, random);
}

void ShuffleProblems(ProblemStores& stores, RandomSource& random)
{
    ShuffleSlots(
        stores.ProblemCount, [&](std::int32_t slot) -> Problem& { return stores.ProblemStore(slot); },
        random);
}
