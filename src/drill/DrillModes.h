// SPDX-License-Identifier: MIT
#pragma once

#include "drill/Controls.h"
#include "drill/DrillChoice.h"
#include "problems/ProblemStores.h"
#include "problems/RandomSource.h"

#include <cstdint>

// The drill's modes as data: how a set is built for each order, and how the problem row stands
// and where the child's digits show for each answer form. Only what is a rule of its own (the
// factor form's random side of the blank, the product's digit-by-digit entry) is code in the drill.

// Fills ProblemStore with the set a drill of this choice runs on; the drill's problems are slots
// 1 to drillLengthOf(choice, item). ぜんぶ in random order is the whole practice set.
void BuildDrillSet(ProblemStores& stores, RandomSource& random, const DrillChoice& choice, std::int32_t length);

// Where the parts of the problem row stand for an answer form whose row does not move with a
// random side of the blank. Left edges in client pixels.
struct RowPlaces {
    std::int32_t productTens, productOnes;  // the product's digits (the dividend's, for a quotient)
    std::int32_t factor;                    // the 段 (the divisor, for a quotient)
    std::int32_t answer;                    // the answer slot: the blank, or the multiplier shown
    std::int32_t frame, frameWidth;         // the hole frame around what the child types
};

struct AnswerFormRow {
    AnswerForm form;
    const char* sign;    // between the two numbers on the left of ＝
    RowPlaces places;
    // Where the child's first and second digit show.
    Control firstDigitSlot, secondDigitSlot;
};

// Rows for Factor (only its fixed places: the blank's side is drawn for each problem), Product and
// Quotient, in that order.
const AnswerFormRow& answerFormRow(AnswerForm form);
