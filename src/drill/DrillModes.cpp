// SPDX-License-Identifier: MIT
#include "drill/DrillModes.h"

#include "common/OneRowPerValue.h"
#include "common/Translatable.h"
#include "drill/DrillLengths.h"

#include "problems/DrillSets.h"
#include "problems/ProblemSets.h"

#include <algorithm>
#include <array>

namespace {

// The factor form's frame is 64 pixels wide, 5 left of the 55-pixel slot it surrounds; the
// product's two digits, 61 apart, take a frame as wide as both.
constexpr std::array<AnswerFormRow, AnswerFormCount> AnswerForms{{
    {AnswerForm::Factor, "AnswerFactor", QT_TRANSLATE_NOOP("DrillChoicePanel", "□をもとめる"), "×",
     {352, 413, 240, 115, 110, 64}, AnswerSlot, SecondDigitSlot, "factor"},
    // 2 × 3 ＝ □□: the 段, the multiplier in the answer slot, the product typed into its digits.
    {AnswerForm::Product, "AnswerProduct", QT_TRANSLATE_NOOP("DrillChoicePanel", "こたえをもとめる"), "×",
     {352, 413, 115, 240, 347, 126}, ProductTensSlot, ProductOnesSlot, "product"},
    // 56 ÷ 7 ＝ □: the dividend's digits move to the front, the answer slot behind ＝.
    {AnswerForm::Quotient, "AnswerQuotient", QT_TRANSLATE_NOOP("DrillChoicePanel", "わり算"), "÷",
     {54, 115, 240, 352, 347, 64}, AnswerSlot, SecondDigitSlot, "quotient"},
}};
static_assert(oneRowPerValue(AnswerForms, &AnswerFormRow::form), "one row per answer form, in its order");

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

constexpr std::array<DrillOrderRow, DrillOrderCount> DrillOrders{{
    {DrillOrder::Shuffled, "OrderShuffled", QT_TRANSLATE_NOOP("DrillChoicePanel", "ばらばら"), buildShuffled, true, "shuffled"},
    {DrillOrder::Rising, "OrderRising", QT_TRANSLATE_NOOP("DrillChoicePanel", "じゅんばん"), buildRising, false, "rising"},
    {DrillOrder::Falling, "OrderFalling", QT_TRANSLATE_NOOP("DrillChoicePanel", "ぎゃく"), buildFalling, false, "falling"},
}};
static_assert(oneRowPerValue(DrillOrders, &DrillOrderRow::order), "one row per order, in its order");

} // namespace

std::span<const AnswerFormRow> answerForms() { return AnswerForms; }
std::span<const DrillOrderRow> drillOrders() { return DrillOrders; }
const AnswerFormRow& answerFormRow(AnswerForm form) { return AnswerForms.at(static_cast<std::size_t>(form)); }
const DrillOrderRow& drillOrderRow(DrillOrder order) { return DrillOrders.at(static_cast<std::size_t>(order)); }

bool lengthIsChosen(DrillOrder order) { return drillOrderRow(order).lengthChosen; }

std::int32_t drillLengthOf(const DrillChoice& choice, std::int32_t chosenLength)
{
    if (!lengthIsChosen(choice.order))
        return 9 * static_cast<std::int32_t>(choice.tables.tables().size());
    const bool offered = std::any_of(std::begin(DrillLengths), std::end(DrillLengths),
                                     [chosenLength](const DrillLengthOption& length) { return length.problems == chosenLength; });
    return offered ? chosenLength : 1;
}

void BuildDrillSet(ProblemStores& stores, RandomSource& random, const DrillChoice& choice, std::int32_t length)
{
    drillOrderRow(choice.order).build(stores, random, choice.tables, length);
}
