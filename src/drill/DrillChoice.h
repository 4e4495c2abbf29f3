// SPDX-License-Identifier: MIT
#pragma once

#include "common/NamedEnum.h"
#include "problems/DrillTables.h"

#include <cstddef>
#include <cstdint>

// What a child chooses before a drill, besides its length: the 段, the answer to find and the
// order. The defaults give the drill of the whole practice set with a factor to find. Each choice
// is one row of a table (drill/DrillModes.h), which the compiler holds to one row per value.

// The answer the child finds:
//   Factor    □ × 7 ＝ 56 or 7 × □ ＝ 56: one digit
//   Product   2 × 3 ＝ □: one or two digits
//   Quotient  56 ÷ 7 ＝ □, the divisor being the 段: one digit
#define VELMORA_ANSWER_FORMS(X) X(Factor) X(Product) X(Quotient)

// The order of the problems:
//   Shuffled  ばらばら: random, of the length chosen under 問題数
//   Rising    じゅんばん (上がり): each chosen 段 in rising order, × 1 to × 9
//   Falling   ぎゃく (下がり): each chosen 段 in rising order, × 9 to × 1
#define VELMORA_DRILL_ORDERS(X) X(Shuffled) X(Rising) X(Falling)

enum class AnswerForm { VELMORA_ANSWER_FORMS(VELMORA_NAMED_ENUM_ENUMERATOR) };
enum class DrillOrder { VELMORA_DRILL_ORDERS(VELMORA_NAMED_ENUM_ENUMERATOR) };
inline constexpr std::size_t AnswerFormCount = 0 VELMORA_ANSWER_FORMS(VELMORA_NAMED_ENUM_ONE);
inline constexpr std::size_t DrillOrderCount = 0 VELMORA_DRILL_ORDERS(VELMORA_NAMED_ENUM_ONE);

struct DrillChoice {
    DrillTables tables;
    AnswerForm form = AnswerForm::Factor;
    DrillOrder order = DrillOrder::Shuffled;

    bool operator==(const DrillChoice&) const = default;
};

// The problems of a drill of this choice: in order, each chosen 段 once through (9 a 段); shuffled,
// the length chosen, one of DrillLengths, and 1 when none is.
std::int32_t drillLengthOf(const DrillChoice& choice, std::int32_t chosenLength);

// Whether the drill-length items decide the length (only in random order).
bool lengthIsChosen(DrillOrder order);
