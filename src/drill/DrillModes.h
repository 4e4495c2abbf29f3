// SPDX-License-Identifier: MIT
#pragma once

#include "drill/Controls.h"
#include "drill/DrillChoice.h"
#include "problems/ProblemStores.h"
#include "problems/RandomSource.h"

#include <cstdint>
#include <span>

// The drill's modes as data: one table for the answer forms and one for the orders, each row all
// there is to a choice (the key by which the window names its item, the caption, how its problem
// row stands or how its set is built). Only what is a rule of its own (the factor form's random
// side of the blank, the product's digit-by-digit entry) is code in the drill.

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
    const char* key;      // the item's object name in the window
    const char* caption;  // UTF-8, translated in the context "DrillChoicePanel"
    const char* sign;     // between the two numbers on the left of ＝
    RowPlaces places;     // the factor form's fixed places only: its blank's side is drawn anew
    // Where the child's first and second digit show.
    Control firstDigitSlot, secondDigitSlot;
    const char* recorded;  // the word a child's record keeps for it
};

// Fills ProblemStore with the set a drill runs on: slots 1 to length.
using SetBuilder = void (*)(ProblemStores& stores, RandomSource& random, const DrillTables& tables, std::int32_t length);

struct DrillOrderRow {
    DrillOrder order;
    const char* key;      // the item's object name in the window
    const char* caption;  // UTF-8, translated in the context "DrillChoicePanel"
    SetBuilder build;
    bool lengthChosen;    // the drill-length items decide the length; else each 段 once through
    const char* recorded;  // the word a child's record keeps for it
};

// The rows in the order the choices list them, which is the order of their enumerations.
std::span<const AnswerFormRow> answerForms();
std::span<const DrillOrderRow> drillOrders();
const AnswerFormRow& answerFormRow(AnswerForm form);
const DrillOrderRow& drillOrderRow(DrillOrder order);

// Fills ProblemStore with the set a drill of this choice runs on; the drill's problems are slots
// 1 to length. ぜんぶ in random order is the whole practice set.
void BuildDrillSet(ProblemStores& stores, RandomSource& random, const DrillChoice& choice, std::int32_t length);
