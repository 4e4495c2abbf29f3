// SPDX-License-Identifier: MIT
// A child's answers and はなまる by name: how many, all of them, and the stamps of the けんてい.
#include "records/store/RecordStore.h"
#include "records/store/SqliteReason.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>

// Reads and writes a child's answers and stamps for callers that know the child by name. Each
// method first looks up the child's number with idOf and then queries by that number on the
// store's named connection. A read gives zero or an empty list both for a name without a record
// and for a query that fails, so callers cannot tell these apart; a write returns false and puts
// the reason in the error text.
std::int64_t RecordStore::answerCount(const QString& name) const
{
    const std::optional<std::int64_t> child = idOf(name);
    QSqlQuery query(QSqlDatabase::database(connection_));
    if (child && runWith(query, QStringLiteral("SELECT count(*) FROM answers WHERE child = ?"), {QVariant::fromValue<qint64>(*child)}) &&
        query.next())
        return query.value(0).toLongLong();
    return 0;
}

bool RecordStore::add(const QString& name, const RecordedAnswer& a, QString& error)
{
    const std::optional<std::int64_t> child = idOf(name);
    // The overload taking the child's number does the writing and fills in the error itself if it
    // fails.
    if (child)
        return add(*child, a, error);
    error = noRecordOf(name);
    return false;
}

std::vector<RecordedAnswer> RecordStore::answers(const QString& name) const
{
    std::vector<RecordedAnswer> answers;
    const std::optional<std::int64_t> child = idOf(name);
    QSqlQuery query(QSqlDatabase::database(connection_));
    // The LEFT JOIN keeps answers that belong to no drill; an inner join would drop them. Their
    // drill columns are null and read below as 0, an empty part and not finished. The order is
    // that of the row ids, not of the moments, so a caller that needs the oldest first has to
    // sort.
    if (!child || !runWith(query, QStringLiteral("SELECT at, factor, multiplier, form, drill_order, first_try, wrong, milliseconds, drills.id, "
                                             "drills.part, drills.finished FROM answers LEFT JOIN drills ON answers.drill = drills.id "
                                             "WHERE answers.child = ? ORDER BY answers.rowid"),
                       {QVariant::fromValue<qint64>(*child)}))
        return answers;
    // The values fill the struct by position, so the order of the selected columns and that of
    // RecordedAnswer's members have to change together.
    while (query.next())
        answers.push_back({query.value(0).toLongLong(), query.value(1).toInt(), query.value(2).toInt(),
                           query.value(3).toString().toStdString(), query.value(4).toString().toStdString(),
                           query.value(5).toInt() != 0, query.value(6).toString().toStdString(), query.value(7).toInt(),
                           query.value(8).toLongLong(), query.value(9).toString().toStdString(), query.value(10).toInt() != 0});
    return answers;
}

bool RecordStore::addStamp(const QString& name, const KenteiStamp& stamp, QString& error)
{
    const std::optional<std::int64_t> id = idOf(name);
    if (!id) {
        error = noRecordOf(name);
        return false;
    }
    const QVariant child = QVariant::fromValue<qint64>(*id);
    QSqlQuery query(QSqlDatabase::database(connection_));
    // A step stamped already keeps its earliest date and the seconds it was passed with.
    const bool written = runWith(query,
                             QStringLiteral("INSERT INTO stamps (child, times_table, step, passed_on, seconds) VALUES (?, ?, ?, ?, ?) "
                                            "ON CONFLICT (child, times_table, step) DO UPDATE SET passed_on = excluded.passed_on, "
                                            "seconds = excluded.seconds, on_server = 0 WHERE excluded.passed_on < stamps.passed_on"),
                             {child, stamp.table, QString::fromLatin1(kenteiStepKey(stamp.step)),
                              QVariant::fromValue<qint64>(stamp.passedOn), stamp.seconds});
    // A stamp that is not earlier than the one kept changes no row, yet the statement succeeds, so
    // the caller gets true. The error text is left alone on success.
    if (!written)
        error = sqliteReason(query.lastError());
    return written;
}

std::vector<KenteiStamp> RecordStore::stamps(const QString& name) const
{
    std::vector<KenteiStamp> stamps;
    const std::optional<std::int64_t> child = idOf(name);
    QSqlQuery query(QSqlDatabase::database(connection_));
    if (!child || !runWith(query, QStringLiteral("SELECT times_table, step, passed_on, seconds FROM stamps WHERE child = ?"),
                       {QVariant::fromValue<qint64>(*child)}))
        return stamps;
    while (query.next()) {
        // A row whose step key is not recognised is passed over, and the other stamps are still
        // returned.
        const std::optional<KenteiStep> step = kenteiStepOfKey(query.value(1).toString().toStdString());
        if (step)
            stamps.push_back({query.value(0).toInt(), *step, query.value(2).toLongLong(), query.value(3).toInt()});
    }
    // The query sets no order, so it is made here: by table first, then by the step's place in the
    // enum. Any step of table 2 comes before the first step of table 3.
    std::sort(stamps.begin(), stamps.end(), [](const KenteiStamp& a, const KenteiStamp& b) {
        return std::pair(a.table, static_cast<int>(a.step)) < std::pair(b.table, static_cast<int>(b.step));
    });
    return stamps;
}
