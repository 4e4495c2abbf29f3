// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <utility>

// The drill's mark for a slot, numbered as the drill has always numbered them (2 is no mark).
enum class ProblemMark : std::int32_t {
    Unseen = 0,  // not yet shown in the running drill
    Missed = 1,  // shown, and answered wrong at least once
    Clean = 3,   // shown, and no wrong answer so far
};

// One exercise: a multiplication fact, or a division with or without remainder, together with
// the mark the drill gave it. Read as a multiplication: Factor × Multiplier ＝ Product.
// Read as a division: Product ÷ Factor ＝ Multiplier … Remainder.
struct Problem {
    std::int32_t Factor = 0;
    std::int32_t Multiplier = 0;
    std::int32_t Product = 0;     // Factor × Multiplier + Remainder
    std::int32_t Remainder = 0;
    ProblemMark Mark = ProblemMark::Unseen;

    friend bool operator==(const Problem&, const Problem&) = default;
};


// Exchanges the four number fields of two problems. The mark belongs to the slot, not to the
// problem in it, so it stays where it is.
inline void ExchangeContents(Problem& a, Problem& b)
{
    std::swap(a.Factor, b.Factor);
    std::swap(a.Multiplier, b.Multiplier);
    std::swap(a.Product, b.Product);
    std::swap(a.Remainder, b.Remainder);
}
