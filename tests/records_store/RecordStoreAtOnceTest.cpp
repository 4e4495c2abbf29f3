// SPDX-License-Identifier: MIT
// The record under what a real machine does to it: the けんてい stamps kept, two windows at once,
// a record locked by another window, a name removed meanwhile, a full disk, two writers, and a
// process killed while it writes.
#include "RecordStoreFixture.h"

TEST_F(RecordStoreTest, StampsKeepTheirFirstDateAndGoWithTheChild)
{
    auto store = open();
    ASSERT_TRUE(store);
    QString error;
    ASSERT_TRUE(store->addName(QStringLiteral("たろう"), error));
    ASSERT_TRUE(store->addName(QStringLiteral("はなこ"), error));
    const std::int64_t day = 86400000, first = 1765800000000;
    const struct {
        const char* name;
        KenteiStamp stamp;
        bool written;
    } rows[]{
        {"たろう", {9, KenteiStep::Shuffled, first, 5}, true},
        {"たろう", {1, KenteiStep::Rising, first + day, 3}, true},
        {"たろう", {9, KenteiStep::Rising, first + 2 * day, 10}, true},
        {"たろう", {9, KenteiStep::Shuffled, first + 3 * day, 4}, true},  // passed again: changes nothing
        {"はなこ", {9, KenteiStep::Shuffled, first + 4 * day, 5}, true},  // another child's own stamp
        {"だれでもない", {2, KenteiStep::Rising, first, 5}, false},
        {"たろう", {0, KenteiStep::Rising, first, 5}, false},
        {"たろう", {10, KenteiStep::Rising, first, 5}, false},
        {"たろう", {2, KenteiStep::Rising, first, 2}, false},
        {"たろう", {2, KenteiStep::Rising, first, 11}, false},
        {"'); DROP TABLE stamps;--", {2, KenteiStep::Rising, first, 5}, false},
    };
    for (const auto& row : rows) {
        error.clear();
        EXPECT_EQ(store->addStamp(QString::fromUtf8(row.name), row.stamp, error), row.written) << row.name << " " << row.stamp.table;
        EXPECT_EQ(error.isEmpty(), row.written) << row.name << " " << row.stamp.table;
    }
    const std::vector<KenteiStamp> taro{
        {1, KenteiStep::Rising, first + day, 3},
        {9, KenteiStep::Rising, first + 2 * day, 10},
        {9, KenteiStep::Shuffled, first, 5},
    };
    EXPECT_EQ(store->stamps(QStringLiteral("たろう")), taro);
    EXPECT_EQ(store->stamps(QStringLiteral("はなこ")), (std::vector<KenteiStamp>{{9, KenteiStep::Shuffled, first + 4 * day, 5}}));
    EXPECT_TRUE(store->stamps(QStringLiteral("だれでもない")).empty());

    ASSERT_TRUE(store->rename(QStringLiteral("たろう"), QStringLiteral("太郎"), error));
    EXPECT_EQ(store->stamps(QStringLiteral("太郎")), taro) << "the card goes with the new name";
    ASSERT_TRUE(store->removeName(QStringLiteral("太郎"), error));
    EXPECT_EQ(store->stamps(QStringLiteral("はなこ")).size(), 1u);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("look"));
    db.setDatabaseName(path());
    ASSERT_TRUE(db.open());
    {
        QSqlQuery left(db);
        ASSERT_TRUE(left.exec(QStringLiteral("SELECT count(*) FROM stamps")) && left.next());
        EXPECT_EQ(left.value(0).toInt(), 1) << "a removed child's stamps go with it";
    }
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("look"));
}

// Two windows opening the same record of the first version at once: one brings it up, the other
// waits and finds it done; both write, and the old answer stays.
TEST_F(RecordStoreTest, TwoWindowsBringingUpAnOldRecordAtOnceLoseNothing)
{
    writeFirstVersion();
    QProcess first, second;
    for (QProcess* process : {&first, &second})
        process->start(QCoreApplication::applicationFilePath(), {QStringLiteral("--write-answers"), path(), QStringLiteral("たろう"), QStringLiteral("100")});
    ASSERT_TRUE(first.waitForFinished(60000));
    ASSERT_TRUE(second.waitForFinished(60000));
    EXPECT_EQ(first.exitCode(), 0) << first.readAllStandardError().toStdString();
    EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardError().toStdString();
    QString notice, error;
    auto store = open(&notice);
    ASSERT_TRUE(store);
    EXPECT_TRUE(notice.isEmpty()) << notice.toStdString();
    const auto answers = store->answers(QStringLiteral("たろう"));
    ASSERT_EQ(answers.size(), 201u);
    EXPECT_EQ(answers.front().wrongEntries, "54") << "the first version's answer comes first";
    EXPECT_TRUE(store->addStamp(QStringLiteral("たろう"), {3, KenteiStep::Rising, 1765800000000, 5}, error)) << error.toStdString();
}

