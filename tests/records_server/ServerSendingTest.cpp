// SPDX-License-Identifier: MIT
// The local record's answers sent to the school's server in the background: the server stopped in
// the middle of a drill and started again gets every answer once; a server that cannot be reached,
// a login refused or tables of another version leave the answers on this machine, said in one line.
#include "ServerEnvironment.h"
#include "records/store/ServerSending.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

#include <ostream>
#include <set>

// A state as a failed check shows it.
void PrintTo(ServerState state, std::ostream* out)
{
    static constexpr const char* names[]{"Reached", "Away", "OtherVersion"};
    static_assert(std::size(names) == ServerStateCount);
    *out << names[static_cast<std::size_t>(state)];
}

namespace {

RecordedAnswer answerNumber(std::int32_t n)
{
    return {1700000000000 + n * 1000, n % 9 + 1, n / 9 % 9 + 1, "product", "shuffled", n % 4 != 0, n % 4 ? "" : "12", 800 + n, 0, "", false};
}

class ServerSendingTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path() const { return dir.filePath(QStringLiteral("record.sqlite")); }
    std::vector<ServerState> told;
    QObject receiver;

    std::unique_ptr<RecordStore> openRecord()
    {
        QString notice;
        auto store = RecordStore::open(path(), notice);
        EXPECT_TRUE(store) << notice.toStdString();
        return store;
    }
    std::int64_t makeChild(RecordStore& store, const QString& name)
    {
        QString error;
        EXPECT_TRUE(store.addName(name, error)) << error.toStdString();
        return store.idOf(name).value_or(0);
    }
    void keep(RecordStore& store, std::int64_t child, std::int32_t from, std::int32_t to)
    {
        QString error;
        for (std::int32_t n = from; n < to; ++n)
            ASSERT_TRUE(store.add(child, answerNumber(n), error)) << error.toStdString();
    }
    std::unique_ptr<ServerSending> sending(const QString& connection)
    {
        QString refusal;
        std::optional<ServerSetting> setting = parseServerSetting(connection, refusal);
        EXPECT_TRUE(setting) << refusal.toStdString();
        return std::make_unique<ServerSending>(path(), *setting, &receiver, [this](ServerState state) { told.push_back(state); });
    }
    // Sends and lets the window's thread hear of it.
    ServerState sendNow(ServerSending& sending)
    {
        const ServerState state = sending.sendNow();
        QCoreApplication::processEvents();
        return state;
    }
    // The rows of a query on the pupil's child, as the teacher of both pupils reads them: the
    // first column of each, as text.
    static std::vector<QString> asTeacher(const QString& sql, const QString& pupil, const QString& child)
    {
        std::vector<QString> rows;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("teacher"));
            QString refusal;
            db.setConnectOptions(
                parseServerSetting(ServerEnvironment::server()->connectionFor(QStringLiteral("teacher_t")), refusal)->connectOptions());
            EXPECT_TRUE(db.open());
            {
                QSqlQuery query(db);
                query.prepare(sql);
                query.addBindValue(pupil);
                query.addBindValue(child);
                EXPECT_TRUE(query.exec());
                while (query.next())
                    rows.push_back(query.value(0).toString());
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("teacher"));
        return rows;
    }
    // The ids on the server of the pupil's child.
    static std::multiset<QString> onServer(const QString& pupil, const QString& child)
    {
        const std::vector<QString> ids = asTeacher(QStringLiteral("SELECT id FROM velmora.answers WHERE pupil = ? AND child = ?"), pupil, child);
        return {ids.begin(), ids.end()};
    }
    // The pupil's child's stamps on the server: "table step day seconds".
    static std::vector<QString> stampsOnServer(const QString& pupil, const QString& child)
    {
        return asTeacher(QStringLiteral("SELECT times_table || ' ' || step || ' ' || passed_on || ' ' || seconds FROM velmora.stamps "
                                        "WHERE pupil = ? AND child = ? ORDER BY times_table"),
                         pupil, child);
    }
    static std::multiset<QString> idsOf(const std::vector<RecordStore::Outgoing>& outgoing)
    {
        std::multiset<QString> ids;
        for (const RecordStore::Outgoing& o : outgoing)
            ids.insert(o.id);
        return ids;
    }
};

