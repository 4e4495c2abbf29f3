// SPDX-License-Identifier: MIT
#pragma once

#include "RecordingView.h"
#include "drill/Drill.h"
#include "drill/ControlRoles.h"

#include <gtest/gtest.h>

// One run of the program: its stores, drill state and generator, a recording window and the
// drill wired to them.
class DrillTest : public ::testing::Test {
protected:
    ProblemStores stores;
    DrillState state;
    RandomSource random{20120416};
    RecordingView view;
    Drill drill{stores, state, random, view};

    static constexpr std::int32_t Length10 = 10, Length20 = 20, Length50 = 50, Length100 = 100, NoLength = 0;

    void startDrill(std::int32_t chosenLength)
    {
        view.chosen = chosenLength;
        drill.StartDrill();
    }

    const Problem& onScreen() const { return stores.ProblemStore(state.CurrentProblem); }

    // A first digit that is wrong for the problem on screen.
    std::int32_t wrongDigit() const { return (onScreen().Multiplier + 1) % 10; }

    void ticks(int n)
    {
        for (int i = 0; i < n; ++i)
            drill.FeedbackTick();
    }

    // Answers the problem on screen after `wrongs` wrong first digits, each cleared again, then
    // lets the feedback period run out.
    void play(int wrongs)
    {
        for (int i = 0; i < wrongs; ++i) {
            drill.EnterDigit(wrongDigit());
            drill.ClearDigit();
        }
        drill.EnterDigit(onScreen().Multiplier);
        ticks(6);
    }

    // Puts a chosen problem on screen as problem `number` of a running 100-problem drill, with the
    // blank on the given side.
    void presentAs(std::int32_t number, Problem problem, std::int32_t holeSide)
    {
        if (state.CurrentProblem == 0)
            startDrill(Length100);
        Problem& slot = stores.ProblemStore(number);
        slot.Factor = problem.Factor;
        slot.Multiplier = problem.Multiplier;
        slot.Product = problem.Product;
        slot.Remainder = problem.Remainder;
        // A problem is presented with a blank entry: the end of the previous feedback period, or
        // the end of a drill, blanks it.
        view.pictures[AnswerSlot] = BlankPicture;
        view.pictures[SecondDigitSlot] = BlankPicture;
        view.text[RemainderSign] = "";
        state.FeedbackActive = FeedbackOff;
        state.FeedbackTicks = 0;
        state.CurrentProblem = number - 1;
        drill.PresentNextProblem();
        state.HoleSide = holeSide;
        view.calls.clear();
    }
};
