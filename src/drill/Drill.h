// SPDX-License-Identifier: MIT
#pragma once

#include "drill/AnswerListener.h"
#include "drill/DrillChoice.h"
#include "drill/DrillState.h"
#include "drill/ProblemView.h"
#include "problems/ProblemStores.h"
#include "problems/RandomSource.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// The word of praise at the end of a drill whose share of problems solved at the first try is
// cleanPercent (0 to 100): 「ぜんぶ１回でできたね！」 at 100, kinder words below.
const char* praiseFor(std::int32_t cleanPercent);

// The practice drill: start, one problem after another, digit entry, checking, feedback, the
// score and the clock. It works on the run's stores and drill state and reaches the window only
// through the view. Each operation is the body of one window event handler.
class Drill {
public:
    Drill(ProblemStores& stores, DrillState& state, RandomSource& random, ProblemView& view);

    // The 段, the answer form and the order of the drills to come; a running drill keeps the
    // choice it started with.
    void choose(const DrillChoice& choice) { choice_ = choice; }
    const DrillChoice& choice() const { return choice_; }
    // The choice of the running drill, or of the last one.
    const DrillChoice& drillChoice() const { return running_; }

    // The next drill asks exactly these facts, (factor, multiplier) with the factor the 段, in this
    // order, in this form, as a drill of that order (in a factor drill of random order the blank
    // takes a random side), instead of a set of the chosen 段; the drills after it are built as
    // chosen again. Facts other than 1 × 1 to 9 × 9 are dropped, and those past the hundredth.
    void askNext(std::vector<std::pair<std::int32_t, std::int32_t>> facts, AnswerForm form, DrillOrder order);
    // Who is told of each problem shown and answered, and of the end; none by default.
    void listen(AnswerListener* listener) { listener_ = listener; }

    // The start button: clock, wiped result area, fresh set of the chosen 段 and order, length from
    // the drill-length choice (in order, 9 a 段), marks of the drill's slots reset, first problem
    // shown, keypad opened.
    void StartDrill();
    // Shows the next slot as the answer form stands: a factor with the blank on a random side (in
    // order, the multiplier), the product or the quotient blank. Callers make sure there is one.
    void PresentNextProblem();

    // A digit 0 to 9 from the keypad or the keyboard; ends with CheckAnswer. Only while a drill
    // runs: before the first drill and after the end of one, a digit changes nothing.
    void EnterDigit(std::int32_t digit);
    // The clear key: takes back the last digit; ends with CheckAnswer. Only while a drill runs.
    void ClearDigit();
    // Judges the entry: a wrong answer is shown and counted, a right one is written into the
    // result list and starts the feedback period; the last right answer ends the drill.
    void CheckAnswer();
    // Every 100 ms: the sixth counted tick of a feedback period blanks the entry and presents the
    // next problem.
    void FeedbackTick();

    // Shows the score, blanks the problem row, covers the keypad and enables the start button.
    void FinishDrill();
    // やめる (or Esc) while a drill runs: ends it at once without a score. The clock stops and
    // shows nothing, the feedback ends, the problem row is blanked, the keypad covered and the
    // start button enabled; the result list keeps the answers given. Nothing while no drill runs.
    void StopDrill();
    // Whether a drill runs: from the start until its last answer or its stop.
    bool running() const { return s_.ClockState == ClockRunning; }
    // Every 100 ms: counts while the drill runs; shows the time on the first tick after the end.
    void ClockTick();

private:
    // The result line of the problem on screen, as the list shows it: "8×7＝56", "3×4＝14…2".
    std::string resultLine() const;
    Problem& current();
    const Problem& current() const;
    bool entryComplete() const;
    bool entryRight() const;
    // The product form: digits typed, and whether they are the product's first ones.
    std::int32_t productDigitsTyped() const;
    bool productPrefixRight() const;
    void enterProductDigit(std::int32_t digit);
    void checkProductEntry();
    void layOutRow(AnswerForm form);
    void takeWrongAnswerStep();
    void takeRightAnswerStep();
    // The entry on screen as the child typed it: "5", "57".
    std::string entryTyped() const;
    void tellAnswered();
    void blankRowAndCoverKeypad();

    ProblemStores& stores_;
    DrillState& s_;
    RandomSource& random_;
    ProblemView& view_;
    DrillChoice choice_;
    DrillChoice running_;
    // The answer form the problem row is laid out for; the window starts laid out for a factor.
    AnswerForm laidOutFor_ = AnswerForm::Factor;
    // The facts the next drill asks, if any, its form and order.
    static constexpr std::size_t MostAskedFacts = 100;
    std::vector<std::pair<std::int32_t, std::int32_t>> askedNext_;
    AnswerForm askedForm_ = AnswerForm::Factor;
    DrillOrder askedOrder_ = DrillOrder::Shuffled;
    AnswerListener* listener_ = nullptr;
    // The wrong entries of the problem on screen, and whether its answer was told.
    std::vector<std::string> wrongEntries_;
    bool answerTold_ = false;
    // Whether the running drill asks given facts: each keeps its two numbers in their places.
    bool askedRunning_ = false;
};
