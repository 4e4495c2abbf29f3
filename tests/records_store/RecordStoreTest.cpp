// SPDX-License-Identifier: MIT
// The record on disk as a window uses it, and under what a real machine does to it: a process
// killed while it writes, a damaged or foreign file at its path, a folder it cannot make, two
// writers at once, and a record written by hand in the schema's first version.
#include "SmallDisk.h"
#include "records/store/RecordStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <csignal>

namespace {

RecordedAnswer answerOf(std::int32_t n)
{
    return {1700000000000 + n, n % 9 + 1, n / 9 % 9 + 1, "product", "shuffled", n % 3 != 0, n % 3 ? "" : "4,5", 900 + n, 0, "", false};
}

class RecordStoreTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path() const { return dir.filePath(QStringLiteral("velmora/record.sqlite")); }

    std::unique_ptr<RecordStore> open(QString* notice = nullptr)
    {
        QString said;
        auto store = RecordStore::open(path(), said);
        if (notice)
            *notice = said;
        return store;
    }

    QStringList filesBeside() const
    {
        return QDir(QFileInfo(path()).absolutePath()).entryList(QDir::Files | QDir::Hidden);
    }

    // A record of the schema's first version, as that version wrote it: たろう with one answer;
    // of the second, also a stamp and a second answer.
    void writeFirstVersion(bool second = false) const
    {
        QDir().mkpath(QFileInfo(path()).absolutePath());
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("v1"));
            db.setDatabaseName(path());
            ASSERT_TRUE(db.open());
            for (const char* sql :
                 {"CREATE TABLE children (id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE)",
                  "CREATE TABLE answers (child INTEGER NOT NULL REFERENCES children(id) ON DELETE CASCADE, at INTEGER NOT NULL, "
                  "factor INTEGER NOT NULL, multiplier INTEGER NOT NULL, form TEXT NOT NULL, drill_order TEXT NOT NULL, "
                  "first_try INTEGER NOT NULL, wrong TEXT NOT NULL, milliseconds INTEGER NOT NULL)",
                  "PRAGMA user_version = 1", "INSERT INTO children (name) VALUES ('たろう')",
                  "INSERT INTO answers VALUES (1, 1700000000000, 7, 8, 'factor', 'shuffled', 0, '54', 6100)"})
                ASSERT_TRUE(QSqlQuery(db).exec(QString::fromUtf8(sql))) << sql;
            for (const char* sql :
                     {"CREATE TABLE stamps (child INTEGER NOT NULL REFERENCES children(id) ON DELETE CASCADE, "
                      "times_table INTEGER NOT NULL CHECK (times_table BETWEEN 1 AND 9), "
                      "step TEXT NOT NULL CHECK (step IN ('rising', 'falling', 'shuffled')), passed_on INTEGER NOT NULL, "
                      "seconds INTEGER NOT NULL CHECK (seconds BETWEEN 3 AND 10), PRIMARY KEY (child, times_table, step))",
                      "INSERT INTO stamps VALUES (1, 3, 'rising', 1700000100000, 5)",
                      "INSERT INTO answers VALUES (1, 1700000200000, 3, 4, 'product', 'rising', 1, '', 900)",
                      "PRAGMA user_version = 2"}) {
                if (!second)
                    break;
                ASSERT_TRUE(QSqlQuery(db).exec(QString::fromUtf8(sql))) << sql;
            }
            db.close();
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(QStringLiteral("v1"));
        }
    }

    void write(const QString& name, const QByteArray& bytes) const
    {
        QDir().mkpath(QFileInfo(path()).absolutePath());
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        (void)name;
    }
};

} // namespace

TEST_F(RecordStoreTest, NamesAreKeptAsTypedAndOnlyAsNames)
{
    auto store = open();
    ASSERT_TRUE(store);
    QString error;
    for (const char* name : {"たろう", "花子", "'); DROP TABLE a;--", "  space  "}) {
        EXPECT_TRUE(store->addName(QString::fromUtf8(name), error)) << name << ": " << error.toStdString();
    }
    EXPECT_EQ(store->names(), (QStringList{QStringLiteral("たろう"), QStringLiteral("花子"),
                                           QStringLiteral("'); DROP TABLE a;--"), QStringLiteral("space")}));
    for (const QString& bad : {QString(), QStringLiteral("   "), QString(21, QChar(u'あ')), QStringLiteral("た\x01ろう"),
                               QStringLiteral("a\tb"), QStringLiteral("たろう")})
        EXPECT_FALSE(store->addName(bad, error)) << bad.toStdString();
    EXPECT_TRUE(store->addName(QString(20, QChar(u'あ')), error)) << "twenty characters are a name";

    EXPECT_TRUE(store->add(QStringLiteral("たろう"), answerOf(1), error));
    EXPECT_TRUE(store->rename(QStringLiteral("たろう"), QStringLiteral("太郎"), error));
    EXPECT_FALSE(store->rename(QStringLiteral("太郎"), QStringLiteral("花子"), error)) << "a name already there";
    EXPECT_EQ(store->answerCount(QStringLiteral("太郎")), 1) << "the record goes with the new name";
    EXPECT_TRUE(store->removeName(QStringLiteral("太郎"), error));
    EXPECT_EQ(store->answerCount(QStringLiteral("太郎")), 0);
    EXPECT_FALSE(store->names().contains(QStringLiteral("太郎")));
}

