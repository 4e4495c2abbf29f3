// SPDX-License-Identifier: MIT
#pragma once

#include "drill/DrillState.h"
#include "drill/ProblemView.h"
#include "problems/ProblemStores.h"
#include "problems/RandomSource.h"

#include <cstdint>
#include <string>

// The practice drill: start, one problem after another, digit entry, checking, feedback, the
// score and the clock. It works on the run's stores and drill state and reaches the window only
// through the view. Each operation is the body of one window event handler.
class Drill {
public:
    Drill(ProblemStores& stores, DrillState& state, RandomSource& random, ProblemView& view);

    // The start button: clock, wiped result area, fresh practice set, length from the drill-length
    // choice, marks of the drill's slots reset, first problem shown, keypad opened.
    void StartDrill();
    // Shows the next slot with the blank on a random side. Callers make sure there is one.
    void PresentNextProblem();

    // A digit 0 to 9 from the keypad or the keyboard; ends with CheckAnswer.
    void EnterDigit(std::int32_t digit);
    // The clear key: takes back the last digit; ends with CheckAnswer.
    void ClearDigit();
    // Judges the entry: a wrong answer is shown and counted, a right one is written into the
    // result list and starts the feedback period; the last right answer ends the drill.
    void CheckAnswer();
    // Every 100 ms: the sixth counted tick of a feedback period blanks the entry and presents the
    // next problem.
    void FeedbackTick();

    // Shows the score, blanks the problem row, covers the keypad and enables the start button.
    void FinishDrill();
    // Every 100 ms: counts while the drill runs; shows the time on the first tick after the end.
    void ClockTick();

private:
    // The result line of the problem on screen, as the list shows it: "8×7＝56", "3×4＝14…2".
    std::string resultLine() const;
    Problem& current();
    const Problem& current() const;
    bool entryComplete() const;
    bool entryRight() const;
    void takeWrongAnswerStep();
    void takeRightAnswerStep();

    ProblemStores& stores_;
    DrillState& s_;
    RandomSource& random_;
    ProblemView& view_;
};
