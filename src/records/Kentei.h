// SPDX-License-Identifier: MIT
#pragma once

#include "common/OneRowPerValue.h"
#include "common/Translatable.h"
#include "problems/RandomSource.h"
#include "records/Answers.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The 九九けんてい: each 段 (1 to 9) is passed in three steps, each nine problems in which the child
// finds the product. A step is passed when all nine are right at the first try, each within the
// time per problem; a passed step stamps the child's card with the day.
enum class KenteiStep { Rising, Falling, Shuffled };  // 上がり, 下がり, ばらばら
inline constexpr std::int32_t KenteiSteps = 3;
inline constexpr std::int32_t KenteiSecondsDefault = 5, KenteiSecondsLeast = 3, KenteiSecondsMost = 10;
inline constexpr KenteiStep KenteiStepsInOrder[KenteiSteps]{KenteiStep::Rising, KenteiStep::Falling, KenteiStep::Shuffled};

// A step: its caption, marked for translation, and the word the record keeps for it (the word of
// the answers' order).
struct KenteiStepRow {
    KenteiStep step;
    const char* caption;
    const char* key;
};
inline constexpr std::array<KenteiStepRow, KenteiSteps> KenteiStepRows{{
    {KenteiStep::Rising, QT_TRANSLATE_NOOP("velmora", "上がり"), "rising"},
    {KenteiStep::Falling, QT_TRANSLATE_NOOP("velmora", "下がり"), "falling"},
    {KenteiStep::Shuffled, QT_TRANSLATE_NOOP("velmora", "ばらばら"), "shuffled"},
}};
static_assert(oneRowPerValue(KenteiStepRows, &KenteiStepRow::step), "one row per step, in its order");

// The step's caption: 「上がり」「下がり」「ばらばら」.
constexpr const char* kenteiStepCaption(KenteiStep step) { return KenteiStepRows[static_cast<std::size_t>(step)].caption; }
// The step as the record keeps it ("rising", "falling", "shuffled"), and back; nothing for a word
// that names no step.
constexpr const char* kenteiStepKey(KenteiStep step) { return KenteiStepRows[static_cast<std::size_t>(step)].key; }
std::optional<KenteiStep> kenteiStepOfKey(std::string_view key);

// The nine facts of the step of `table` (1..9), as (factor, multiplier) with factor == table:
// rising × 1..9, falling × 9..1, shuffled: a random order from `random` (every order equally
// likely). None for a table outside 1..9.
std::vector<std::pair<std::int32_t, std::int32_t>> kenteiFacts(std::int32_t table, KenteiStep step, RandomSource& random);

// Whether the answers of one step's drill pass it: exactly the nine facts of the table, each once,
// each asked for its product ("product"), each right at the first try and within
// secondsPerProblem (the bound itself still counts), for Rising and Falling also in that order.
// Answers as recorded, in the order asked. False for a table outside 1..9 or seconds outside
// KenteiSecondsLeast..KenteiSecondsMost.
bool kenteiPassed(std::int32_t table, KenteiStep step, const std::vector<RecordedAnswer>& answers,
                  std::int32_t secondsPerProblem);

// The step that follows a passed one: 上がり, 下がり, ばらばら of a 段, then 上がり of the next 段;
// nothing after the 9の段's ばらばら, and for a table outside 1..9.
std::optional<std::pair<std::int32_t, KenteiStep>> nextKenteiStep(std::int32_t table, KenteiStep step);

// A passed step on a child's card.
struct KenteiStamp {
    std::int32_t table = 0;
    KenteiStep step = KenteiStep::Rising;
    std::int64_t passedOn = 0;  // ms since 1970 UTC
    std::int32_t seconds = KenteiSecondsDefault;  // the time per problem it was passed with

    bool operator==(const KenteiStamp&) const = default;
};

// The day a stamp was passed on as the card prints it, in local time: month/day, "12/15".
std::string kenteiStampDate(std::int64_t passedOn);
