// SPDX-License-Identifier: MIT
#pragma once

#include "common/Translatable.h"
#include "drill/Controls.h"
#include "drill/Keypad.h"

#include <array>
#include <cstdint>

// The controls the drill works with, by their role; the window knows them by their control names,
// which stand only here and in the window's layout table.

// The problem row, left to right: the blank's frame and slot, the factor, the product's two
// digits, the remainder sign and the slot of an answer's second digit.
inline constexpr Control HoleFrame = Image68;
inline constexpr Control AnswerSlot = Image27;
inline constexpr Control TimesSign = Label6;
inline constexpr Control FactorSlot = Image26;
inline constexpr Control EqualsSign = Label8;
inline constexpr Control ProductTensSlot = Image24;
inline constexpr Control ProductOnesSlot = Image25;
inline constexpr Control RemainderSign = Label10;
inline constexpr Control SecondDigitSlot = Image28;

// Feedback: the mouse face with "ちがうよ", the reward picture with "ＯＫ!".
inline constexpr Control MissPicture = Image1;
inline constexpr Control MissText = Label12;
inline constexpr Control RewardSlot = Image2;
inline constexpr Control OkText = Label13;

// Starting a drill: the start button, the choice of its length, the problem's number.
inline constexpr Control StartButton = Button31;
inline constexpr Control DrillLengthChoice = RadioGroup1;
inline constexpr Control ProblemNumberBox = Edit1;

// The score and the clock, each box with its caption.
inline constexpr Control CleanCountCaption = Label15;
inline constexpr Control CleanCountBox = Edit2;
inline constexpr Control WrongCountCaption = Label16;
inline constexpr Control WrongCountBox = Edit3;
inline constexpr Control CleanRateCaption = Label17;
inline constexpr Control CleanRateBox = Edit4;
inline constexpr Control MinutesBox = Edit5;
inline constexpr Control MinutesCaption = Label14;
inline constexpr Control SecondsBox = Edit6;
inline constexpr Control SecondsCaption = Label19;
// A word of praise for the drill just ended, beside the score.
inline constexpr Control PraiseText = Label21;

// The score's and the clock's captions, as the window shows them beside their boxes; a screen
// reader names each box by its caption. The score's captions end with an ideographic space.
inline constexpr const char* CleanCountText = QT_TRANSLATE_NOOP("velmora", "１回で正解した数　");
inline constexpr const char* WrongCountText = QT_TRANSLATE_NOOP("velmora", "まちがった回数　");
inline constexpr const char* CleanRateText = QT_TRANSLATE_NOOP("velmora", "１発正解の割合　");
inline constexpr const char* MinutesText = QT_TRANSLATE_NOOP("velmora", "分");
inline constexpr const char* SecondsText = QT_TRANSLATE_NOOP("velmora", "秒");
inline constexpr const char* ProblemNumberText = QT_TRANSLATE_NOOP("velmora", "問題の番号");

// The keypad's clear key, to a screen reader.
inline constexpr const char* ClearKeyText = QT_TRANSLATE_NOOP("velmora", "クリア");

// The verdicts.
inline constexpr const char* OkWord = QT_TRANSLATE_NOOP("velmora", "ＯＫ!");
inline constexpr const char* MissWord = QT_TRANSLATE_NOOP("velmora", "ちがうよ");

// The window's instruction line and the artwork credit.
inline constexpr Control InstructionLine = Label18;
inline constexpr Control CreditLabel = Label20;

// The hidden picture controls the drill copies from.

inline constexpr Control BlankPicture = Image23;
inline constexpr Control MouseFace = Image3;
inline constexpr Control FirstTryMark = Image12;  // a small red ball
inline constexpr Control MissedMark = Image13;    // a small yellow ball

// The digit pictures 0 to 9.
inline constexpr std::array<Control, 10> DigitPictures{
    Image22, Image11, Image14, Image15, Image16, Image17, Image18, Image19, Image20, Image21};

// The reward pictures, numbered 0 to 18 as the right-answer step draws them.
inline constexpr std::array<Control, 19> RewardPictures{
    Image4,  Image5,  Image6,  Image7,  Image8,  Image9,  Image10, Image39, Image29, Image30,
    Image31, Image32, Image33, Image34, Image35, Image36, Image37, Image38, Image40};

// Covers the keypad, which is disabled, while no drill runs.
inline constexpr Control KeypadCover = Image64;

// Picture of digit d, 0 to 9.
constexpr Control digitPicture(std::int32_t d) { return DigitPictures.at(static_cast<std::size_t>(d)); }