TEST_F(RecordStoreTest, AnswersComeBackAsWrittenInAFileOnlyTheUserReads)
{
    QString error;
    {
        auto store = open();
        ASSERT_TRUE(store);
        ASSERT_TRUE(store->addName(QStringLiteral("たろう"), error));
        ASSERT_TRUE(store->addName(QStringLiteral("はなこ"), error));
        for (std::int32_t n = 0; n < 30; ++n)
            ASSERT_TRUE(store->add(n % 2 ? QStringLiteral("たろう") : QStringLiteral("はなこ"), answerOf(n), error));
        EXPECT_FALSE(store->add(QStringLiteral("だれでもない"), answerOf(1), error) && store->answerCount(QStringLiteral("だれでもない")) > 0);
    }
    auto store = open();
    ASSERT_TRUE(store);
    const std::vector<RecordedAnswer> kept = store->answers(QStringLiteral("たろう"));
    ASSERT_EQ(kept.size(), 15u);
    for (std::size_t i = 0; i < kept.size(); ++i) {
        const RecordedAnswer expected = answerOf(static_cast<std::int32_t>(2 * i + 1));
        EXPECT_EQ(kept[i].when, expected.when);
        EXPECT_EQ(kept[i].factor, expected.factor);
        EXPECT_EQ(kept[i].multiplier, expected.multiplier);
        EXPECT_EQ(kept[i].form, expected.form);
        EXPECT_EQ(kept[i].order, expected.order);
        EXPECT_EQ(kept[i].firstTry, expected.firstTry);
        EXPECT_EQ(kept[i].wrongEntries, expected.wrongEntries);
        EXPECT_EQ(kept[i].milliseconds, expected.milliseconds);
    }
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(path()).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

// A file at the record's path that is not a record of ours is moved aside untouched, the window
// is told in one line, and a new record starts.
TEST_F(RecordStoreTest, DamagedOrForeignFileIsMovedAsideNeverEmptied)
{
    const auto foreignDatabase = [this] {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("foreign"));
        db.setDatabaseName(path());
        EXPECT_TRUE(db.open());
        QSqlQuery(db).exec(QStringLiteral("CREATE TABLE notes (text TEXT)"));
        QSqlQuery(db).exec(QStringLiteral("INSERT INTO notes VALUES ('a parent''s notes')"));
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("foreign"));
    };
    const struct {
        const char* what;
        std::function<void()> make;
    } rows[]{
        {"text", [this] { write({}, "these are my notes, not a database\n"); }},
        {"a database cut short", [this] {
             { auto store = open(); QString e; store->addName(QStringLiteral("たろう"), e); }
             QFile file(path());
             ASSERT_TRUE(file.open(QIODevice::ReadWrite));
             const QByteArray head = file.read(1500);
             file.resize(0);
             file.write(head);
         }},
        {"another program's database", foreignDatabase},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        QDir(QFileInfo(path()).absolutePath()).removeRecursively();
        QDir().mkpath(QFileInfo(path()).absolutePath());
        row.make();
        QFile original(path());
        ASSERT_TRUE(original.open(QIODevice::ReadOnly));
        const QByteArray before = original.readAll();
        original.close();

        QString notice;
        auto store = open(&notice);
        ASSERT_TRUE(store) << notice.toStdString();
        EXPECT_FALSE(notice.isEmpty());
        EXPECT_EQ(notice.count(QLatin1Char('\n')), 0);
        QString aside;
        for (const QString& file : filesBeside())
            if (file.startsWith(QStringLiteral("record.sqlite.damaged-")))
                aside = file;
        ASSERT_FALSE(aside.isEmpty()) << filesBeside().join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(notice.contains(aside)) << notice.toStdString();
        QFile kept(QFileInfo(path()).absolutePath() + QLatin1Char('/') + aside);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), before) << "the file moved aside is as it was";
        QString error;
        EXPECT_TRUE(store->addName(QStringLiteral("たろう"), error)) << "a new record works";
    }
}

// A record that a newer program made is this program's to leave alone: not kept this time, and
// left in its place, byte for byte, for the newer program to go on with.
TEST_F(RecordStoreTest, ARecordOfANewerVersionIsLeftInItsPlace)
{
    { auto store = open(); QString e; ASSERT_TRUE(store->addName(QStringLiteral("たろう"), e)); }
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("newer"));
        db.setDatabaseName(path());
        ASSERT_TRUE(db.open());
        EXPECT_TRUE(QSqlQuery(db).exec(QStringLiteral("PRAGMA user_version = %1").arg(RecordStore::SchemaVersion + 1)));
        EXPECT_TRUE(QSqlQuery(db).exec(QStringLiteral("CREATE TABLE later (what TEXT)")));
        EXPECT_TRUE(QSqlQuery(db).exec(QStringLiteral("PRAGMA journal_mode = DELETE")));
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("newer"));
    }
    QFile original(path());
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    const QByteArray before = original.readAll();
    original.close();
    QString notice;
    EXPECT_FALSE(open(&notice));
    EXPECT_TRUE(notice.contains(QStringLiteral("あたらしい"))) << notice.toStdString();
    EXPECT_EQ(filesBeside(), QStringList{QStringLiteral("record.sqlite")});
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    EXPECT_EQ(original.readAll(), before);
}

