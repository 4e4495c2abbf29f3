// SPDX-License-Identifier: MIT
#pragma once

#include "records/Answers.h"
#include "records/HundredGridRuns.h"

#include <cstdint>
#include <optional>
#include <vector>

// A child's days of practice, as the record sums them up for 「がんばったひ」.

// A day of the calendar, counted from 1970-01-01 (day 0), with no time of day and no time zone.
using CalendarDay = std::int32_t;

struct CalendarDate {
    std::int32_t year = 1970, month = 1, day = 1;
    bool operator==(const CalendarDate&) const = default;
};

// The day of a date (any date of the Gregorian calendar, also before 1970), and back.
CalendarDay calendarDay(const CalendarDate& date);
CalendarDate calendarDate(CalendarDay day);
// 0 for Sunday, 1 for Monday … 6 for Saturday.
std::int32_t weekdayOf(CalendarDay day);
// The day of a moment of the record (milliseconds since 1970 UTC) on the child's local calendar;
// nothing where the system cannot say.
std::optional<CalendarDay> localDayOf(std::int64_t milliseconds);

// An answer counts at most this long as time spent practising: a child who walks away from a
// problem has not practised while away.
inline constexpr std::int32_t MostMillisecondsPerAnswer = 60000;

// One day on which the child practised.
struct PracticeDay {
    CalendarDay day = 0;
    std::int32_t answers = 0;
    std::int32_t firstTries = 0;    // of them, right at the first try
    std::int64_t milliseconds = 0;  // time answering: each answer's time, at most MostMillisecondsPerAnswer
    std::int32_t learnt = 0;        // できた facts at the day's end (see FactMap.h)
    std::int32_t gridBest = 0;      // the day's best time of 100マス in ms; 0 when no run ended that day
    bool operator==(const PracticeDay&) const = default;
};

// The days of the answers, oldest day first, each answer on the local day of its own moment (a
// drill across midnight counts on both days; a clock moved backwards puts an answer on the day
// its moment names). `before`: each fact's latest answers before the first of `answers` (see
// RecordStore::latestAnswers), from which the できた count goes on. `answers` in the order they
// were given (the record's order), which decides a fact's latest answers where moments disagree.
std::vector<PracticeDay> practiceDays(const std::vector<RecordedAnswer>& answers,
                                      const std::vector<RecordedAnswer>& before = {});

// The days with each run's day given its best time of 100マス (a run on the local day it
// started); a day of runs alone (no answers counted: a clock set back) joins the days in order.
void addGridBests(std::vector<PracticeDay>& days, const std::vector<GridRunRecord>& runs);

// How many days in a row the child has practised, up to and with `today`; 0 when not today.
std::int32_t daysInARow(const std::vector<PracticeDay>& days, CalendarDay today);

// The calendar of 「がんばったひ」: five weeks, Sunday to Saturday, the last the week of `today`;
// its first day.
inline constexpr std::int32_t CalendarWeeks = 5;
CalendarDay calendarStart(CalendarDay today);
