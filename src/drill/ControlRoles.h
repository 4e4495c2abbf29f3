// SPDX-License-Identifier: MIT
#pragma once

#include "common/Translatable.h"
#include "drill/Controls.h"
#include "drill/Keypad.h"

#include <array>
#include <cstdint>

// The texts the drill writes beside its controls, and the pictures it copies from by what they
// stand for: the digits and the rewards.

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

// The digit pictures 0 to 9.
inline constexpr std::array<Control, 10> DigitPictures{
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9};

// The reward pictures, numbered 0 to 18 as the right-answer step draws them.
inline constexpr std::array<Control, 19> RewardPictures{
    Sunflower, Tomato, MandarinOrange, RedApple, Peach, Grapes, Chestnut, Girl, WhiteRabbit, Bear,
    Giraffe,   Mushrooms, Crab,        Horse,    Cow,   Lion,   Chick,    Monkey, Boy};

// Picture of digit d, 0 to 9.
constexpr Control digitPicture(std::int32_t d) { return DigitPictures.at(static_cast<std::size_t>(d)); }