// A record that another window holds locked past the wait is never taken for a foreign file: an
// old one (which must be brought up) is not kept this time and stays where it is, whole, for the
// next opening; one of this version is read and written beside the other window.
TEST_F(RecordStoreTest, ARecordLockedByAnotherWindowIsLeftWhereItIs)
{
    for (const bool firstVersion : {true, false}) {
        SCOPED_TRACE(firstVersion ? "a record of the first version" : "a record of this version");
        QDir(QFileInfo(path()).absolutePath()).removeRecursively();
        if (firstVersion) {
            writeFirstVersion();
        } else {
            auto store = open();
            QString e;
            ASSERT_TRUE(store->addName(QStringLiteral("たろう"), e));
            ASSERT_TRUE(store->add(QStringLiteral("たろう"), answerOf(54), e));
        }
        {
            QSqlDatabase holder = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("holder"));
            holder.setDatabaseName(path());
            ASSERT_TRUE(holder.open());
            ASSERT_TRUE(QSqlQuery(holder).exec(QStringLiteral("BEGIN EXCLUSIVE")));
            QString notice;
            const auto store = RecordStore::open(path(), notice);
            EXPECT_EQ(store == nullptr, firstVersion);
            EXPECT_EQ(notice.isEmpty(), !firstVersion) << notice.toStdString();
            EXPECT_FALSE(notice.contains(QStringLiteral("うつしました"))) << notice.toStdString();
            QSqlQuery(holder).exec(QStringLiteral("ROLLBACK"));
            holder.close();
            holder = QSqlDatabase();
            QSqlDatabase::removeDatabase(QStringLiteral("holder"));
        }
        EXPECT_EQ(QDir(QFileInfo(path()).absolutePath()).entryList({QStringLiteral("*.damaged-*")}, QDir::Files), QStringList());
        QString notice;
        auto store = open(&notice);
        ASSERT_TRUE(store);
        EXPECT_TRUE(notice.isEmpty()) << notice.toStdString();
        ASSERT_EQ(store->answers(QStringLiteral("たろう")).size(), 1u);
        EXPECT_EQ(store->answers(QStringLiteral("たろう")).front().wrongEntries, firstVersion ? "54" : "4,5");
    }
}

// A name removed in another window while this one plays: its next answer is refused with a reason,
// not taken and lost in silence.
TEST_F(RecordStoreTest, AnAnswerForANameRemovedMeanwhileIsRefused)
{
    auto playing = open();
    auto other = open();
    ASSERT_TRUE(playing && other);
    QString error;
    ASSERT_TRUE(playing->addName(QStringLiteral("たろう"), error));
    ASSERT_TRUE(playing->add(QStringLiteral("たろう"), answerOf(1), error));
    ASSERT_TRUE(other->removeName(QStringLiteral("たろう"), error));
    EXPECT_FALSE(playing->add(QStringLiteral("たろう"), answerOf(2), error));
    EXPECT_TRUE(error.contains(QStringLiteral("たろう"))) << error.toStdString();
}

