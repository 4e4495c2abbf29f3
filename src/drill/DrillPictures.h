// SPDX-License-Identifier: MIT
#pragma once

#include "drill/Controls.h"
#include "drill/Keypad.h"

#include <array>
#include <cstdint>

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
