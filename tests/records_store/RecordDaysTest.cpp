// SPDX-License-Identifier: MIT
// The days of practice the record sums up from a day on are those of every answer: the same
// counts, times and できた facts as the whole record's answers give for those days.
#include "records/PracticeDays.h"
#include "TwoChildrenRecord.h"

#include <cstdlib>
#include <random>

namespace {

// The days fall on Japan's calendar, whatever the machine's.
class RecordDays : public TwoChildrenRecord {
protected:
    void SetUp() override
    {
        ::setenv("TZ", "Asia/Tokyo", 1);
        ::tzset();
        TwoChildrenRecord::SetUp();
    }
    void TearDown() override
    {
        ::unsetenv("TZ");
        ::tzset();
    }
};

}  // namespace

TEST_F(RecordDays, TheDaysFromADayOnAreThoseOfTheWholeRecord)
{
    // Sixty days from 2026-10-01 09:00 in Japan, practice on most of them, late in the evening on
    // some (so that a drill runs past midnight), slips and slow answers among them, another
    // child's answers in between.
    constexpr std::int64_t October = 1790812800000, Day = 86400000;
    std::mt19937 random(11);
    for (int d = 0; d < 60; ++d) {
        if (d % 7 == 3)
            continue;
        const std::int64_t start = October + d * Day + (d % 5 == 0 ? 14 * 3600000 + 59 * 60000 : 0);
        for (int n = 0; n < 20; ++n) {
            RecordedAnswer a;
            a.when = start + n * 6000;
            a.factor = 2 + static_cast<int>(random() % 5);
            a.multiplier = 1 + static_cast<int>(random() % 9);
            a.firstTry = random() % 6 != 0;
            a.milliseconds = random() % 8 == 0 ? 90000 : 1500;
            ASSERT_TRUE(store->add(child, a, error)) << error.toStdString();
            a.firstTry = !a.firstTry;
            ASSERT_TRUE(store->add(other, a, error)) << error.toStdString();
        }
    }
    const std::vector<PracticeDay> whole = practiceDays(store->answers(taro));
    // 51 days of practice, and day 31, which has none of its own, from day 30's late drill.
    ASSERT_EQ(whole.size(), 52u);
    for (const CalendarDay from : {calendarDay({2026, 10, 1}), calendarDay({2026, 11, 3}), calendarDay({2026, 12, 15})}) {
        std::vector<PracticeDay> tail;
        for (const PracticeDay& day : whole)
            if (day.day >= from)
                tail.push_back(day);
        EXPECT_EQ(store->practiceDays(child, from), tail) << "from day " << from;
    }
}
