// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

// EntryStage: which digit the entry waits for; EntryNone before the first drill.
enum EntryStep : std::int32_t {
    EntryNone,
    EntryFirstDigit,
    EntrySecondDigit,
    EntryBothDigits,  // further digits are discarded
};

// FeedbackActive: on from a right answer until the period ends or the next check.
enum Feedback : std::int32_t { FeedbackOff, FeedbackOn };

// ClockState: the drill clock counts while the drill runs; once it ends, the next tick shows the
// time and the clock rests.
enum ClockPhase : std::int32_t { ClockIdle, ClockRunning, ClockStopRequested };

// The drill's variables, all zero (or the first of their values) when the program starts.
struct DrillState {
    std::int32_t DrillLength = 0;     // problems in the running drill: the length chosen, or 1; in order 9 a 段
    std::int32_t CurrentProblem = 0;  // slot of the problem on screen; 0 before the first
    EntryStep EntryStage = EntryNone;
    std::int32_t FirstDigit = 0;
    std::int32_t SecondDigit = 0;
    std::int32_t HoleSide = 0;        // 0: □ × Factor; 1: Factor × □
    ClockPhase ClockState = ClockIdle;
    std::int32_t ClockTicks = 0;      // 100 ms ticks counted while the clock runs
    std::int32_t CheckedUpTo = 0;     // CurrentProblem as of the last check: what the score covers
    std::int32_t WrongCount = 0;      // wrong answers in this drill, from StartDrill on
    Feedback FeedbackActive = FeedbackOff;
    std::int32_t FeedbackTicks = 0;   // ticks counted in the feedback period
    std::int32_t CleanCount = 0;      // problems of the last drill solved at the first try
};
