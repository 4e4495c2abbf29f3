// SPDX-License-Identifier: MIT
// A child's answers and drills by the child's number, which a rename leaves as it is: each drill
// begun with the child's first answer in it, finished when it is played to its end (a stopped
// drill stays unfinished).
#include "records/store/RecordStore.h"
#include "records/store/SqliteReason.h"
#include "records/FactMap.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>

namespace {

// A query prepared with its values bound; false when it cannot be prepared.
bool prepareWith(QSqlQuery& query, const QString& sql, const QVariantList& values)
{
    // The values are bound in the order of the question marks, whether or not preparing worked. On
    // false the caller must not run the query, and its lastError holds the reason.
    const bool prepared = query.prepare(sql);
    for (const QVariant& value : values)
        query.addBindValue(value);
    return prepared;
}

} // namespace

// Runs a prepared and bound query in a transaction of its own, together with setting the
// database's application_id to the store's mark when there is one, so that both are kept or
// neither. The caller must have no transaction open on this connection, as SQLite does not nest
// BEGIN.
bool RecordStore::writeMarked(QSqlQuery& query, QString& error)
{
    const QSqlDatabase db = QSqlDatabase::database(connection_);
    QSqlQuery step(db);
    // IMMEDIATE takes the write lock now rather than at the insert. If another connection holds
    // it, the failure comes here, where there is nothing yet to roll back.
    if (!step.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
        error = sqliteReason(step.lastError());
        return false;
    }
    if (!query.exec()) {
        error = sqliteReason(query.lastError());
    } else if (mark_ != 0 && !step.exec(QStringLiteral("PRAGMA application_id = %1").arg(mark_))) {
        error = sqliteReason(step.lastError());
    } else if (!step.exec(QStringLiteral("COMMIT"))) {
        error = sqliteReason(step.lastError());
    } else {
        return true;
    }
    // Reached from each failure after BEGIN, a failed COMMIT included, which can leave the
    // transaction open and would make the next BEGIN fail. The reason has been stored by then, and
    // a separate query object does the rollback.
    QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
    return false;
}

std::optional<QString> RecordStore::nameOf(std::int64_t child) const
{
    QSqlQuery query(QSqlDatabase::database(connection_));
    // No such child and a failed query both give nullopt.
    if (runWith(query, QStringLiteral("SELECT name FROM children WHERE id = ?"), {QVariant::fromValue<qint64>(child)}) && query.next())
        return query.value(0).toString();
    return std::nullopt;
}

bool RecordStore::add(std::int64_t child, const RecordedAnswer& a, QString& error)
{
    QSqlQuery query(QSqlDatabase::database(connection_));
    // An answer outside any drill is stored with NULL rather than 0; latestAnswers tests for that
    // NULL.
    const QVariant drill = a.drill > 0 ? QVariant::fromValue<qint64>(a.drill) : QVariant(QMetaType(QMetaType::LongLong));
    // Selecting the id from children makes the check for the child and the insert one statement,
    // so the child cannot vanish between them; for a missing child no row is inserted. The child's
    // number is bound last because its question mark stands in the WHERE.
    const bool ran = prepareWith(
        query,
        QStringLiteral("INSERT INTO answers (child, at, factor, multiplier, form, drill_order, first_try, wrong, milliseconds, drill, uuid) "
                       "SELECT id, ?, ?, ?, ?, ?, ?, ?, ?, ?, ? FROM children WHERE id = ?"),
        {QVariant::fromValue<qint64>(a.when), a.factor, a.multiplier, QString::fromStdString(a.form), QString::fromStdString(a.order),
         a.firstTry ? 1 : 0, QString::fromStdString(a.wrongEntries), a.milliseconds, drill,
         QUuid::createUuid().toString(QUuid::WithoutBraces), QVariant::fromValue<qint64>(child)});
    // The statement's own reason where it fails: a full disk, a folder gone read-only, a lock
    // held too long.
    if (!ran || !writeMarked(query, error)) {
        // writeMarked has already given its own reason; only a failed prepare still needs one.
        if (!ran)
            error = sqliteReason(query.lastError());
        return false;
    }
    // A child removed meanwhile (by another window) has nowhere to keep the answer.
    if (query.numRowsAffected() != 1) {
        error = childGone();
        return false;
    }
    return true;
}

