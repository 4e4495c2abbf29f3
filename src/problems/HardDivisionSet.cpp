// SPDX-License-Identifier: MIT
#include "problems/HardDivisionSet.h"

#include "problems/Shuffle.h"

#include <algorithm>
#include <array>

namespace {

// Fills HardStore from a constant table of dividend and divisor pairs, and shuffles it on request.
// BuildHardSet copies the pairs in, then works out quotient and remainder from the stored numbers,
// so the table carries no answers that could disagree with them. ShuffleHardSet reorders whatever
// HardStore holds up to ProblemCount, so the build has to come first.
struct Division {
    std::int32_t dividend;
    std::int32_t divisor;
};

// Slot 1 first. Slot 96, 4 ÷ 7, is the one entry with a one-digit dividend and quotient 0.
constexpr std::array<Division, ProblemStores::HardSlots> HardDivisions{{
    {60, 9}, {35, 9}, {60, 7}, {55, 8}, {62, 7}, {15, 8}, {44, 9}, {33, 9}, {20, 9}, {16, 9},
    {30, 8}, {31, 7}, {11, 6}, {51, 7}, {20, 7}, {52, 9}, {13, 8}, {11, 4}, {22, 9}, {20, 6},
    {11, 3}, {61, 9}, {12, 8}, {31, 9}, {71, 8}, {14, 8}, {23, 6}, {13, 7}, {31, 4}, {34, 7},
    {80, 9}, {54, 8}, {32, 9}, {63, 8}, {11, 7}, {10, 6}, {10, 3}, {53, 9}, {61, 8}, {43, 9},
    {20, 8}, {12, 7}, {41, 9}, {62, 8}, {15, 9}, {24, 9}, {10, 4}, {21, 9}, {41, 6}, {11, 8},
    {60, 8}, {41, 7}, {10, 7}, {50, 6}, {21, 6}, {17, 9}, {12, 9}, {11, 9}, {51, 9}, {22, 8},
    {20, 3}, {70, 8}, {25, 9}, {55, 7}, {53, 7}, {10, 9}, {40, 6}, {62, 9}, {42, 9}, {52, 6},
    {50, 9}, {30, 7}, {23, 8}, {31, 8}, {33, 7}, {14, 9}, {70, 9}, {22, 6}, {34, 9}, {50, 7},
    {61, 7}, {52, 8}, {53, 8}, {30, 4}, {32, 7}, {26, 9}, {51, 6}, {54, 7}, {53, 6}, {51, 8},
    {30, 9}, {13, 9}, {40, 9}, {52, 7}, {23, 9}, {4, 7},  {10, 8}, {40, 7}, {50, 8}, {71, 9},
}};

} // namespace

void BuildHardSet(ProblemStores& stores)
{
    // Only the number fields are written; each slot keeps its Mark.
    for (std::int32_t slot = 1; slot <= ProblemStores::HardSlots; ++slot) {
        const Division& d = HardDivisions[static_cast<std::size_t>(slot - 1)];
        Problem& p = stores.HardStore(slot);
        p.Product = d.dividend;
        p.Factor = d.divisor;
    }
    stores.ProblemCount = ProblemStores::HardSlots;
    for (std::int32_t slot = 1; slot <= ProblemStores::HardSlots; ++slot) {
        Problem& p = stores.HardStore(slot);
        // Integer division: slot 1, 60 ÷ 9, gets Multiplier 6 and Remainder 6. No divisor in the
        // table is 0.
        p.Multiplier = p.Product / p.Factor;
        p.Remainder = p.Product % p.Factor;
    }
}

void ShuffleHardSet(ProblemStores& stores, RandomSource& random)
{
    // ProblemCount is shared with ProblemStore, whose sets can be larger; without the cap
    // HardStore would throw past slot 100.
    const std::int32_t n = std::min(stores.ProblemCount, ProblemStores::HardSlots);
    ShuffleSlots(n, [&](std::int32_t slot) -> Problem& { return stores.HardStore(slot); }, random);
}
