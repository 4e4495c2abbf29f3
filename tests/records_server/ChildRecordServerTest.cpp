// SPDX-License-Identifier: MIT
// The drill window's record with a school's server named: the child's answers reach the server as
// she plays, and a server that cannot be reached leaves the drill as it is, its answers kept on
// the machine, with one line in the window's notice.
#include "ServerEnvironment.h"
#include "../support/NoSchoolServer.h"
#include "drillwindow/ChildRecord.h"
#include "records/store/RecordServer.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QThread>
#include <QVariant>

#include <functional>

namespace {

// Lets the window's thread run until `done` holds, for at most `seconds`.
bool waitUntil(const std::function<bool()>& done, int seconds = 20)
{
    for (int tick = 0; tick < seconds * 50 && !done(); ++tick) {
        QCoreApplication::processEvents();
        QThread::msleep(20);
    }
    return done();
}

// How many answers of the pupil's child the server has, as her teacher reads them.
int onServer(const QString& pupil, const QString& child)
{
    int count = -1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("count"));
        QString refusal;
        db.setConnectOptions(
            parseServerSetting(ServerEnvironment::server()->connectionFor(QStringLiteral("teacher_t")), refusal)->connectOptions());
        if (db.open()) {
            QSqlQuery query(db);
            query.prepare(QStringLiteral("SELECT count(*) FROM velmora.answers WHERE pupil = ? AND child = ?"));
            query.addBindValue(pupil);
            query.addBindValue(child);
            if (query.exec() && query.next())
                count = query.value(0).toInt();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("count"));
    return count;
}

class ChildRecordServerTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    void TearDown() override { keepRecordsOffAnyServer(); }

    // A record whose server is `connection`, with the child named and chosen.
    std::unique_ptr<ChildRecord> recordOf(const QString& connection, const QString& child)
    {
        qputenv("VELMORA_RECORD_SERVER", connection.toUtf8());
        auto record = std::make_unique<ChildRecord>(dir.filePath(QStringLiteral("record.sqlite")));
        EXPECT_TRUE(waitUntil([&] { return record->sendsToServer(); }));
        QString error;
        EXPECT_TRUE(record->makeName(child, error)) << error.toStdString();
        return record;
    }
    static void play(ChildRecord& record, int answers)
    {
        for (int n = 0; n < answers; ++n) {
            record.problemShown();
            record.problemAnswered({n % 9 + 1, 7, AnswerForm::Product, DrillOrder::Shuffled, n % 2 == 0, {}});
        }
    }
};

TEST_F(ChildRecordServerTest, TheChildsAnswersReachTheServerAsShePlays)
{
    NEED_SERVER();
    auto record = recordOf(ServerEnvironment::server()->connectionFor(QStringLiteral("pupil_a")), QStringLiteral("りく"));
    play(*record, 6);
    EXPECT_TRUE(waitUntil([] { return onServer(QStringLiteral("pupil_a"), QStringLiteral("りく")) == 6; }))
        << onServer(QStringLiteral("pupil_a"), QStringLiteral("りく"));
    EXPECT_TRUE(record->notice().isEmpty()) << record->notice().toStdString();
}

TEST_F(ChildRecordServerTest, AServerAwaySaysOneLineAndTheDrillGoesOn)
{
    NEED_SERVER();
    auto record = recordOf(QStringLiteral("host=/nonexistent/velmora dbname=velmora user=pupil_a"), QStringLiteral("めい"));
    play(*record, 3);
    const QString away = serverStateLine(ServerState::Away);
    EXPECT_TRUE(waitUntil([&] { return record->notice() == away; })) << record->notice().toStdString();
    EXPECT_EQ(record->drillAnswers().size(), 3u);
    EXPECT_EQ(record->answerCount(), 3);
}

// A setting with a password is refused in one line, and nothing is sent.
TEST_F(ChildRecordServerTest, ASettingWithAPasswordIsRefusedInOneLine)
{
    qputenv("VELMORA_RECORD_SERVER", "host=db dbname=velmora password=hunter2");
    ChildRecord record(dir.filePath(QStringLiteral("record.sqlite")));
    EXPECT_TRUE(waitUntil([&] { return !record.notice().isEmpty(); }));
    EXPECT_FALSE(record.sendsToServer());
    EXPECT_FALSE(record.notice().contains(QLatin1String("hunter2")));
    EXPECT_TRUE(record.notice().contains(QLatin1String("password"))) << record.notice().toStdString();
}

}  // namespace