TEST_F(ServerSendingTest, TheServerStoppedMidDrillGetsEveryAnswerOnceWhenItIsBack)
{
    NEED_SERVER();
    TestServer& server = *ServerEnvironment::server();
    auto store = openRecord();
    const std::int64_t yuki = makeChild(*store, QStringLiteral("ゆき"));
    const std::multiset<QString> before = onServer(QStringLiteral("pupil_a"), QStringLiteral("ゆき"));
    auto sender = sending(server.connectionFor(QStringLiteral("pupil_a")));
    sender->sendFor(yuki);
    keep(*store, yuki, 0, 5);
    EXPECT_EQ(sendNow(*sender), ServerState::Reached);
    const std::multiset<QString> all = idsOf(store->notOnServer(yuki, 1000));
    EXPECT_TRUE(all.empty());

    // The server goes in the middle of the drill: the answers stay here, said once.
    ASSERT_TRUE(server.stop());
    keep(*store, yuki, 5, 10);
    EXPECT_EQ(sendNow(*sender), ServerState::Away);
    keep(*store, yuki, 10, 12);
    sender->nudge();
    EXPECT_EQ(sendNow(*sender), ServerState::Away);
    EXPECT_EQ(told, std::vector<ServerState>{ServerState::Away});
    const std::multiset<QString> waiting = idsOf(store->notOnServer(yuki, 1000));
    EXPECT_EQ(waiting.size(), 7u);
    QString why;
    ASSERT_TRUE(server.startAgain(why)) << why.toStdString();

    keep(*store, yuki, 12, 15);
    EXPECT_EQ(sendNow(*sender), ServerState::Reached);
    EXPECT_EQ(told, (std::vector<ServerState>{ServerState::Away, ServerState::Reached}));
    EXPECT_TRUE(store->notOnServer(yuki, 1000).empty());
    std::multiset<QString> arrived = onServer(QStringLiteral("pupil_a"), QStringLiteral("ゆき"));
    for (const QString& id : before)
        arrived.erase(arrived.find(id));
    EXPECT_EQ(arrived.size(), 15u);
    EXPECT_EQ(std::set<QString>(arrived.begin(), arrived.end()).size(), 15u);
    for (const QString& id : waiting)
        EXPECT_EQ(arrived.count(id), 1u) << id.toStdString();

    // The server had them, but the mark here was lost (a power cut just then): sent again, each
    // is still there once.
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("unmark"));
        db.setDatabaseName(path());
        ASSERT_TRUE(db.open());
        ASSERT_TRUE(QSqlQuery(db).exec(QStringLiteral("UPDATE answers SET on_server = 0")));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("unmark"));
    EXPECT_EQ(sendNow(*sender), ServerState::Reached);
    EXPECT_EQ(onServer(QStringLiteral("pupil_a"), QStringLiteral("ゆき")).size(), before.size() + 15u);
}

// Every way the server cannot take the answers: one state, the answers kept here, nothing sent.
TEST_F(ServerSendingTest, AServerThatCannotTakeTheAnswersLeavesThemHere)
{
    NEED_SERVER();
    TestServer& server = *ServerEnvironment::server();
    QString why;
    ASSERT_TRUE(server.admin(QStringLiteral("DROP DATABASE IF EXISTS velmora_later"), QStringLiteral("postgres"), why)) << why.toStdString();
    ASSERT_TRUE(server.admin(QStringLiteral("CREATE DATABASE velmora_later"), QStringLiteral("postgres"), why)) << why.toStdString();
    ASSERT_TRUE(server.adminFile(QStringLiteral(VELMORA_SERVER_SQL), QStringLiteral("velmora_later"), why)) << why.toStdString();
    ASSERT_TRUE(server.admin(QStringLiteral("UPDATE velmora.version SET version = 2"), QStringLiteral("velmora_later"), why)) << why.toStdString();
    const struct {
        const char* what;
        QString connection;
        ServerState state;
    } cases[]{
        {"a wrong host", QStringLiteral("host=/nonexistent/velmora port=5432 dbname=velmora user=pupil_a"), ServerState::Away},
        {"a login refused", server.connectionFor(QStringLiteral("no_login")), ServerState::Away},
        {"a role the server does not know", server.connectionFor(QStringLiteral("nobody_at_all")), ServerState::Away},
        {"a database that is not there", server.connectionFor(QStringLiteral("pupil_a"), QStringLiteral("velmora_none")), ServerState::Away},
        {"tables of a later version", server.connectionFor(QStringLiteral("pupil_a"), QStringLiteral("velmora_later")), ServerState::OtherVersion},
        {"no tables", server.connectionFor(QStringLiteral("pupil_a"), QStringLiteral("postgres")), ServerState::OtherVersion},
    };
    auto store = openRecord();
    const std::int64_t child = makeChild(*store, QStringLiteral("みお"));
    keep(*store, child, 0, 3);
    std::int32_t next = 3;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        told.clear();
        const std::size_t waiting = store->notOnServer(child, 1000).size();
        auto sender = sending(c.connection);
        sender->sendFor(child);
        EXPECT_EQ(sendNow(*sender), c.state);
        EXPECT_EQ(told, std::vector<ServerState>{c.state});
        EXPECT_FALSE(serverStateLine(c.state).isEmpty());
        // The drill goes on: the next answer is kept here beside the others.
        keep(*store, child, next, next + 1);
        ++next;
        EXPECT_EQ(store->notOnServer(child, 1000).size(), waiting + 1);
    }
    EXPECT_TRUE(onServer(QStringLiteral("pupil_a"), QStringLiteral("みお")).empty());
}

