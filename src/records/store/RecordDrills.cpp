// SPDX-License-Identifier: MIT
// A child's answers and drills by the child's number, which a rename leaves as it is: each drill
// begun with the child's first answer in it, finished when it is played to its end (a stopped
// drill stays unfinished).
#include "records/store/RecordStore.h"
#include "records/store/SqliteReason.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {

// A query prepared with its values bound and run; false when it fails.
bool runWith(QSqlQuery& query, const QString& sql, const QVariantList& values)
{
    bool done = query.prepare(sql);
    for (const QVariant& value : values)
        query.addBindValue(value);
    return done && query.exec();
}

QString childGone() { return QCoreApplication::translate("velmora", "この子の きろくは もうありません"); }

} // namespace

std::optional<QString> RecordStore::nameOf(std::int64_t child) const
{
    QSqlQuery query(QSqlDatabase::database(connection_));
    if (runWith(query, QStringLiteral("SELECT name FROM children WHERE id = ?"), {QVariant::fromValue<qint64>(child)}) && query.next())
        return query.value(0).toString();
    return std::nullopt;
}

bool RecordStore::add(std::int64_t child, const RecordedAnswer& a, QString& error)
{
    QSqlQuery query(QSqlDatabase::database(connection_));
    const QVariant drill = a.drill > 0 ? QVariant::fromValue<qint64>(a.drill) : QVariant(QMetaType(QMetaType::LongLong));
    const bool ran = runWith(
        query,
        QStringLiteral("INSERT INTO answers (child, at, factor, multiplier, form, drill_order, first_try, wrong, milliseconds, drill) "
                       "SELECT id, ?, ?, ?, ?, ?, ?, ?, ?, ? FROM children WHERE id = ?"),
        {QVariant::fromValue<qint64>(a.when), a.factor, a.multiplier, QString::fromStdString(a.form), QString::fromStdString(a.order),
         a.firstTry ? 1 : 0, QString::fromStdString(a.wrongEntries), a.milliseconds, drill, QVariant::fromValue<qint64>(child)});
    if (!ran) {
        // The statement's own reason: a full disk, a folder gone read-only, a lock held too long.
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

std::optional<std::int64_t> RecordStore::beginDrill(std::int64_t child, const std::string& part, std::int64_t when, QString& error)
{
    QSqlQuery query(QSqlDatabase::database(connection_));
    if (!runWith(query, QStringLiteral("INSERT INTO drills (child, part, started) SELECT id, ?, ? FROM children WHERE id = ?"),
                 {QString::fromStdString(part), QVariant::fromValue<qint64>(when), QVariant::fromValue<qint64>(child)})) {
        error = sqliteReason(query.lastError());
        return std::nullopt;
    }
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
    if (query.exec())
        return true;
    error = sqliteReason(query.lastError());
    return false;
}
