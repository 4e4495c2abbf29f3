// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

// The drill's variables, all zero when the program starts.
struct DrillState {
    std::int32_t DrillLength = 0;     // problems in the running drill: the length chosen, or 1; in order 9 a 段
    std::int32_t CurrentProblem = 0;  // slot of the problem on screen; 0 before the first
    std::int32_t EntryStage = 0;      // EntryFirstDigit, EntrySecondDigit or EntryBothDigits
    std::int32_t FirstDigit = 0;
    std::int32_t SecondDigit = 0;
    std::int32_t HoleSide = 0;        // 0: □ × Factor; 1: Factor × □
    std::int32_t ClockState = 0;      // ClockIdle, ClockRunning or ClockStopRequested
    std::int32_t ClockTicks = 0;      // 100 ms ticks counted while the clock runs
    std::int32_t CheckedUpTo = 0;     // CurrentProblem as of the last check: what the score covers
    std::int32_t WrongCount = 0;      // wrong answers in this drill, from StartDrill on
    std::int32_t FeedbackActive = 0;  // FeedbackOn from a right answer until the period ends or the next check
    std::int32_t FeedbackTicks = 0;   // ticks counted in the feedback period
    std::int32_t CleanCount = 0;      // problems of the last drill solved at the first try
};

// EntryStage: which digit the entry waits for; 0 before the first drill.
inline constexpr std::int32_t EntryFirstDigit = 1;
inline constexpr std::int32_t EntrySecondDigit = 2;
inline constexpr std::int32_t EntryBothDigits = 3;  // further digits are discarded

// FeedbackActive.
inline constexpr std::int32_t FeedbackOff = 0;
inline constexpr std::int32_t FeedbackOn = 1;

// ClockState.
inline constexpr std::int32_t ClockIdle = 0;
inline constexpr std::int32_t ClockRunning = 3;
inline constexpr std::int32_t ClockStopRequested = 4;
