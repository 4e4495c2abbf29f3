// SPDX-License-Identifier: MIT
#include "drill/DrillModes.h"

#include "drill/ControlRoles.h"
#include "drill/DrillLengths.h"

#include "problems/DrillSets.h"
#include "problems/ProblemSets.h"

#include <array>
#include <iterator>

namespace {

// The factor form's frame is 64 pixels wide, 5 left of the 55-pixel slot it surrounds; the
// product's two digits, 61 apart, take a frame as wide as both.
constexpr std::array<AnswerFormRow, 3> FormRows{{
    {AnswerForm::Factor, "×", {352, 413, 240, 115, 110, 64}, AnswerSlot, SecondDigitSlot},
    // 2 × 3 ＝ □□: the 段, the multiplier in the answer slot, the product typed into its digits.
    {AnswerForm::Product, "×", {352, 413, 115, 240, 347, 126}, ProductTensSlot, ProductOnesSlot},
    // 56 ÷ 7 ＝ □: the dividend's digits move to the front, the answer slot behind ＝.
    {AnswerForm::Quotient, "÷", {54, 115, 240, 352, 347, 64}, AnswerSlot, SecondDigitSlot},
}};

} // namespace

std::int32_t drillLengthOf(const DrillChoice& choice, std::int32_t lengthItem)
{
    if (!lengthIsChosen(choice.order))
        return 9 * static_cast<std::int32_t>(choice.tables.tables().size());
    if (lengthItem < 0 || lengthItem >= static_cast<std::int32_t>(std::size(DrillLengths)))
        return 1;
    return DrillLengths[static_cast<std::size_t>(lengthItem)].problems;
}

namespace {

// The set of each order: ぜんぶ in random order is the whole practice set of two shuffled blocks.
void buildShuffled(ProblemStores& stores, RandomSource& random, const DrillTables& tables, std::int32_t length)
{
    if (tables.isAll())
        BuildPracticeSet(stores, random);
    else
        BuildTableRounds(stores, random, tables, length);
}

void buildRising(ProblemStores& stores, RandomSource&, const DrillTables& tables, std::int32_t)
{
    BuildTablesInOrder(stores, tables, false);
}

void buildFalling(ProblemStores& stores, RandomSource&, const DrillTables& tables, std::int32_t)
{
    BuildTablesInOrder(stores, tables, true);
}

using SetBuilder = void (*)(ProblemStores&, RandomSource&, const DrillTables&, std::int32_t);

// By DrillOrder: Shuffled, Rising, Falling.
constexpr std::array<SetBuilder, 3> OrderSets{buildShuffled, buildRising, buildFalling};

} // namespace

void BuildDrillSet(ProblemStores& stores, RandomSource& random, const DrillChoice& choice, std::int32_t length)
{
    OrderSets.at(static_cast<std::size_t>(choice.order))(stores, random, choice.tables, length);
}

const AnswerFormRow& answerFormRow(AnswerForm form) { return FormRows.at(static_cast<std::size_t>(form)); }
