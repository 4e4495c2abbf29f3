// SPDX-License-Identifier: MIT
// The end of a drill: the score and the drill clock.
#include "drill/Drill.h"

#include "drill/ControlRoles.h"

#include <iterator>
#include <string>

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace {

// A word for the child by the share of problems solved at the first try, in whole percent.
struct Praise {
    // Lowest whole percent that earns the words, itself included.
    std::int32_t fromPercent;
    // The macro only marks the text for translation, so praiseFor hands back the source words.
    const char* words;
};

// Rows must fall from the highest threshold to the lowest, because praiseFor takes the first one
// reached. The row at 0 catches every remaining score.
constexpr Praise PraiseWords[]{
    {100, QT_TRANSLATE_NOOP("velmora", "ぜんぶ１回でできたね！")},
    {80, QT_TRANSLATE_NOOP("velmora", "よくできたね！")},
    {50, QT_TRANSLATE_NOOP("velmora", "がんばったね！")},
    {0, QT_TRANSLATE_NOOP("velmora", "さいごまでできたね！")},
};

} // namespace

const char* praiseFor(std::int32_t cleanPercent)
{
    // With 85 percent the row of 100 is passed over and the row of 80 answers; 79 falls through to
    // the row of 50.
    for (const Praise& praise : PraiseWords)
        if (cleanPercent >= praise.fromPercent)
            return praise.words;
    // Reached only by a percent below 0, so the caller gets a text and not nullptr.
    return PraiseWords[std::size(PraiseWords) - 1].words;
}

void Drill::FinishDrill()
{
    view_.enable(StartButton);
    view_.hide(HoleFrame);

    // The count is made afresh from the marks in slots 1 to CheckedUpTo, so a value left by an
    // earlier drill does not add to it.
    s_.CleanCount = 0;
    for (std::int32_t slot = 1; slot <= s_.CheckedUpTo; ++slot) {
        if (stores_.ProblemStore(slot).Mark == ProblemMark::Clean)
            ++s_.CleanCount;
    }

    view_.show(CleanCountCaption);
    view_.show(WrongCountCaption);
    view_.show(CleanRateCaption);
    view_.setFontColor(CleanCountCaption, WhiteColor);
    view_.setText(CleanCountCaption, CleanCountText);
    view_.setText(WrongCountCaption, WrongCountText);
    view_.setText(CleanRateCaption, CleanRateText);

    // The next clock tick shows the time.
    s_.ClockState = ClockStopRequested;

    for (Control box : {CleanCountBox, WrongCountBox, CleanRateBox}) {
        view_.setFontSize(box, 18);
        view_.setFontColor(box, YellowColor);
    }
    for (Control box : {CleanCountBox, WrongCountBox, CleanRateBox})
        view_.show(box);
    view_.setText(CleanCountBox, std::to_string(s_.CleanCount));
    view_.setText(WrongCountBox, std::to_string(s_.WrongCount));
    // CheckedUpTo is at least 1 here: the only caller has just checked a problem on screen.
    const std::int32_t percent = s_.CleanCount * 100 / s_.CheckedUpTo;
    // The division drops the fraction: 2 clean of 3 give 66%, and 100% appears only when every
    // checked problem is clean.
    view_.setText(CleanRateBox, std::to_string(percent) + "%");

    blankRowAndCoverKeypad();

    // Last, when the score stands: the praise is read out together with it.
    view_.show(PraiseText);
    view_.setText(PraiseText, praiseFor(percent));
    if (listener_)
        listener_->drillFinished();
}

// Ends a running drill without a score or praise. Feedback is switched off and its pictures hidden
// here, since the drill may be cut short in the middle of a feedback period.
void Drill::StopDrill()
{
    if (!running())
        return;
    // Idle and not ClockStopRequested, so the next tick writes no time for a drill that was broken
    // off.
    s_.ClockState = ClockIdle;
    s_.FeedbackActive = FeedbackOff;
    s_.FeedbackTicks = 0;
    view_.enable(StartButton);
    view_.hide(HoleFrame);
    for (Control feedback : {OkText, MissPicture, MissText})
        view_.hide(feedback);
    blankRowAndCoverKeypad();
    if (listener_)
        listener_->drillStopped();
}

void Drill::blankRowAndCoverKeypad()
{
    // The slots stay visible and take a copy of the blank picture, so no digit of the last problem
    // remains.
    for (Control slot : {ProductTensSlot, ProductOnesSlot, FactorSlot, AnswerSlot, SecondDigitSlot})
        view_.copyPicture(slot, BlankPicture);
    for (Control sign : {TimesSign, EqualsSign, RemainderSign})
        view_.setText(sign, "");

    // The keys are disabled as well as covered, and the cover has to come to the front to lie over
    // their pictures.
    for (Control key : KeypadPictures)
        view_.disable(key);
    view_.show(KeypadCover);
    view_.bringToFront(KeypadCover);
}

// Called every 100 ms. It counts while the drill runs, writes the time once after FinishDrill has
// asked for it, and does nothing when idle.
void Drill::ClockTick()
{
    if (s_.ClockState == ClockRunning)
        ++s_.ClockTicks;
    if (s_.ClockState == ClockStopRequested) {
        // 754 ticks make 75 seconds, shown as 1 minute and 15 seconds.
        const std::int32_t seconds = s_.ClockTicks / 10;  // tenths dropped
        view_.show(MinutesBox);
        view_.show(SecondsBox);
        view_.setFontSize(MinutesBox, 18);
        view_.setFontSize(SecondsBox, 18);
        view_.setFontColor(MinutesBox, YellowColor);
        view_.setFontColor(SecondsBox, YellowColor);
        view_.setText(MinutesBox, std::to_string(seconds / 60));
        view_.setText(SecondsBox, std::to_string(seconds % 60));
        view_.show(MinutesCaption);
        view_.show(SecondsCaption);
        view_.setText(MinutesCaption, MinutesText);
        view_.setText(SecondsCaption, SecondsText);
        view_.setFontSize(MinutesCaption, 14);
        view_.setFontSize(SecondsCaption, 14);
        // Back to idle, so later ticks do not write the time again.
        s_.ClockState = ClockIdle;
    }
}