TEST_F(RecordStoreTest, AFolderThatCannotBeMadeKeepsNoRecordAndSaysSo)
{
    // The data folder's place is taken by a file: no record can be kept there, whoever runs it.
    QFile blocker(dir.filePath(QStringLiteral("velmora")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QString notice;
    EXPECT_FALSE(open(&notice));
    EXPECT_FALSE(notice.isEmpty());
}

TEST_F(RecordStoreTest, ARecordOfTheFirstVersionWrittenByHandIsRead)
{
    writeFirstVersion();
    QString notice;
    auto store = open(&notice);
    ASSERT_TRUE(store);
    EXPECT_TRUE(notice.isEmpty()) << notice.toStdString();
    const auto answers = store->answers(QStringLiteral("たろう"));
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].factor, 7);
    EXPECT_EQ(answers[0].wrongEntries, "54");

    // Brought up to this version: the stamps are kept beside the old answers, and come back.
    QString error;
    const KenteiStamp stamp{7, KenteiStep::Falling, 1765800000000, 4};
    ASSERT_TRUE(store->addStamp(QStringLiteral("たろう"), stamp, error)) << error.toStdString();
    store.reset();
    store = open(&notice);
    ASSERT_TRUE(store);
    EXPECT_TRUE(notice.isEmpty()) << notice.toStdString();
    EXPECT_EQ(store->stamps(QStringLiteral("たろう")), std::vector<KenteiStamp>{stamp});
    EXPECT_EQ(store->answers(QStringLiteral("たろう")).size(), 1u) << "the old answers stay";
    store.reset();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("v2"));
        db.setDatabaseName(path());
        ASSERT_TRUE(db.open());
        QSqlQuery version(db);
        ASSERT_TRUE(version.exec(QStringLiteral("PRAGMA user_version")) && version.next());
        EXPECT_EQ(version.value(0).toInt(), RecordStore::SchemaVersion);
        version.finish();
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("v2"));
    }
    EXPECT_EQ(filesBeside().filter(QStringLiteral("damaged")), QStringList()) << "nothing moved aside";
}

// A record of the second version is brought up with every answer and stamp; from then on each
// answer is kept with its drill: what the drill was, and whether it was played to its end.
TEST_F(RecordStoreTest, ARecordOfTheSecondVersionKeepsEveryAnswerAndNumbersDrillsFromThenOn)
{
    writeFirstVersion(true);
    QString notice, error;
    auto store = open(&notice);
    ASSERT_TRUE(store);
    EXPECT_TRUE(notice.isEmpty()) << notice.toStdString();
    const QString taro = QStringLiteral("たろう");
    ASSERT_EQ(store->answers(taro).size(), 2u);
    EXPECT_EQ(store->stamps(taro).size(), 1u);
    for (const RecordedAnswer& a : store->answers(taro)) {
        EXPECT_EQ(a.drill, 0) << "kept before drills were numbered";
        EXPECT_EQ(a.part, "");
    }

    const std::int64_t child = store->idOf(taro).value_or(0);
    const auto finished = store->beginDrill(child, "kentei-3-rising", 1765800000000, error);
    ASSERT_TRUE(finished) << error.toStdString();
    const auto stopped = store->beginDrill(child, "weak", 1765800100000, error);
    ASSERT_TRUE(stopped) << error.toStdString();
    EXPECT_NE(*finished, *stopped);
    RecordedAnswer answer;
    answer.when = 1765800000500;
    answer.factor = 3;
    answer.multiplier = 1;
    answer.form = "product";
    answer.order = "rising";
    answer.firstTry = true;
    for (const auto drill : {*finished, *stopped}) {
        answer.drill = drill;
        ASSERT_TRUE(store->add(taro, answer, error)) << error.toStdString();
    }
    ASSERT_TRUE(store->finishDrill(*finished, error)) << error.toStdString();
    EXPECT_FALSE(store->beginDrill(child + 1, "drill", 1765800000000, error)) << "no such child";

    store.reset();
    store = open(&notice);
    ASSERT_TRUE(store);
    const auto answers = store->answers(taro);
    ASSERT_EQ(answers.size(), 4u);
    EXPECT_EQ(answers[2].drill, *finished);
    EXPECT_EQ(answers[2].part, "kentei-3-rising");
    EXPECT_TRUE(answers[2].drillFinished);
    EXPECT_EQ(answers[3].drill, *stopped);
    EXPECT_EQ(answers[3].part, "weak");
    EXPECT_FALSE(answers[3].drillFinished) << "a stopped drill is no finished one";
    ASSERT_TRUE(store->removeName(taro, error));
    ASSERT_TRUE(store->addName(taro, error));
    EXPECT_TRUE(store->answers(taro).empty()) << "a removed child's drills went with the child";
}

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
