// SPDX-License-Identifier: MIT
// Digit entry, clearing, checking and the feedback period.
//
// The keyboard reaches EnterDigit and ClearDigit at any time; they act only while a drill runs.
// Before the first drill there is no problem on screen (CurrentProblem 0, and the store has no
// slot 0); after the end of a drill its problems are over, and the score stays as it is.
#include "drill/Drill.h"

#include "drill/ControlRoles.h"
#include "drill/DrillLengths.h"
#include "drill/DrillModes.h"
#include "drill/ProductDigits.h"

#include <string>

namespace {

constexpr std::int32_t FeedbackPeriodTicks = 6;

} // namespace

std::int32_t Drill::productDigitsTyped() const { return s_.EntryStage - EntryFirstDigit; }

// The digits typed so far begin the product (drill/ProductDigits.h, the rule 100マス keeps too).
bool Drill::productPrefixRight() const
{
    return productDigitsBegin(current().Product, productDigitsTyped(), s_.FirstDigit, s_.SecondDigit);
}

bool Drill::entryComplete() const
{
    if (running_.form == AnswerForm::Product)
        return productDigitsTyped() == productDigitCount(current().Product);
    return s_.EntryStage == EntryBothDigits || (s_.EntryStage == EntrySecondDigit && current().Remainder == 0);
}

bool Drill::entryRight() const
{
    if (running_.form == AnswerForm::Product)
        return entryComplete() && productPrefixRight();
    const Problem& p = current();
    return s_.FirstDigit == p.Multiplier && s_.SecondDigit == p.Remainder;
}

void Drill::EnterDigit(std::int32_t digit)
{
    if (s_.CurrentProblem == 0 || s_.ClockState != ClockRunning)
        return;
    if (running_.form == AnswerForm::Product) {
        enterProductDigit(digit);
        return;
    }
    // Every step tests the stage the entry had when the digit came; with both digits in, it is
    // discarded and only the check runs again.
    const EntryStep stage = s_.EntryStage;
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
        s_.EntryStage = static_cast<EntryStep>(stage + 1);
    CheckAnswer();
}

// The product's digits as typed, tens first. A digit that cannot follow the entry (a second digit
// after a wrong first one, a third) is not taken: nothing changes.
void Drill::enterProductDigit(std::int32_t digit)
{
    const AnswerFormRow& form = answerFormRow(AnswerForm::Product);
    if (s_.EntryStage == EntryFirstDigit) {
        s_.FirstDigit = digit;
        view_.copyPicture(form.firstDigitSlot, digitPicture(digit));
    } else if (s_.EntryStage == EntrySecondDigit && productTakesDigit(current().Product, 1, s_.FirstDigit, 0)) {
        s_.SecondDigit = digit;
        view_.copyPicture(form.secondDigitSlot, digitPicture(digit));
    } else {
        return;
    }
    s_.EntryStage = static_cast<EntryStep>(s_.EntryStage + 1);
    CheckAnswer();
}

void Drill::ClearDigit()
{
    if (s_.CurrentProblem == 0 || s_.ClockState != ClockRunning)
        return;
    const AnswerFormRow& form = answerFormRow(running_.form);
    if (s_.EntryStage > EntryFirstDigit)
        s_.EntryStage = static_cast<EntryStep>(s_.EntryStage - 1);
    view_.hide(MissText);
    view_.hide(MissPicture);
    if (s_.EntryStage == EntryFirstDigit) {
        view_.setText(RemainderSign, "");
        view_.copyPicture(form.firstDigitSlot, BlankPicture);
        s_.FirstDigit = 0;
    }
    if (s_.EntryStage == EntrySecondDigit) {
        view_.copyPicture(form.secondDigitSlot, BlankPicture);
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

    if (running_.form == AnswerForm::Product) {
        checkProductEntry();
        return;
    }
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

// A wrong digit is wrong at once, each time one is typed; a right entry is judged when it has as
// many digits as the product.
void Drill::checkProductEntry()
{
    if (!productPrefixRight()) {
        takeWrongAnswerStep();
        return;
    }
    if (!entryComplete())
        return;
    takeRightAnswerStep();
    if (s_.CurrentProblem == s_.DrillLength)
        FinishDrill();
}

void Drill::takeWrongAnswerStep()
{
    view_.show(MissPicture);
    view_.copyPicture(MissPicture, MouseFace);
    view_.show(MissText);
    view_.setFontColor(MissText, WhiteColor);
    view_.setFontSize(MissText, 20);
    view_.setText(MissText, MissWord);
    current().Mark = ProblemMark::Missed;
    ++s_.WrongCount;
    wrongEntries_.push_back(entryTyped());
}

std::string Drill::entryTyped() const
{
    std::string typed = std::to_string(s_.FirstDigit);
    const bool second = running_.form == AnswerForm::Product ? productDigitsTyped() == 2 : s_.EntryStage == EntryBothDigits;
    if (second)
        typed += std::to_string(s_.SecondDigit);
    return typed;
}

// Once a problem: a clear during the feedback takes the answer back off the screen, and typing it
// again is the same answer, not another. The fact is told as the row shows it: □ × 7 ＝ 42 is 6 × 7.
void Drill::tellAnswered()
{
    if (!listener_ || answerTold_)
        return;
    answerTold_ = true;
    const Problem& p = current();
    const bool blankFirst = running_.form == AnswerForm::Factor && s_.HoleSide == 0;
    listener_->problemAnswered({blankFirst ? p.Multiplier : p.Factor, blankFirst ? p.Factor : p.Multiplier, running_.form,
                                running_.order, p.Mark == ProblemMark::Clean, wrongEntries_});
}

void Drill::takeRightAnswerStep()
{
    const std::int32_t reward = random_.Random(static_cast<std::int32_t>(RewardPictures.size()));
    view_.hide(MissPicture);
    view_.show(RewardSlot);
    view_.copyPicture(RewardSlot, RewardPictures.at(static_cast<std::size_t>(reward)));
    view_.show(OkText);
    view_.setFontSize(OkText, 20);
    view_.setFontColor(OkText, YellowColor);
    view_.setText(OkText, OkWord);

    const std::int32_t column = (s_.CurrentProblem - 1) / ResultListRows;
    const std::int32_t row = (s_.CurrentProblem - 1) % ResultListRows;
    view_.textOut(ResultColumnPitch * column + 40, ResultRowPitch * row + 200, resultLine());

    s_.FeedbackActive = FeedbackOn;
    s_.FeedbackTicks = 0;

    const ProblemMark mark = current().Mark;
    if (mark == ProblemMark::Clean || mark == ProblemMark::Missed)
        view_.drawPicture(ResultColumnPitch * column + 26, ResultRowPitch * row + 203, mark == ProblemMark::Clean ? FirstTryMark : MissedMark);
    tellAnswered();
}

std::string Drill::resultLine() const
{
    const Problem& p = current();
    if (running_.form == AnswerForm::Product)
        return std::to_string(p.Factor) + "×" + std::to_string(p.Multiplier) + "＝" + std::to_string(p.Product);
    if (running_.form == AnswerForm::Quotient)
        return std::to_string(p.Product) + "÷" + std::to_string(p.Factor) + "＝" + std::to_string(p.Multiplier);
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
    const AnswerFormRow& form = answerFormRow(running_.form);
    view_.copyPicture(form.firstDigitSlot, BlankPicture);
    view_.copyPicture(form.secondDigitSlot, BlankPicture);
    view_.setText(RemainderSign, "");
    // The reward picture stays up, also over the next problem, until the next check.
    if (s_.CurrentProblem < s_.DrillLength && entryRight())
        PresentNextProblem();
}
