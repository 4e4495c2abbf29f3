// SPDX-License-Identifier: MIT
#include "records/PracticeDays.h"

#include "records/FactMap.h"
#include "records/LocalTime.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <map>

// Days from civil dates and back after Howard Hinnant's algorithms (public domain): eras of
// 400 years, each starting on 1 March so that the leap day ends a year.
CalendarDay calendarDay(const CalendarDate& date)
{
    // January and February belong to the year before, as the year starts in March.
    const std::int32_t y = date.year - (date.month <= 2 ? 1 : 0);
    // Division rounds towards zero, so 399 is taken off first to round down: year -1 falls in era
    // -1 as its year 399.
    const std::int32_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int32_t yearOfEra = y - era * 400;
    // March counts as month 0 and February as 11. The fraction gives the days before the month: 0
    // for March, 31 for April, 61 for May.
    const std::int32_t dayOfYear = (153 * (date.month + (date.month > 2 ? -3 : 9)) + 2) / 5 + date.day - 1;
    const std::int32_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // An era has 146097 days, and 719468 moves day 0 to 1970-01-01: that date gives 4 × 146097 +
    // 135080 - 719468 = 0.
    return era * 146097 + dayOfEra - 719468;
}

CalendarDate calendarDate(CalendarDay day)
{
    const std::int32_t z = day + 719468;
    const std::int32_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int32_t dayOfEra = z - era * 146097;
    // The leap days are taken out before dividing by 365. The last term matters on the era's final
    // day, 146096, which would otherwise give year 400 instead of 399.
    const std::int32_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int32_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Undoes the month formula of calendarDay: day 306 gives 10, which is January, and the year
    // goes up by one again below.
    const std::int32_t mp = (5 * dayOfYear + 2) / 153;
    const std::int32_t month = mp < 10 ? mp + 3 : mp - 9;
    return {yearOfEra + era * 400 + (month <= 2 ? 1 : 0), month, dayOfYear - (153 * mp + 2) / 5 + 1};
}

// Day 0 was a Thursday, hence the 4. The remainder of a negative number is not positive, so
// earlier days are shifted into 0 to 6: day -5 gives 6, a Saturday.
std::int32_t weekdayOf(CalendarDay day) { return day >= -4 ? (day + 4) % 7 : (day + 5) % 7 + 6; }

std::optional<CalendarDay> localDayOf(std::int64_t milliseconds)
{
    const std::optional<std::tm> local = localTimeOf(milliseconds);
    if (!local)
        return std::nullopt;
    return calendarDay({local->tm_year + 1900, local->tm_mon + 1, local->tm_mday});
}

// Goes through the answers once, keeping a running count of learnt facts that starts from
// `before`, so a day's count includes what was learnt earlier.
std::vector<PracticeDay> practiceDays(const std::vector<RecordedAnswer>& answers, const std::vector<RecordedAnswer>& before)
{
    // Each fact's latest answers, and how many facts are learnt, carried from day to day.
    std::array<std::vector<RecordedAnswer>, FactCount> latest;
    for (const RecordedAnswer& a : before)
        if (isFact(a.factor, a.multiplier))
            latest[static_cast<std::size_t>(factIndex(a.factor, a.multiplier))].push_back(a);
    std::int32_t learnt = 0;
    for (const std::vector<RecordedAnswer>& fact : latest)
        learnt += stateOf(fact) == FactState::Learnt ? 1 : 0;

    // The map keeps the days sorted even when the answers' moments go backwards.
    std::map<CalendarDay, PracticeDay> days;
    for (const RecordedAnswer& a : answers) {
        const std::optional<CalendarDay> day = localDayOf(a.when);
        if (!day)
            continue;
        PracticeDay& practised = days[*day];
        practised.day = *day;
        ++practised.answers;
        practised.firstTries += a.firstTry ? 1 : 0;
        // A negative time counts as 0 and 70000 ms as 60000.
        practised.milliseconds += std::clamp(a.milliseconds, 0, MostMillisecondsPerAnswer);
        if (isFact(a.factor, a.multiplier)) {
            std::vector<RecordedAnswer>& fact = latest[static_cast<std::size_t>(factIndex(a.factor, a.multiplier))];
            const bool wasLearnt = stateOf(fact) == FactState::Learnt;
            fact.push_back(a);
            if (fact.size() > LatestAnswers)
                fact.erase(fact.begin());
            // Only this fact can have changed, so the count moves by 1, 0 or -1 and the other
            // facts need no new look.
            learnt += (stateOf(fact) == FactState::Learnt ? 1 : 0) - (wasLearnt ? 1 : 0);
        }
        // Written again at each answer, so the last one processed for a day leaves its count.
        practised.learnt = learnt;
    }
    std::vector<PracticeDay> result;
    result.reserve(days.size());
    for (const auto& [day, practised] : days)
        result.push_back(practised);
    return result;
}

void addGridBests(std::vector<PracticeDay>& days, const std::vector<GridRunRecord>& runs)
{
    for (const GridRunRecord& run : runs) {
        const std::optional<CalendarDay> day = localDayOf(run.started);
        if (!day || run.milliseconds <= 0)
            continue;
        // The search needs the days in rising order, as practiceDays returns them.
        auto at = std::lower_bound(days.begin(), days.end(), *day, [](const PracticeDay& d, CalendarDay c) { return d.day < c; });
        // A day added here has no answers and takes over the learnt count of the day before it, or
        // 0 when it is the first. insert may move the vector's contents, so its returned iterator
        // is used from here on.
        if (at == days.end() || at->day != *day)
            at = days.insert(at, PracticeDay{*day, 0, 0, 0, at == days.begin() ? 0 : std::prev(at)->learnt, 0});
        // 0 means no run yet and must not win as the smallest time.
        at->gridBest = at->gridBest == 0 ? run.milliseconds : std::min(at->gridBest, run.milliseconds);
    }
}

std::int32_t daysInARow(const std::vector<PracticeDay>& days, CalendarDay today)
{
    std::int32_t count = 0;
    CalendarDay expected = today;
    // From the newest day back: with today 100 and days 97, 99, 100 and 101, 101 is passed over,
    // 100 and 99 count, and 97 ends the row at 2.
    for (auto d = days.rbegin(); d != days.rend(); ++d) {
        if (d->day > today)
            continue;  // a day ahead of today's: a clock set wrong then
        if (d->day != expected)
            break;
        ++count;
        --expected;
    }
    return count;
}

// Goes back to this week's Sunday, then four more weeks: a Wednesday gives today - 3 - 28.
CalendarDay calendarStart(CalendarDay today) { return today - weekdayOf(today) - 7 * (CalendarWeeks - 1); }
