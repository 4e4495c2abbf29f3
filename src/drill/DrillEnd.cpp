// SPDX-License-Identifier: MIT
// The end of a drill: the score and the drill clock.
#include "drill/Drill.h"

#include "drill/DrillPictures.h"

#include <string>

void Drill::FinishDrill()
{
    view_.enable(Button31);
    view_.hide(Image68);

    s_.CleanCount = 0;
    for (std::int32_t slot = 1; slot <= s_.CheckedUpTo; ++slot) {
        if (stores_.ProblemStore(slot).Mark == MarkClean)
            ++s_.CleanCount;
    }

    view_.show(Label15);
    view_.show(Label16);
    view_.show(Label17);
    view_.setFontColor(Label15, clWhite);
    // Each caption ends with an ideographic space.
    view_.setText(Label15, "１回で正解した数　");
    view_.setText(Label16, "まちがった回数　");
    view_.setText(Label17, "１発正解の割合　");

    // The next clock tick shows the time.
    s_.ClockState = ClockStopRequested;

    for (Control box : {Edit2, Edit3, Edit4}) {
        view_.setFontSize(box, 18);
        view_.setFontColor(box, clYellow);
    }
    for (Control box : {Edit2, Edit3, Edit4})
        view_.show(box);
    view_.setText(Edit2, std::to_string(s_.CleanCount));
    view_.setText(Edit3, std::to_string(s_.WrongCount));
    // CheckedUpTo is at least 1 here: the only caller has just checked a problem on screen.
    view_.setText(Edit4, std::to_string(s_.CleanCount * 100 / s_.CheckedUpTo) + "%");

    for (Control slot : {Image24, Image25, Image26, Image27, Image28})
        view_.copyPicture(slot, BlankPicture);
    for (Control sign : {Label6, Label8, Label10})
        view_.setText(sign, "");

    for (Control key : KeypadPictures)
        view_.disable(key);
    view_.show(KeypadCover);
    view_.bringToFront(KeypadCover);
}

void Drill::ClockTick()
{
    if (s_.ClockState == ClockRunning)
        ++s_.ClockTicks;
    if (s_.ClockState == ClockStopRequested) {
        const std::int32_t seconds = s_.ClockTicks / 10;  // tenths dropped
        view_.show(Edit5);
        view_.show(Edit6);
        view_.setFontSize(Edit5, 18);
        view_.setFontSize(Edit6, 18);
        view_.setFontColor(Edit5, clYellow);
        view_.setFontColor(Edit6, clYellow);
        view_.setText(Edit5, std::to_string(seconds / 60));
        view_.setText(Edit6, std::to_string(seconds % 60));
        view_.show(Label14);
        view_.show(Label19);
        view_.setText(Label14, "分");
        view_.setText(Label19, "秒");
        view_.setFontSize(Label14, 14);
        view_.setFontSize(Label19, 14);
        s_.ClockState = ClockIdle;
    }
}
