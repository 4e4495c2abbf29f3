// SPDX-License-Identifier: MIT
#pragma once

#include "common/OneRowPerValue.h"
#include "records/store/RecordStore.h"
#include "records/store/ServerSetting.h"

#include <QString>

#include <memory>

#include <array>
#include <vector>

// How the school's server stands for this machine, as the drill window says it: one line for each
// state where the answers stay on this machine alone.
enum class ServerState {
    Reached,       // the server has every answer sent to it
    Away,          // no connection: a wrong host, a network that is away, a login refused
    OtherVersion,  // the server's tables are of another version (or not there): nothing is sent
};
inline constexpr std::size_t ServerStateCount = 3;

struct ServerStateRow {
    ServerState state;
    const char* line;       // for the drill window's notice, marked for translation; none for Reached
    const char* classLine;  // why the class window shows no class from the server; none for Reached
};
inline constexpr std::array<ServerStateRow, ServerStateCount> ServerStates{{
    {ServerState::Reached, nullptr, nullptr},
    {ServerState::Away, QT_TRANSLATE_NOOP("velmora", "サーバーにつながりません。この パソコンに のこしています"),
     QT_TRANSLATE_NOOP("velmora", "サーバーに つながりません")},
    {ServerState::OtherVersion, QT_TRANSLATE_NOOP("velmora", "サーバーの きろくの かたちが ちがいます。この パソコンに のこしています"),
     QT_TRANSLATE_NOOP("velmora", "サーバーの きろくの かたちが ちがいます")},
}};
static_assert(oneRowPerValue(ServerStates, &ServerStateRow::state), "one row per state of the server, in its order");

// The line a state says in the drill window, translated; empty for Reached. And in the class window.
QString serverStateLine(ServerState state);
QString serverClassLine(ServerState state);

// The version of the server's tables this program writes (server/velmora-server.sql).
inline constexpr int ServerSchemaVersion = 1;

// One connection to the school's server through Qt's PostgreSQL driver, used from the thread that
// made it. Every value travels as a bound parameter; the role is the one that logged in, the
// server's default for each row, so a pupil's rows are hers by the server's own rule.
class QSqlQuery;

class RecordServer {
public:
    explicit RecordServer(ServerSetting setting);
    ~RecordServer();
    RecordServer(const RecordServer&) = delete;
    RecordServer& operator=(const RecordServer&) = delete;

    // Connects where no connection stands, and checks the tables' version. Reached when the
    // server can take answers; `reason` is the driver's words otherwise (for the administrator).
    ServerState reach(QString& reason);
    // Reaches the server to send answers: once for each connection, the answers' statement is
    // made ready and rehearsed (an answer kept and undone at once), so that the server has
    // compiled all that keeping an answer runs, the child's count with it, before the first
    // answer comes. Thirty computers whose first answers come at the same moment then do not
    // wait for each other's compiling.
    ServerState reachToSend(QString& reason);
    // Sends the child's answers, all in one transaction, each kept once whatever was sent before
    // (by its id), reaching the server first. Reached when the server has them all; the
    // connection is let go otherwise.
    ServerState send(const QString& child, const std::vector<RecordStore::Outgoing>& answers, QString& reason);
    // Sends the child's stamps in one transaction; a step the server has already keeps its
    // earliest day. Reached when the server has them.
    ServerState sendStamps(const QString& child, const std::vector<KenteiStamp>& stamps, QString& reason);
    // The connection's name, for a query of a caller's own on it (the class window's reading).
    const QString& connection() const { return connection_; }

private:
    void letGo();
    ServerSetting setting_;
    // The answers' statement, prepared once for the connection.
    std::unique_ptr<QSqlQuery> insert_;
    QString connection_;
    bool open_ = false;
};
