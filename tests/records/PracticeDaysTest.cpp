// SPDX-License-Identifier: MIT
#include "records/PracticeDays.h"

#include "TokyoTime.h"

#include <gtest/gtest.h>

namespace {

class PracticeDays : public TokyoTime {
protected:
    static constexpr std::int64_t Hour = 3600000;
    // 2026-12-15 in Japan.
    static CalendarDay tuesday() { return calendarDay({2026, 12, 15}); }
    static RecordedAnswer answer(std::int64_t when, std::int32_t factor, std::int32_t multiplier, bool firstTry, std::int32_t ms)
    {
        return {when, factor, multiplier, "product", "shuffled", firstTry, firstTry ? "" : "5", ms, 0, "", false};
    }
};

} // namespace

TEST(Calendar, DaysDatesAndWeekdays)
{
    const struct {
        CalendarDate date;
        CalendarDay day;
        std::int32_t weekday;  // 0 Sunday
    } rows[]{
        {{1970, 1, 1}, 0, 4},     {{1969, 12, 31}, -1, 3}, {{1969, 12, 27}, -5, 6},  {{1969, 12, 21}, -11, 0},
        {{2000, 2, 29}, 11016, 2}, {{2000, 3, 1}, 11017, 3}, {{2026, 12, 16}, 20803, 3}, {{2100, 3, 1}, 47541, 1},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(calendarDay(row.date), row.day) << row.date.year << "-" << row.date.month << "-" << row.date.day;
        EXPECT_EQ(calendarDate(row.day), row.date) << row.day;
        EXPECT_EQ(weekdayOf(row.day), row.weekday) << row.day;
    }
    // Five weeks, Sunday first, the last holding today: Wednesday 2026-12-16 → Sunday 2026-11-15.
    EXPECT_EQ(calendarDate(calendarStart(20803)), (CalendarDate{2026, 11, 15}));
    EXPECT_EQ(calendarStart(calendarDay({2026, 12, 13})), calendarDay({2026, 11, 15})) << "a Sunday starts its own week";
}

// Answers on chosen days: a day without practice has no entry; a drill across midnight counts on
// both days; an answer the clock put earlier (moved backwards) counts on the day it names; a child
// who walked away from a problem practised at most a minute on it.
TEST_F(PracticeDays, EachAnswerCountsOnItsOwnDay)
{
    const std::int64_t tuesdayNoon = Morning + 3 * Hour - 305000;  // 12:25:00
    const std::int64_t beforeMidnight = Morning + 14 * Hour + 29 * 60000;  // 23:59:05
    const std::vector<RecordedAnswer> answers{
        answer(tuesdayNoon, 2, 3, true, 1500),
        answer(tuesdayNoon + 5000, 2, 4, false, 600000),  // ten minutes away
        answer(beforeMidnight, 3, 3, true, 2000),
        answer(beforeMidnight + 60000, 3, 4, true, 2000),  // Wednesday 00:00:05
        answer(tuesdayNoon - 2 * Day, 5, 5, true, 1000),   // the clock set back two days
        answer(Morning + 3 * Day, 4, 4, true, 3000),       // Friday; Thursday without practice
    };
    const std::vector<PracticeDay> days = practiceDays(answers);
    const std::vector<PracticeDay> expected{
        {tuesday() - 2, 1, 1, 1000, 0},
        {tuesday(), 3, 2, 1500 + 60000 + 2000, 0},
        {tuesday() + 1, 1, 1, 2000, 0},
        {tuesday() + 3, 1, 1, 3000, 0},
    };
    EXPECT_EQ(days, expected);
}

// The できた facts at each day's end: a fact learnt on its third sure answer, lost again on a
// wrong one, and facts learnt before the first day counted from the answers before it.
TEST_F(PracticeDays, TheLearntFactsGrowDayByDay)
{
    const std::vector<RecordedAnswer> before{answer(Morning - 10 * Day, 9, 9, true, 900), answer(Morning - 10 * Day + 1000, 9, 9, true, 900),
                                             answer(Morning - 10 * Day + 2000, 9, 9, true, 900)};
    const std::vector<RecordedAnswer> answers{
        answer(Morning, 7, 8, true, 2000),          answer(Morning + 1000, 7, 8, true, 2000),
        answer(Morning + Day, 7, 8, true, 2000),    // learnt on Wednesday
        answer(Morning + 2 * Day, 9, 9, false, 900),  // 9 × 9 is no longer sure on Thursday
    };
    const std::vector<PracticeDay> days = practiceDays(answers, before);
    ASSERT_EQ(days.size(), 3u);
    EXPECT_EQ(days[0].learnt, 1) << "9 × 9, from before";
    EXPECT_EQ(days[1].learnt, 2);
    EXPECT_EQ(days[2].learnt, 1);
}

TEST_F(PracticeDays, DaysInARowEndToday)
{
    const auto on = [](std::vector<CalendarDay> list) {
        std::vector<PracticeDay> days;
        for (CalendarDay d : list)
            days.push_back({d, 1, 1, 1000, 0});
        return days;
    };
    const CalendarDay today = tuesday();
    const struct {
        std::vector<CalendarDay> days;
        std::int32_t inARow;
    } rows[]{
        {{}, 0},
        {{today}, 1},
        {{today - 2, today - 1, today}, 3},
        {{today - 5, today - 4, today - 2, today - 1, today}, 3},
        {{today - 2, today - 1}, 0},                // not today yet
        {{today - 1, today, today + 3}, 2},         // a day the clock put ahead is passed over
    };
    for (const auto& row : rows)
        EXPECT_EQ(daysInARow(on(row.days), today), row.inARow) << row.days.size() << " days";
}
