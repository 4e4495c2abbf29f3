// SPDX-License-Identifier: MIT
#include "records/store/RecordServer.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>

#include <atomic>
#include <optional>

namespace {

// The longest a statement may run on the server: a server that is slow is taken for one away.
constexpr int ServerStatementMilliseconds = 10000;

// Qt keeps connections in one table for the whole process, and adding a second under the same name
// replaces the first. The atomic count gives each RecordServer its own name, even when they are
// made on different threads.
QString nextServerConnectionName()
{
    static std::atomic<int> count{0};
    return QStringLiteral("velmora-server-%1").arg(++count);
}

// Folds the line breaks and runs of spaces in a driver's message into single spaces, so the reason
// fits on one line.
QString failureOf(const QSqlError& error) { return error.text().simplified(); }

// The child a rehearsed answer names; it is undone before anything sees it.
constexpr auto RehearsalChild = "velmora-rehearsal";

// The eleven values go in the order of the columns in reachToSend's INSERT; a change to one needs
// the same change in the other. Qt starts again at the first placeholder after each exec, so one
// prepared query serves answer after answer.
void bindAnswer(QSqlQuery& insert, const QString& id, const QString& child, const RecordedAnswer& a)
{
    for (const QVariant& value :
         {QVariant(id), QVariant(child), QVariant::fromValue<qint64>(a.when), QVariant(a.factor), QVariant(a.multiplier),
          QVariant(QString::fromStdString(a.form)), QVariant(QString::fromStdString(a.order)), QVariant(a.firstTry),
          QVariant(QString::fromStdString(a.wrongEntries)), QVariant(a.milliseconds), QVariant(QString::fromStdString(a.part))})
        insert.addBindValue(value);
}

}  // namespace

// The state's number is the index into ServerStates, so the table must keep the order of the enum.
// A state without a line gives an empty string.
QString serverStateLine(ServerState state)
{
    const char* line = ServerStates[static_cast<std::size_t>(state)].line;
    return line ? QCoreApplication::translate("velmora", line) : QString();
}

QString serverClassLine(ServerState state)
{
    const char* line = ServerStates[static_cast<std::size_t>(state)].classLine;
    return line ? QCoreApplication::translate("velmora", line) : QString();
}

// Nothing is connected here; the first reach opens the connection.
RecordServer::RecordServer(ServerSetting setting) : setting_(std::move(setting)), connection_(nextServerConnectionName()) {}

// The prepared query has to go before the connection is removed, as Qt leaves queries still using
// a removed connection unable to work.
RecordServer::~RecordServer()
{
    letGo();
    if (QSqlDatabase::contains(connection_))
        QSqlDatabase::removeDatabase(connection_);
}

// Drops the prepared INSERT before closing the connection it belongs to. The connection stays
// registered under its name for the next reach to open again, and the `false` keeps database()
// from opening it merely to close it. May be called again when nothing is open.
void RecordServer::letGo()
{
    insert_.reset();
    if (QSqlDatabase::contains(connection_))
        QSqlDatabase::database(connection_, false).close();
    open_ = false;
}

// Once open_ is set this answers Reached without asking the server; a connection lost since then
// shows only when a later statement fails, and that failure calls letGo so that the next call
// connects anew.
ServerState RecordServer::reach(QString& reason)
{
    if (open_)
        return ServerState::Reached;
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL"))) {
        reason = QStringLiteral("Qt's PostgreSQL driver is not installed (Debian: libqt6sql6-psql)");
        return ServerState::Away;
    }
    QSqlDatabase db = QSqlDatabase::contains(connection_) ? QSqlDatabase::database(connection_, false)
                                                          : QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), connection_);
    db.setConnectOptions(setting_.connectOptions());
    if (!db.open()) {
        reason = failureOf(db.lastError());
        return ServerState::Away;
    }
    // Exactly one row of this program's version: anything else is tables this program does not know.
    std::vector<int> versions;
    bool answered = false;
    {
        // The block ends the query's life before letGo closes the connection under it.
        QSqlQuery query(db);
        // Compiling a query (JIT) costs far more than any of these short ones takes to run.
        answered = query.exec(QStringLiteral("SET statement_timeout = %1").arg(ServerStatementMilliseconds)) &&
                   query.exec(QStringLiteral("SET jit = off"));
        // When only this SELECT fails, answered stays true and versions stays empty: the outcome
        // is OtherVersion with the server's own words as the reason. A failed SET leads to Away
        // instead.
        if (answered && query.exec(QStringLiteral("SELECT version FROM velmora.version")))
            while (query.next())
                versions.push_back(query.value(0).toInt());
        else
            reason = failureOf(query.lastError());
    }
    if (!answered) {
        letGo();
        return ServerState::Away;
    }
    // Compares the whole list, so no row, or two rows even of the right version, is refused as
    // well.
    if (versions != std::vector<int>{ServerSchemaVersion}) {
        if (reason.isEmpty())
            reason = QStringLiteral("the server's tables are of version %1; this program writes version %2")
                         .arg(versions.empty() ? QStringLiteral("none") : QString::number(versions.front()))
                         .arg(ServerSchemaVersion);
        letGo();
        return ServerState::OtherVersion;
    }
    open_ = true;
    return ServerState::Reached;
}

