// SPDX-License-Identifier: MIT
// Starting a drill and presenting its problems.
#include "drill/Drill.h"

#include "drill/ControlRoles.h"
#include "drill/DrillLengths.h"
#include "problems/ProblemSets.h"

#include <iterator>
#include <string>

namespace {

// DrillLength by the selected item of the drill-length choice; no selection gives a drill of one problem.
std::int32_t drillLengthOfItem(std::int32_t itemIndex)
{
    if (itemIndex < 0 || itemIndex >= static_cast<std::int32_t>(std::size(DrillLengths)))
        return 1;
    return DrillLengths[static_cast<std::size_t>(itemIndex)].problems;
}

} // namespace

Drill::Drill(ProblemStores& stores, DrillState& state, RandomSource& random, ProblemView& view)
    : stores_(stores), s_(state), random_(random), view_(view)
{
}

Problem& Drill::current() { return stores_.ProblemStore(s_.CurrentProblem); }
const Problem& Drill::current() const { return stores_.ProblemStore(s_.CurrentProblem); }

void Drill::StartDrill()
{
    view_.show(HoleFrame);
    s_.ClockState = ClockRunning;
    s_.ClockTicks = 0;
    // The score counts the wrong answers of this drill.
    s_.WrongCount = 0;
    // No second drill can start before this one ends.
    view_.disable(StartButton);

    // Wipe the result list: a green rectangle on the green surface leaves plain green.
    view_.setPenColor(clGreen);
    view_.drawRectangle(ResultArea.left, ResultArea.top, ResultArea.right, ResultArea.bottom);

    for (Control scoreControl : {CleanCountCaption, WrongCountCaption, CleanRateCaption, CleanCountBox, WrongCountBox,
                                 CleanRateBox, MinutesBox, SecondsBox, MinutesCaption, SecondsCaption})
        view_.hide(scoreControl);

    BuildPracticeSet(stores_, random_);
    s_.DrillLength = drillLengthOfItem(view_.itemIndex(DrillLengthChoice));

    // The marks are reset before PresentNextProblem marks slot 1 clean.
    for (std::int32_t slot = 1; slot <= s_.DrillLength; ++slot)
        stores_.ProblemStore(slot).Mark = MarkUnseen;
    s_.CurrentProblem = 0;
    PresentNextProblem();

    view_.hide(KeypadCover);
    for (Control key : KeypadPictures)
        view_.enable(key);
}

void Drill::PresentNextProblem()
{
    s_.HoleSide = random_.Random(2);
    if (s_.HoleSide == 0) {
        view_.setLeft(FactorSlot, 240);
        view_.setLeft(AnswerSlot, 115);
        view_.setLeft(HoleFrame, 110);
    } else {
        view_.setLeft(FactorSlot, 115);
        view_.setLeft(AnswerSlot, 240);
        view_.setLeft(HoleFrame, 235);
    }
    // A wrong answer to the previous problem may have left these up.
    view_.hide(MissPicture);
    view_.hide(MissText);

    s_.FirstDigit = 0;
    s_.SecondDigit = 0;
    ++s_.CurrentProblem;
    view_.setText(ProblemNumberBox, std::to_string(s_.CurrentProblem));
    Problem& p = current();
    p.Mark = MarkClean;

    view_.show(TimesSign);
    view_.show(EqualsSign);
    view_.setFontSize(TimesSign, 36);
    view_.setFontSize(EqualsSign, 36);
    view_.setFontSize(RemainderSign, 36);
    view_.setText(TimesSign, "×");
    view_.setText(EqualsSign, "＝");
    s_.EntryStage = EntryFirstDigit;

    // A product below 10 shows a blank tens digit; a 0 in the ones shows the picture of 0.
    const std::int32_t tens = p.Product / 10;
    view_.copyPicture(ProductTensSlot, tens == 0 ? BlankPicture : digitPicture(tens));
    view_.copyPicture(ProductOnesSlot, digitPicture(p.Product % 10));
    view_.copyPicture(FactorSlot, digitPicture(p.Factor));
}
