// SPDX-License-Identifier: MIT
#include "records/Kentei.h"

#include "common/Translatable.h"
#include "problems/Shuffle.h"
#include "records/LocalTime.h"

#include <array>
#include <ctime>

// Builds the problems of a けんてい step, judges its answers and finds the step that follows.
// kenteiFacts and kenteiPassed must agree on the order of each step: position n asks × n when
// rising and × (10 - n) when falling, while a shuffled step may come in any order. The step's word
// is looked up through kenteiStepKey, so reading and writing share one table.
std::optional<KenteiStep> kenteiStepOfKey(std::string_view key)
{
    for (KenteiStep step : KenteiStepsInOrder)
        if (key == kenteiStepKey(step))
            return step;
    return std::nullopt;
}

std::vector<std::pair<std::int32_t, std::int32_t>> kenteiFacts(std::int32_t table, KenteiStep step, RandomSource& random)
{
    std::vector<std::pair<std::int32_t, std::int32_t>> facts;
    if (table < 1 || table > 9)
        return facts;
    // Falling turns 1 to 9 into 9 to 1. Shuffled starts from the rising order and is mixed below.
    for (std::int32_t multiplier = 1; multiplier <= 9; ++multiplier)
        facts.emplace_back(table, step == KenteiStep::Falling ? 10 - multiplier : multiplier);
    if (step == KenteiStep::Shuffled)
        ShuffleFairly(facts, random);
    return facts;
}

bool kenteiPassed(std::int32_t table, KenteiStep step, const std::vector<RecordedAnswer>& answers,
                  std::int32_t secondsPerProblem)
{
    // The upper bound on the seconds also keeps the product with 1000 small, at most 10000.
    if (table < 1 || table > 9 || secondsPerProblem < KenteiSecondsLeast || secondsPerProblem > KenteiSecondsMost ||
        answers.size() != 9)
        return false;
    // Ten places let a multiplier from 1 to 9 be its own index; place 0 stays unused.
    std::array<bool, 10> asked{};
    for (std::size_t i = 0; i < answers.size(); ++i) {
        const RecordedAnswer& answer = answers[i];
        // isFact has to come before asked is read, as it keeps the multiplier within the array.
        // With 5 seconds, 5000 ms passes and 5001 does not.
        if (answer.factor != table || !isFact(answer.factor, answer.multiplier) || asked[answer.multiplier] ||
            answer.form != "product" || !answer.firstTry || answer.milliseconds < 0 ||
            answer.milliseconds > secondsPerProblem * 1000)
            return false;
        asked[answer.multiplier] = true;
        const auto position = static_cast<std::int32_t>(i) + 1;
        if ((step == KenteiStep::Rising && answer.multiplier != position) ||
            (step == KenteiStep::Falling && answer.multiplier != 10 - position))
            return false;
    }
    // Nine answers, no multiplier twice: each of the nine facts once.
    return true;
}

std::string kenteiStampDate(std::int64_t passedOn)
{
    const std::optional<std::tm> local = localTimeOf(passedOn);
    if (!local)
        return {};
    // tm_mon counts from 0, so December is 11 and gets 1 added.
    return std::to_string(local->tm_mon + 1) + "/" + std::to_string(local->tm_mday);
}

std::optional<std::pair<std::int32_t, KenteiStep>> nextKenteiStep(std::int32_t table, KenteiStep step)
{
    if (table < 1 || table > 9 || (table == 9 && step == KenteiStep::Shuffled))
        return std::nullopt;
    // From 3の段 ばらばら this goes to 4の段 上がり. The 9の段 has already returned above, so table + 1 is at
    // most 9.
    if (step == KenteiStep::Shuffled)
        return std::pair(table + 1, KenteiStep::Rising);
    return std::pair(table, step == KenteiStep::Rising ? KenteiStep::Falling : KenteiStep::Shuffled);
}