// Naming a child reaches the server at once, before any answer: a server that is away says so
// then, and one that answers is left with nothing of the rehearsed answer that readied it.
TEST_F(ServerSendingTest, NamingAChildReachesTheServerBeforeAnyAnswerAndLeavesNothingThere)
{
    NEED_SERVER();
    TestServer& server = *ServerEnvironment::server();
    auto store = openRecord();
    const std::int64_t child = makeChild(*store, QStringLiteral("つばさ"));
    {
        auto sender = sending(QStringLiteral("host=/nonexistent/velmora port=5432 dbname=velmora user=pupil_a"));
        sender->sendFor(child);
        EXPECT_EQ(sendNow(*sender), ServerState::Away);
        EXPECT_EQ(told, std::vector<ServerState>{ServerState::Away});
    }
    told.clear();
    auto sender = sending(server.connectionFor(QStringLiteral("pupil_a")));
    sender->sendFor(child);
    EXPECT_EQ(sendNow(*sender), ServerState::Reached);
    EXPECT_TRUE(told.empty()) << "a state was said though nothing changed";
    QString why;
    EXPECT_TRUE(server.admin(QStringLiteral("DO $$ BEGIN IF EXISTS (SELECT 1 FROM velmora.answers WHERE child = 'velmora-rehearsal') OR "
                                            "EXISTS (SELECT 1 FROM velmora.children WHERE child IN ('velmora-rehearsal', 'つばさ')) "
                                            "THEN RAISE EXCEPTION 'the rehearsal left rows'; END IF; END $$"),
                             QStringLiteral("velmora"), why))
        << why.toStdString();
    // The first answer then goes on the connection already made.
    keep(*store, child, 0, 1);
    sender->nudge();
    EXPECT_EQ(sendNow(*sender), ServerState::Reached);
    EXPECT_EQ(onServer(QStringLiteral("pupil_a"), QStringLiteral("つばさ")).size(), 1u);
}

// A family sharing one login: each child's answers go under her own name, only those of the child
// named in the window.
TEST_F(ServerSendingTest, EachChildOfALoginIsKeptByHerName)
{
    NEED_SERVER();
    auto store = openRecord();
    const std::int64_t hana = makeChild(*store, QStringLiteral("あおい"));
    const std::int64_t ren = makeChild(*store, QStringLiteral("れん"));
    keep(*store, hana, 0, 4);
    keep(*store, ren, 100, 103);
    auto sender = sending(ServerEnvironment::server()->connectionFor(QStringLiteral("pupil_b")));
    sender->sendFor(hana);
    EXPECT_EQ(sendNow(*sender), ServerState::Reached);
    EXPECT_EQ(onServer(QStringLiteral("pupil_b"), QStringLiteral("あおい")).size(), 4u);
    EXPECT_TRUE(onServer(QStringLiteral("pupil_b"), QStringLiteral("れん")).empty());
    EXPECT_EQ(store->notOnServer(ren, 1000).size(), 3u);
    sender->sendFor(ren);
    EXPECT_EQ(sendNow(*sender), ServerState::Reached);
    EXPECT_EQ(onServer(QStringLiteral("pupil_b"), QStringLiteral("れん")).size(), 3u);
    EXPECT_EQ(onServer(QStringLiteral("pupil_b"), QStringLiteral("あおい")).size(), 4u);
}

// The stamps follow the answers, each once; one moved to an earlier day on the computer moves on
// the server, and a later pass changes nothing there.
TEST_F(ServerSendingTest, TheStampsGoAndTheServerKeepsEachStepsEarliestDay)
{
    NEED_SERVER();
    auto store = openRecord();
    const std::int64_t child = makeChild(*store, QStringLiteral("かい"));
    keep(*store, child, 0, 2);
    QString error;
    ASSERT_TRUE(store->addStamp(QStringLiteral("かい"), {4, KenteiStep::Falling, 1700000500000, 5}, error)) << error.toStdString();
    ASSERT_TRUE(store->addStamp(QStringLiteral("かい"), {9, KenteiStep::Rising, 1700000600000, 4}, error)) << error.toStdString();
    auto sender = sending(ServerEnvironment::server()->connectionFor(QStringLiteral("pupil_a")));
    sender->sendFor(child);
    const struct {
        KenteiStamp kept;  // on the computer before the send; none the first time
        std::vector<QString> onServer;
    } cases[]{
        {{}, {QStringLiteral("4 falling 1700000500000 5"), QStringLiteral("9 rising 1700000600000 4")}},
        {{4, KenteiStep::Falling, 1700000900000, 3}, {QStringLiteral("4 falling 1700000500000 5"), QStringLiteral("9 rising 1700000600000 4")}},
        {{4, KenteiStep::Falling, 1700000100000, 6}, {QStringLiteral("4 falling 1700000100000 6"), QStringLiteral("9 rising 1700000600000 4")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kept.passedOn);
        if (c.kept.table != 0) {
            ASSERT_TRUE(store->addStamp(QStringLiteral("かい"), c.kept, error)) << error.toStdString();
        }
        EXPECT_EQ(sendNow(*sender), ServerState::Reached);
        EXPECT_TRUE(store->stampsNotOnServer(child).empty());
        EXPECT_EQ(stampsOnServer(QStringLiteral("pupil_a"), QStringLiteral("かい")), c.onServer);
    }
}

}  // namespace
