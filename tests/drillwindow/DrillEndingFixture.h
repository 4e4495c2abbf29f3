// SPDX-License-Identifier: MIT
// The drill window with a named child, as the tests of a drill's end drive it.
#pragma once

#include "ChildRecordFixture.h"

class DrillEndingWindowTest : public WeakPracticeWindowTest {
protected:
    // Answers the problem on screen right, digit by digit, and lets the cheer run out.
    void answerRight()
    {
        for (const QChar digit : QString::number(onScreen().Multiplier))
            type(char(digit.unicode()));
        feedbackTicks(6);
    }

    bool scoreShown() const
    {
        return child("CleanCountBox")->isVisible() || child("WrongCountBox")->isVisible() || child("CleanRateBox")->isVisible() ||
               child("PraiseText")->isVisible();
    }
};

