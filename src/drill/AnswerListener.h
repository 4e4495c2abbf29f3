// SPDX-License-Identifier: MIT
#pragma once

#include "drill/DrillChoice.h"

#include <cstdint>
#include <string>
#include <vector>

// A problem of the drill answered right at last, as a child's record keeps it.
struct AnsweredProblem {
    std::int32_t factor = 0;      // the 段 (the divisor, for a quotient)
    std::int32_t multiplier = 0;  // factor × multiplier is the fact
    AnswerForm form = AnswerForm::Factor;
    DrillOrder order = DrillOrder::Shuffled;
    bool firstTry = false;                  // no wrong entry before the right one
    std::vector<std::string> wrongEntries;  // each wrong entry as it stood, in the order typed
};

// What follows a drill as it goes, besides the window: each problem shown, each one answered
// right, and the end: finished with its score, or stopped before it. The listener measures the
// time between them itself.
class AnswerListener {
public:
    virtual ~AnswerListener() = default;
    virtual void problemShown() = 0;
    virtual void problemAnswered(const AnsweredProblem& answered) = 0;
    virtual void drillFinished() = 0;
    virtual void drillStopped() = 0;
};
