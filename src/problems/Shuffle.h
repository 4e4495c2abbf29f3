// SPDX-License-Identifier: MIT
#pragma once

#include "problems/Problem.h"
#include "problems/RandomSource.h"

#include <cstdint>
#include <utility>
#include <vector>

// Fisher–Yates on the run's generator, without reseeding: every order of the items equally likely.
template <typename T>
void ShuffleFairly(std::vector<T>& items, RandomSource& random)
{
    for (std::size_t i = items.size(); i > 1; --i)
        std::swap(items[i - 1], items[static_cast<std::size_t>(random.Random(static_cast<std::int32_t>(i)))]);
}

// The shuffle both stores use: reseed, then visit slots 1 to n in turn and exchange each with a
// partner drawn from slots 1 to n − 1. It is not Fisher–Yates: slot n is never drawn as a
// partner, so the problem standing in it always moves, and the orders are not equally likely.
// Marks stay with their slots. slotAt(i) returns the problem in slot i.
template <typename SlotAt>
void ShuffleSlots(std::int32_t n, SlotAt slotAt, RandomSource& random)
{
    random.Randomize();
    if (n <= 0)
        return;
    for (std::int32_t i = 1; i <= n; ++i) {
        // Random(0) is 0 when n is 1, so the only slot is its own partner.
        const std::int32_t partner = 1 + random.Random(n - 1);
        if (partner != i)
            ExchangeContents(slotAt(i), slotAt(partner));
    }
}
