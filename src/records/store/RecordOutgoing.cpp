// SPDX-License-Identifier: MIT
// The answers on their way to a school's server: each with its id made on this machine, and the
// mark that the server has it.
#include "records/store/RecordStore.h"
#include "records/store/ServerStep.h"
#include "records/store/SqliteReason.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

// For a school's server: each answer gets an id made on this machine (a UUID, version 4, from
// SQLite's own random bytes for the answers kept before) and a mark of whether the server has it.
// Answers kept before the step are sent too, so that a pupil's history reaches the server.
const QStringList& answersForTheServer()
{
    static const QStringList step{
        QStringLiteral("ALTER TABLE answers ADD COLUMN uuid TEXT"),
        QStringLiteral("ALTER TABLE answers ADD COLUMN on_server INTEGER NOT NULL DEFAULT 0"),
        QStringLiteral("UPDATE answers SET uuid = lower(hex(randomblob(4))) || '-' || lower(hex(randomblob(2))) || '-4' || "
                       "substr(lower(hex(randomblob(2))), 2) || '-' || substr('89ab', 1 + abs(random()) % 4, 1) || "
                       "substr(lower(hex(randomblob(2))), 2) || '-' || lower(hex(randomblob(6)))"),
        QStringLiteral("CREATE UNIQUE INDEX answers_by_uuid ON answers(uuid)"),
        // What is still to send is found without reading the whole record.
        QStringLiteral("CREATE INDEX answers_not_on_server ON answers(child) WHERE on_server = 0"),
        // The けんてい stamps go too; a stamp moved to an earlier day goes again.
        QStringLiteral("ALTER TABLE stamps ADD COLUMN on_server INTEGER NOT NULL DEFAULT 0"),
    };
    return step;
}

std::vector<RecordStore::Outgoing> RecordStore::notOnServer(std::int64_t child, std::int32_t most) const
{
    std::vector<Outgoing> outgoing;
    QSqlQuery query(QSqlDatabase::database(connection_));
    if (!runWith(query,
                 QStringLiteral("SELECT answers.uuid, at, factor, multiplier, form, drill_order, first_try, wrong, milliseconds, "
                                "coalesce(drills.part, '') FROM answers LEFT JOIN drills ON answers.drill = drills.id "
                                "WHERE answers.child = ? AND on_server = 0 ORDER BY answers.rowid LIMIT ?"),
                 {QVariant::fromValue<qint64>(child), most}))
        return outgoing;
    while (query.next()) {
        Outgoing o;
        o.id = query.value(0).toString();
        o.answer.when = query.value(1).toLongLong();
        o.answer.factor = query.value(2).toInt();
        o.answer.multiplier = query.value(3).toInt();
        o.answer.form = query.value(4).toString().toStdString();
        o.answer.order = query.value(5).toString().toStdString();
        o.answer.firstTry = query.value(6).toInt() != 0;
        o.answer.wrongEntries = query.value(7).toString().toStdString();
        o.answer.milliseconds = query.value(8).toInt();
        o.answer.part = query.value(9).toString().toStdString();
        outgoing.push_back(std::move(o));
    }
    return outgoing;
}

bool RecordStore::markOnServer(const QStringList& ids, QString& error)
{
    const QSqlDatabase db = QSqlDatabase::database(connection_);
    QSqlQuery query(db);
    if (!query.prepare(QStringLiteral("UPDATE answers SET on_server = 1 WHERE uuid = ?"))) {
        error = sqliteReason(query.lastError());
        return false;
    }
    QSqlQuery step(db);
    if (!step.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
        error = sqliteReason(step.lastError());
        return false;
    }
    for (const QString& id : ids) {
        query.addBindValue(id);
        if (!query.exec()) {
            error = sqliteReason(query.lastError());
            QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
            return false;
        }
    }
    if (mark_ != 0)
        step.exec(QStringLiteral("PRAGMA application_id = %1").arg(mark_));
    if (step.exec(QStringLiteral("COMMIT")))
        return true;
    error = sqliteReason(step.lastError());
    QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
    return false;
}

std::vector<KenteiStamp> RecordStore::stampsNotOnServer(std::int64_t child) const
{
    std::vector<KenteiStamp> stamps;
    QSqlQuery query(QSqlDatabase::database(connection_));
    if (!runWith(query, QStringLiteral("SELECT times_table, step, passed_on, seconds FROM stamps WHERE child = ? AND on_server = 0"),
                 {QVariant::fromValue<qint64>(child)}))
        return stamps;
    while (query.next())
        if (const std::optional<KenteiStep> step = kenteiStepOfKey(query.value(1).toString().toStdString()))
            stamps.push_back({query.value(0).toInt(), *step, query.value(2).toLongLong(), query.value(3).toInt()});
    return stamps;
}

bool RecordStore::markStampsOnServer(std::int64_t child, const std::vector<KenteiStamp>& stamps, QString& error)
{
    QSqlQuery query(QSqlDatabase::database(connection_));
    // Only the stamp as it was sent: one moved to an earlier day meanwhile goes again.
    if (!query.prepare(QStringLiteral("UPDATE stamps SET on_server = 1 WHERE child = ? AND times_table = ? AND step = ? AND passed_on = ?"))) {
        error = sqliteReason(query.lastError());
        return false;
    }
    for (const KenteiStamp& stamp : stamps) {
        for (const QVariant& value : {QVariant::fromValue<qint64>(child), QVariant(stamp.table),
                                      QVariant(QString::fromLatin1(kenteiStepKey(stamp.step))), QVariant::fromValue<qint64>(stamp.passedOn)})
            query.addBindValue(value);
        if (!query.exec()) {
            error = sqliteReason(query.lastError());
            return false;
        }
    }
    return true;
}