// Goes beyond reach by preparing the INSERT and running it once in a transaction that is rolled
// back, so a server that would refuse answers is found out before a real one is sent. An insert_
// that is set means this was done on the present connection.
ServerState RecordServer::reachToSend(QString& reason)
{
    const ServerState state = reach(reason);
    if (state != ServerState::Reached || insert_)
        return state;
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    insert_ = std::make_unique<QSqlQuery>(db);
    // The row's role is the server's default, the role that logged in.
    // What went wrong, if anything did (the driver's words may be empty).
    std::optional<QString> failure;
    // An id the server already has is skipped and still counts as success, so sending an answer
    // again after a lost reply makes no second row.
    if (!insert_->prepare(QStringLiteral("INSERT INTO velmora.answers (id, child, at, factor, multiplier, form, drill_order, first_try, "
                                         "wrong, milliseconds, part) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT (id) DO NOTHING"))) {
        failure = failureOf(insert_->lastError());
    } else if (!db.transaction()) {
        failure = failureOf(db.lastError());
    } else {
        // A fresh id, because one already on the server would be skipped by ON CONFLICT and the
        // rehearsal would prove less.
        bindAnswer(*insert_, QUuid::createUuid().toString(QUuid::WithoutBraces), QString::fromLatin1(RehearsalChild),
                   RecordedAnswer{0, 1, 1, "product", "rising", true, "", 0, 0, "", false});
        if (!insert_->exec())
            failure = failureOf(insert_->lastError());
        // The rollback runs after a failed insert too, but its own error is reported only when the
        // insert had none.
        if (!db.rollback() && !failure)
            failure = failureOf(db.lastError());
    }
    if (failure) {
        reason = *failure;
        letGo();
        return ServerState::Away;
    }
    return ServerState::Reached;
}

// Reached means that the server has all the answers given, whether kept now or before. After Away
// the caller can send the same ones again, as their ids stay the same.
ServerState RecordServer::send(const QString& child, const std::vector<RecordStore::Outgoing>& answers, QString& reason)
{
    if (answers.empty())
        return ServerState::Reached;
    if (const ServerState state = reachToSend(reason); state != ServerState::Reached)
        return state;
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    // One answer is one statement, kept or not as a whole; several go in one transaction.
    const bool together = answers.size() > 1;
    if (together && !db.transaction()) {
        reason = failureOf(db.lastError());
        letGo();
        return ServerState::Away;
    }
    bool sent = true;
    // Stops at the first failure: if the second of three is refused, the third is not tried and
    // the rollback below takes back the first.
    for (auto o = answers.begin(); sent && o != answers.end(); ++o) {
        bindAnswer(*insert_, o->id, child, o->answer);
        sent = insert_->exec();
    }
    if (!sent)
        reason = failureOf(insert_->lastError());
    if (sent && (!together || db.commit()))
        return ServerState::Reached;
    // Still empty when the inserts went well and the commit failed; the error is then the
    // connection's, not the query's.
    if (reason.isEmpty())
        reason = failureOf(db.lastError());
    if (together)
        db.rollback();
    letGo();
    return ServerState::Away;
}

// Unlike send, this does not connect by itself: reach or send must have succeeded first, or a
// non-empty list comes back as Away. The stamps are kept all together or not at all.
ServerState RecordServer::sendStamps(const QString& child, const std::vector<KenteiStamp>& stamps, QString& reason)
{
    if (stamps.empty())
        return ServerState::Reached;
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    if (!open_ || !db.transaction()) {
        reason = failureOf(db.lastError());
        letGo();
        return ServerState::Away;
    }
    bool sent = true;
    {
        QSqlQuery query(db);
        // The earlier day wins. If the server holds passed_on 20, a stamp of 12 replaces it along
        // with its seconds, while one of 25 changes nothing and still counts as sent.
        sent = query.prepare(QStringLiteral("INSERT INTO velmora.stamps (child, times_table, step, passed_on, seconds) VALUES (?, ?, ?, ?, ?) "
                                            "ON CONFLICT (pupil, child, times_table, step) DO UPDATE SET passed_on = excluded.passed_on, "
                                            "seconds = excluded.seconds WHERE excluded.passed_on < velmora.stamps.passed_on"));
        for (auto stamp = stamps.begin(); sent && stamp != stamps.end(); ++stamp) {
            for (const QVariant& value : {QVariant(child), QVariant(stamp->table), QVariant(QString::fromLatin1(kenteiStepKey(stamp->step))),
                                          QVariant::fromValue<qint64>(stamp->passedOn), QVariant(stamp->seconds)})
                query.addBindValue(value);
            sent = query.exec();
        }
        if (!sent)
            reason = failureOf(query.lastError());
    }
    if (sent && db.commit())
        return ServerState::Reached;
    if (reason.isEmpty())
        reason = failureOf(db.lastError());
    db.rollback();
    letGo();
    return ServerState::Away;
}
