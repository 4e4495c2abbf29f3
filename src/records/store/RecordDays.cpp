// SPDX-License-Identifier: MIT
// A child's days of practice, read through the index on the answers' moments.
#include "records/store/RecordStore.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

#include <ctime>

namespace {

// The first moment of a local calendar day, in ms since 1970 UTC.
std::optional<std::int64_t> dayStart(CalendarDay day)
{
    const CalendarDate date = calendarDate(day);
    std::tm local{};
    local.tm_year = date.year - 1900;
    local.tm_mon = date.month - 1;
    local.tm_mday = date.day;
    local.tm_isdst = -1;
    const std::time_t start = std::mktime(&local);
    if (start == static_cast<std::time_t>(-1))
        return std::nullopt;
    return static_cast<std::int64_t>(start) * 1000;
}

RecordedAnswer answerOf(const QSqlQuery& query)
{
    RecordedAnswer a;
    a.when = query.value(0).toLongLong();
    a.factor = query.value(1).toInt();
    a.multiplier = query.value(2).toInt();
    a.firstTry = query.value(3).toInt() != 0;
    a.milliseconds = query.value(4).toInt();
    return a;
}

}  // namespace

std::vector<PracticeDay> RecordStore::practiceDays(std::int64_t child, CalendarDay from) const
{
    const std::optional<std::int64_t> start = dayStart(from);
    if (!start)
        return {};
    QSqlQuery query(QSqlDatabase::database(connection_));
    // Each fact's latest answers before the first day, through the index of each fact's answers
    // (named: a record that has never been analysed would have the moments' index taken, and the
    // whole record sorted, for each fact).
    std::vector<RecordedAnswer> before;
    if (!query.prepare(QStringLiteral("SELECT at, factor, multiplier, first_try, milliseconds FROM answers INDEXED BY answers_of_fact "
                                      "WHERE child = ? AND factor = ? AND multiplier = ? AND at < ? ORDER BY rowid DESC LIMIT %1")
                           .arg(LatestAnswers)))
        return {};
    for (std::int32_t factor = 1; factor <= 9; ++factor)
        for (std::int32_t multiplier = 1; multiplier <= 9; ++multiplier) {
            for (const QVariant& value : {QVariant::fromValue<qint64>(child), QVariant(factor), QVariant(multiplier), QVariant::fromValue<qint64>(*start)})
                query.addBindValue(value);
            if (!query.exec())
                return {};
            std::vector<RecordedAnswer> ofFact;
            while (query.next())
                ofFact.push_back(answerOf(query));
            before.insert(before.end(), ofFact.rbegin(), ofFact.rend());
        }
    // The answers of the days asked for, through the index of the child's answers by moment.
    std::vector<RecordedAnswer> answers;
    if (!query.prepare(QStringLiteral("SELECT at, factor, multiplier, first_try, milliseconds FROM answers "
                                      "WHERE child = ? AND at >= ? ORDER BY rowid")))
        return {};
    query.addBindValue(QVariant::fromValue<qint64>(child));
    query.addBindValue(QVariant::fromValue<qint64>(*start));
    if (!query.exec())
        return {};
    while (query.next())
        answers.push_back(answerOf(query));
    std::vector<PracticeDay> days = ::practiceDays(answers, before);
    // Each day's best time of 100マス, through the runs' index by child and moment.
    addGridBests(days, gridRuns(child, *start));
    return days;
}