// A disk that fills up in the middle of a drill: the answer that does not fit is refused with a
// reason, every answer written before it is still there, and writing goes on once there is room.
// A real full disk: a small tmpfs, which only root may mount.
TEST(RecordOnAFullDisk, KeepsEveryAnswerWrittenBeforeAndGoesOnWhenThereIsRoom)
{
    const SmallDisk disk(QStringLiteral("400k"));
    if (!disk.mounted())
        GTEST_SKIP() << "mounting a small tmpfs needs root";
    const QString path = disk.filePath(QStringLiteral("velmora/record.sqlite"));
    QString notice, error;
    {
        // A disk full before the first name: no record, the reason said, no empty file left.
        const QString filler = disk.fill();
        ASSERT_FALSE(filler.isEmpty());
        EXPECT_FALSE(RecordStore::open(path, notice));
        EXPECT_TRUE(notice.contains(QStringLiteral("ディスクがいっぱい"))) << notice.toStdString();
        EXPECT_FALSE(QFileInfo::exists(path)) << "an empty record file was left behind";
        QFile::remove(filler);
    }
    std::int64_t written = 0;
    {
        auto store = RecordStore::open(path, notice);
        ASSERT_TRUE(store) << notice.toStdString();
        ASSERT_TRUE(store->addName(QStringLiteral("たろう"), error));
        // What is left of the disk, filled but for a little.
        const QString filler = disk.fill();
        ASSERT_FALSE(filler.isEmpty());
        QFile::resize(filler, QFileInfo(filler).size() - 64 * 1024);
        while (store->add(QStringLiteral("たろう"), answerOf(static_cast<std::int32_t>(written)), error))
            ++written;
        EXPECT_GT(written, 0);
        EXPECT_EQ(error, QStringLiteral("ディスクがいっぱいです")) << "the refusal says why";
        QFile::remove(filler);
        EXPECT_TRUE(store->add(QStringLiteral("たろう"), answerOf(static_cast<std::int32_t>(written)), error)) << error.toStdString();
    }
    auto store = RecordStore::open(path, notice);
    ASSERT_TRUE(store) << notice.toStdString();
    EXPECT_TRUE(notice.isEmpty()) << notice.toStdString();
    const auto answers = store->answers(QStringLiteral("たろう"));
    ASSERT_EQ(static_cast<std::int64_t>(answers.size()), written + 1);
    for (std::size_t n = 0; n < answers.size(); ++n)
        EXPECT_EQ(answers[n].when, answerOf(static_cast<std::int32_t>(n)).when);
}

// Two windows of one user write at once: every answer of both is kept, none mixed.
TEST_F(RecordStoreTest, TwoWritersAtOnceLoseNothing)
{
    { auto store = open(); QString e; ASSERT_TRUE(store->addName(QStringLiteral("たろう"), e)); ASSERT_TRUE(store->addName(QStringLiteral("はなこ"), e)); }
    QProcess first, second;
    for (auto [process, name] : {std::pair{&first, "たろう"}, std::pair{&second, "はなこ"}})
        process->start(QCoreApplication::applicationFilePath(), {QStringLiteral("--write-answers"), path(), QString::fromUtf8(name), QStringLiteral("200")});
    ASSERT_TRUE(first.waitForFinished(60000));
    ASSERT_TRUE(second.waitForFinished(60000));
    EXPECT_EQ(first.exitCode(), 0) << first.readAllStandardError().toStdString();
    EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardError().toStdString();
    auto store = open();
    ASSERT_TRUE(store);
    EXPECT_EQ(store->answerCount(QStringLiteral("たろう")), 200);
    EXPECT_EQ(store->answerCount(QStringLiteral("はなこ")), 200);
}

// Killed at any moment while it writes, the record loses at most the answer being written.
TEST_F(RecordStoreTest, KilledWhileWritingLosesAtMostTheAnswerBeingWritten)
{
    { auto store = open(); QString e; ASSERT_TRUE(store->addName(QStringLiteral("たろう"), e)); }
    std::int64_t before = 0;
    for (int round = 0; round < 12; ++round) {
        QProcess writer;
        writer.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--write-answers"), path(), QStringLiteral("たろう"), QStringLiteral("100000")});
        ASSERT_TRUE(writer.waitForStarted());
        QThread::msleep(static_cast<unsigned long>(150 + 37 * round));
        ::kill(static_cast<pid_t>(writer.processId()), SIGKILL);
        writer.waitForFinished();
        QString notice;
        auto store = open(&notice);
        ASSERT_TRUE(store) << notice.toStdString();
        EXPECT_TRUE(notice.isEmpty()) << "round " << round << ": " << notice.toStdString();
        const std::int64_t now = store->answerCount(QStringLiteral("たろう"));
        EXPECT_GE(now, before) << "round " << round << ": answers written before were lost";
        const auto answers = store->answers(QStringLiteral("たろう"));
        for (const RecordedAnswer& a : answers)
            ASSERT_TRUE(isFact(a.factor, a.multiplier) && !a.form.empty()) << "round " << round << ": a half-written answer";
        before = now;
    }
    EXPECT_GT(before, 0);
}

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    // A second window of the same user: writes N answers for a name, one transaction each.
    if (argc == 5 && QByteArray(argv[1]) == "--write-answers") {
        QString notice, error;
        auto store = RecordStore::open(QString::fromLocal8Bit(argv[2]), notice);
        if (!store)
            return 3;
        const int count = QByteArray(argv[4]).toInt();
        for (int n = 0; n < count; ++n)
            if (!store->add(QString::fromLocal8Bit(argv[3]), answerOf(n), error)) {
                fprintf(stderr, "%s\n", error.toLocal8Bit().constData());
                return 4;
            }
        return 0;
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
