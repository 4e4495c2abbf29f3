// SPDX-License-Identifier: MIT
#pragma once

#include "problems/DrillTables.h"

#include <cstdint>

// What a child chooses before a drill, besides its length: the 段, the answer to find and the
// order. The defaults give the drill of the whole practice set with a factor to find.

// The answer the child finds.
enum class AnswerForm {
    Factor,    // □ × 7 ＝ 56 or 7 × □ ＝ 56: one digit
    Product,   // 2 × 3 ＝ □: one or two digits
    Quotient,  // 56 ÷ 7 ＝ □, the divisor being the 段: one digit
};

// The order of the problems.
enum class DrillOrder {
    Shuffled,  // ばらばら: random, of the length chosen under 問題数
    Rising,    // じゅんばん (上がり): each chosen 段 in rising order, × 1 to × 9
    Falling,   // ぎゃく (下がり): each chosen 段 in rising order, × 9 to × 1
};

struct DrillChoice {
    DrillTables tables;
    AnswerForm form = AnswerForm::Factor;
    DrillOrder order = DrillOrder::Shuffled;

    bool operator==(const DrillChoice&) const = default;
};

// The problems of a drill of this choice: in order, each chosen 段 once through (9 a 段); shuffled,
// the drill-length item's length (DrillLengths), and 1 with no item selected.
std::int32_t drillLengthOf(const DrillChoice& choice, std::int32_t lengthItem);

// Whether the drill-length items decide the length (only in random order).
constexpr bool lengthIsChosen(DrillOrder order) { return order == DrillOrder::Shuffled; }
