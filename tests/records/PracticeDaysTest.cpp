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

}  // namespace

TEST(Calendar, DaysDatesAndWeekdays)
{
    const struct {
        CalendarDate date;
        CalendarDay day;
        std::int32_t weekday;  // 0 Sunday
    } rows[]{
        {{1970, 1, 1}, 0, 4},
        {{1969, 12, 31}, -1, 3},
        {{1969, 12, 27}, -5, 6},
        {{1969, 12, 21}, -11, 0},
        {{2000, 2, 29}, 11016, 2},
        {{2000, 3, 1}, 11017, 3},
        {{2026, 12, 16}, 20803, 3},
        {{2100, 3, 1}, 47541, 1},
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
    const std::int64_t tuesdayNoon = Morning + 3 * Hour - 305000;          // 12:25:00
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
        answer(Morning, 7, 8, true, 2000), answer(Morning + 1000, 7, 8, true, 2000),
        answer(Morning + Day, 7, 8, true, 2000),      // learnt on Wednesday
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
        {{today - 2, today - 1}, 0},         // not today yet
        {{today - 1, today, today + 3}, 2},  // a day the clock put ahead is passed over
    };
    for (const auto& row : rows)
        EXPECT_EQ(daysInARow(on(row.days), today), row.inARow) << row.days.size() << " days";
}

// Each day's best 100マス time: the shortest run that started that day (a run past midnight counts
// on the day it started); a day of runs without answers joins the days in order, carrying the
// できた count of the day before.
TEST_F(PracticeDays, EachDayKeepsItsBest100MasuTime)
{
    std::vector<PracticeDay> days = practiceDays({answer(Morning, 2, 3, true, 1500), answer(Morning + 2 * Day, 2, 4, true, 1500)});
    days[0].learnt = 4;
    const auto run = [](std::int64_t started, std::int32_t ms) { return GridRunRecord{started, ms, 0, 100, 0}; };
    addGridBests(days, {
                           run(Morning + Hour, 95000),
                           run(Morning + 2 * Hour, 80000),
                           run(Morning + 3 * Hour, 88000),
                           run(Morning + 14 * Hour + 29 * 60000, 70000),  // Tuesday 23:59:05, over on Wednesday
                           run(Morning + 2 * Day, 120000),
                           run(Morning + 4 * Day, 0),  // no time: never a best
                       });
    const std::vector<std::pair<CalendarDay, std::int32_t>> expected{{tuesday(), 70000}, {tuesday() + 2, 120000}};
    std::vector<std::pair<CalendarDay, std::int32_t>> bests;
    for (const PracticeDay& d : days)
        bests.emplace_back(d.day, d.gridBest);
    EXPECT_EQ(bests, expected);

    addGridBests(days, {run(Morning + Day, 99000)});
    ASSERT_EQ(days.size(), 3u);
    EXPECT_EQ(days[1], (PracticeDay{tuesday() + 1, 0, 0, 0, 4, 99000})) << "Wednesday: runs alone, the count of Tuesday";
    EXPECT_EQ(days[2].day, tuesday() + 2);
}

TEST(GridTimes, BestAndLastFiveNewestFirst)
{
    const auto runs = [](std::initializer_list<std::int32_t> times) {
        std::vector<GridRunRecord> made;
        std::int64_t started = 1000;
        for (std::int32_t ms : times)
            made.push_back({started += 600000, ms, 1, 99, 0});
        return made;
    };
    const auto timesOfLastFive = [](const GridTimes& t) {
        std::vector<std::int32_t> times;
        for (const GridRunRecord& r : t.lastFive)
            times.push_back(r.milliseconds);
        return times;
    };
    const struct {
        const char* name;
        std::vector<GridRunRecord> runs;
        std::optional<std::int32_t> best;
        std::vector<std::int32_t> lastFive;
    } cases[]{
        {"no run", {}, std::nullopt, {}},
        {"one run", runs({91000}), 91000, {91000}},
        {"best in the middle", runs({91000, 72000, 88000}), 72000, {88000, 72000, 91000}},
        {"best older than the last five", runs({60000, 91000, 72000, 88000, 99000, 101000, 95000}), 60000, {95000, 101000, 99000, 88000, 72000}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const GridTimes times = gridTimesOf(c.runs);
        EXPECT_EQ(times.best, c.best);
        EXPECT_EQ(timesOfLastFive(times), c.lastFive);
    }
}