// The number returned is the drill's row id: the answers of the drill carry it in their drill
// field, and finishDrill takes it.
std::optional<std::int64_t> RecordStore::beginDrill(std::int64_t child, const std::string& part, std::int64_t when, QString& error)
{
    QSqlQuery query(QSqlDatabase::database(connection_));
    if (!prepareWith(query, QStringLiteral("INSERT INTO drills (child, part, started) SELECT id, ?, ? FROM children WHERE id = ?"),
                     {QString::fromStdString(part), QVariant::fromValue<qint64>(when), QVariant::fromValue<qint64>(child)})) {
        error = sqliteReason(query.lastError());
        return std::nullopt;
    }
    if (!writeMarked(query, error))
        return std::nullopt;
    // Has to come before lastInsertId: when nothing was inserted, SQLite still reports the id of
    // an earlier insert on the connection.
    if (query.numRowsAffected() != 1) {
        error = childGone();
        return std::nullopt;
    }
    return query.lastInsertId().toLongLong();
}

bool RecordStore::finishDrill(std::int64_t drill, QString& error)
{
    QSqlQuery query(QSqlDatabase::database(connection_));
    query.prepare(QStringLiteral("UPDATE drills SET finished = 1 WHERE id = ?"));
    query.addBindValue(QVariant::fromValue<qint64>(drill));
    // A single UPDATE is a transaction by itself. An id that matches no drill changes nothing and
    // still gives true.
    if (query.exec())
        return true;
    error = sqliteReason(query.lastError());
    return false;
}

std::vector<RecordedAnswer> RecordStore::latestAnswers(std::int64_t child, std::int64_t leavingOutDrill) const
{
    std::vector<RecordedAnswer> latest;
    QSqlQuery query(QSqlDatabase::database(connection_));
    // Comparing NULL with != gives NULL, which WHERE treats as false, so without the IS NULL test
    // the answers that belong to no drill would be lost.
    if (!query.prepare(QStringLiteral("SELECT at, first_try, milliseconds, form, drill_order FROM answers "
                                      "WHERE child = ? AND factor = ? AND multiplier = ? AND (drill IS NULL OR drill != ?) "
                                      "ORDER BY rowid DESC LIMIT %1")
                           .arg(LatestAnswers)))
        return latest;
    // The statement is prepared once and run for each of the 81 facts; binding starts again at the
    // first question mark after each run.
    for (std::int32_t factor = 1; factor <= 9; ++factor)
        for (std::int32_t multiplier = 1; multiplier <= 9; ++multiplier) {
            query.addBindValue(QVariant::fromValue<qint64>(child));
            query.addBindValue(factor);
            query.addBindValue(multiplier);
            query.addBindValue(QVariant::fromValue<qint64>(leavingOutDrill));
            // A failure partway gives an empty list rather than the facts read so far, which could
            // pass for a full result.
            if (!query.exec())
                return {};
            std::vector<RecordedAnswer> ofFact;
            while (query.next()) {
                RecordedAnswer a;
                a.when = query.value(0).toLongLong();
                a.factor = factor;
                a.multiplier = multiplier;
                a.firstTry = query.value(1).toInt() != 0;
                a.milliseconds = query.value(2).toInt();
                a.form = query.value(3).toString().toStdString();
                a.order = query.value(4).toString().toStdString();
                ofFact.push_back(a);
            }
            // The rows come newest first, because LIMIT has to keep the newest. Adding them
            // backwards turns rows 30, 20, 10 into 10, 20, 30, so each fact's answers run oldest
            // first, while the list as a whole goes fact by fact.
            latest.insert(latest.end(), ofFact.rbegin(), ofFact.rend());
        }
    return latest;
}
