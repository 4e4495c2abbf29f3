// SPDX-License-Identifier: MIT
// Digit entry, clearing, checking and the feedback period.
//
// Before the first drill there is no problem on screen (CurrentProblem 0, and the store has no
// slot 0): the keyboard reaches EnterDigit and ClearDigit even then, and they change nothing.
#include "drill/Drill.h"

#include "drill/ControlRoles.h"
#include "drill/DrillLengths.h"

#include <string>

namespace {

constexpr std::int32_t FeedbackPeriodTicks = 6;

} // namespace

bool Drill::entryComplete() const
{
    return s_.EntryStage == EntryBothDigits || (s_.EntryStage == EntrySecondDigit && current().Remainder == 0);
}

bool Drill::entryRight() const
{
    const Problem& p = current();
    return s_.FirstDigit == p.Multiplier && s_.SecondDigit == p.Remainder;
}

void Drill::EnterDigit(std::int32_t digit)
{
    if (s_.CurrentProblem == 0)
        return;
    // Every step tests the stage the entry had when the digit came; with both digits in, it is
    // discarded and only the check runs again.
    const std::int32_t stage = s_.EntryStage;
    if (stage == EntryFirstDigit) {
        s_.FirstDigit = digit;
        if (current().Remainder > 0)
            view_.setText(RemainderSign, "…");
        view_.copyPicture(AnswerSlot, digitPicture(digit));
    } else if (stage == EntrySecondDigit) {
        s_.SecondDigit = digit;
        view_.copyPicture(SecondDigitSlot, digitPicture(digit));
    }
    if (stage < EntryBothDigits)
        s_.EntryStage = stage + 1;
    CheckAnswer();
}

void Drill::ClearDigit()
{
    if (s_.CurrentProblem == 0)
        return;
    if (s_.EntryStage > EntryFirstDigit)
        --s_.EntryStage;
    view_.hide(MissText);
    view_.hide(MissPicture);
    if (s_.EntryStage == EntryFirstDigit) {
        view_.setText(RemainderSign, "");
        view_.copyPicture(AnswerSlot, BlankPicture);
        s_.FirstDigit = 0;
    }
    if (s_.EntryStage == EntrySecondDigit) {
        view_.copyPicture(SecondDigitSlot, BlankPicture);
        s_.SecondDigit = 0;
    }
    CheckAnswer();
}

void Drill::CheckAnswer()
{
    if (s_.CurrentProblem == 0)
        return;
    // Every digit and every clear stops a running feedback period and takes the reward down.
    view_.hide(RewardSlot);
    s_.CheckedUpTo = s_.CurrentProblem;
    s_.FeedbackActive = FeedbackOff;

    const Problem& p = current();
    if (s_.EntryStage == EntrySecondDigit && s_.FirstDigit != p.Multiplier)
        takeWrongAnswerStep();
    if (!entryComplete())
        return;
    // At most one of the steps below fires: a right entry has the right second digit.
    const bool right = entryRight();
    if (right)
        takeRightAnswerStep();
    if (s_.SecondDigit != p.Remainder)
        takeWrongAnswerStep();
    if (s_.CurrentProblem == s_.DrillLength && right)
        FinishDrill();
}

void Drill::takeWrongAnswerStep()
{
    view_.show(MissPicture);
    view_.copyPicture(MissPicture, MouseFace);
    view_.show(MissText);
    view_.setFontColor(MissText, clWhite);
    view_.setFontSize(MissText, 20);
    view_.setText(MissText, MissWord);
    current().Mark = MarkMissed;
    ++s_.WrongCount;
}

void Drill::takeRightAnswerStep()
{
    const std::int32_t reward = random_.Random(static_cast<std::int32_t>(RewardPictures.size()));
    view_.hide(MissPicture);
    view_.show(RewardSlot);
    view_.copyPicture(RewardSlot, RewardPictures.at(static_cast<std::size_t>(reward)));
    view_.show(OkText);
    view_.setFontSize(OkText, 20);
    view_.setFontColor(OkText, clYellow);
    view_.setText(OkText, OkWord);

    const std::int32_t column = (s_.CurrentProblem - 1) / ResultListRows;
    const std::int32_t row = (s_.CurrentProblem - 1) % ResultListRows;
    view_.textOut(ResultColumnPitch * column + 40, ResultRowPitch * row + 200, resultLine());

    s_.FeedbackActive = FeedbackOn;
    s_.FeedbackTicks = 0;

    const std::int32_t mark = current().Mark;
    if (mark == MarkClean || mark == MarkMissed)
        view_.drawPicture(ResultColumnPitch * column + 26, ResultRowPitch * row + 203, mark == MarkClean ? FirstTryMark : MissedMark);
}

std::string Drill::resultLine() const
{
    const Problem& p = current();
    // The problem with its blank filled in, in the order it stands on screen.
    const std::int32_t left = s_.HoleSide == 0 ? p.Multiplier : p.Factor;
    const std::int32_t right = s_.HoleSide == 0 ? p.Factor : p.Multiplier;
    std::string line = std::to_string(left) + "×" + std::to_string(right) + "＝" + std::to_string(p.Product);
    if (p.Remainder > 0)
        line += "…" + std::to_string(p.Remainder);
    return line;
}

void Drill::FeedbackTick()
{
    if (s_.FeedbackActive == FeedbackOn)
        ++s_.FeedbackTicks;
    if (s_.FeedbackTicks < FeedbackPeriodTicks)
        return;
    view_.hide(OkText);
    s_.FeedbackActive = FeedbackOff;
    s_.FeedbackTicks = 0;
    view_.copyPicture(AnswerSlot, BlankPicture);
    view_.copyPicture(SecondDigitSlot, BlankPicture);
    view_.setText(RemainderSign, "");
    // The reward picture stays up, also over the next problem, until the next check.
    if (s_.CurrentProblem < s_.DrillLength && entryRight())
        PresentNextProblem();
}
