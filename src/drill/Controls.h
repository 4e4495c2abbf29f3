// SPDX-License-Identifier: MIT
#pragma once

#include "common/NamedEnum.h"

// The controls of the drill window, each named for what it is, so that a drill rule reads like
// its description: view.copyPicture(AnswerSlot, BlankPicture). The window gives each widget its
// name as its object name, by which tests and screen readers' tools find it.
#define VELMORA_WINDOW_CONTROLS(X) \
    /* The feedback: the mouse face with 「ちがうよ」, the reward picture with 「ＯＫ!」. */ \
    X(MissPicture) X(RewardSlot) \
    /* The pictures the drill copies from, never shown: the mouse, the reward cartoons, the \
       digits, the result marks, the blank. */ \
    X(MouseFace) X(Sunflower) X(Tomato) X(MandarinOrange) X(RedApple) X(Peach) X(Grapes) X(Chestnut) \
    X(Digit1) X(FirstTryMark) X(MissedMark) X(Digit2) X(Digit3) X(Digit4) X(Digit5) X(Digit6) \
    X(Digit7) X(Digit8) X(Digit9) X(Digit0) X(BlankPicture) \
    /* The problem row's picture slots. */ \
    X(ProductTensSlot) X(ProductOnesSlot) X(FactorSlot) X(AnswerSlot) X(SecondDigitSlot) \
    /* More reward cartoons. */ \
    X(WhiteRabbit) X(Bear) X(Giraffe) X(Mushrooms) X(Crab) X(Horse) X(Cow) X(Lion) X(Chick) \
    X(Monkey) X(Girl) X(Boy) \
    /* The keypad's keys, their pressed looks, the place a key keeps its normal look, the cover. */ \
    X(Key0) X(Key0Pressed) X(KeyNormalLook) X(Key1) X(Key2) X(Key3) X(Key4) X(Key5) X(Key6) \
    X(Key7) X(Key8) X(Key9) X(Key1Pressed) X(Key2Pressed) X(Key3Pressed) X(Key4Pressed) \
    X(Key5Pressed) X(Key6Pressed) X(Key7Pressed) X(Key8Pressed) X(Key9Pressed) X(KeyClear) \
    X(KeyClearPressed) X(KeypadCover) X(HoleFrame) \
    /* Labels: the row's signs, the verdicts, the captions of the clock and the score, the \
       instruction, the credit and the praise. */ \
    X(TimesSign) X(EqualsSign) X(RemainderSign) X(MissText) X(OkText) X(MinutesCaption) \
    X(CleanCountCaption) X(WrongCountCaption) X(CleanRateCaption) X(InstructionLine) \
    X(SecondsCaption) X(CreditLabel) X(PraiseText) \
    /* The boxes of the problem's number, the score and the clock. */ \
    X(ProblemNumberBox) X(CleanCountBox) X(WrongCountBox) X(CleanRateBox) X(MinutesBox) X(SecondsBox) \
    X(StartButton) X(DrillLengthChoice)

// The control's name, as "AnswerSlot": controlName(AnswerSlot).
VELMORA_NAMED_ENUM(Control, ControlCount, controlName, VELMORA_WINDOW_CONTROLS)
