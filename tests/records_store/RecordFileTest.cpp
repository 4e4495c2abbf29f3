// SPDX-License-Identifier: MIT
// The record's file among real files: a pipe, a folder or a link at its place is never opened and
// is said for what it is; a record others could read is made the user's alone; a record whose
// newest answers cannot be read now (its -shm cannot be made on a full disk) is left whole, never
// taken for a damaged one.
#include "SmallDisk.h"
#include "records/store/RecordStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

namespace {

RecordedAnswer answerNumber(std::int32_t n)
{
    return {1700000000000 + n, n % 9 + 1, n / 9 % 9 + 1, "factor", "shuffled", true, "", 900, 0, "", false};
}

mode_t modeOf(const QString& path)
{
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode : 0;
}

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Each row puts something that is no regular file at the record's place or beside it: opening
// comes back at once (a writer waiting on a pipe is let go by a watchdog after five seconds, and
// the row fails), with a line that names it, and it stays as it was.
TEST(RecordFile, ThingsThatAreNoFileAreNeverOpened)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("velmora"));
    const QString path = folder + QStringLiteral("/record.sqlite");
    const struct {
        const char* what;
        QString at;
        std::function<bool(const QString&)> make;
        const char* said;
        bool (*stillThere)(mode_t);
    } rows[]{
        {"a named pipe", path, [](const QString& p) { return ::mkfifo(QFile::encodeName(p).constData(), 0600) == 0; },
         "名前つきパイプ", [](mode_t m) { return S_ISFIFO(m); }},
        {"a named pipe as the -wal", path + QStringLiteral("-wal"),
         [](const QString& p) { return ::mkfifo(QFile::encodeName(p).constData(), 0600) == 0; }, "名前つきパイプ",
         [](mode_t m) { return S_ISFIFO(m); }},
        {"a folder", path, [](const QString& p) { return QDir().mkpath(p); }, "フォルダー", [](mode_t m) { return S_ISDIR(m); }},
        {"a link to another file", path,
         [&dir](const QString& p) { return QFile::link(dir.filePath(QStringLiteral("elsewhere.sqlite")), p); }, "シンボリックリンク",
         [](mode_t m) { return S_ISLNK(m); }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        QDir(folder).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_TRUE(row.make(row.at));
        std::atomic<bool> done{false}, letGo{false};
        std::thread watchdog([&] {
            for (int i = 0; i < 50 && !done; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            if (!done && S_ISFIFO(modeOf(row.at))) {
                letGo = true;
                const int reader = ::open(QFile::encodeName(row.at).constData(), O_RDONLY | O_NONBLOCK);
                if (reader >= 0)
                    ::close(reader);
            }
        });
        QString notice;
        const auto store = RecordStore::open(path, notice);
        done = true;
        watchdog.join();
        EXPECT_FALSE(letGo) << "opening waited on the pipe";
        EXPECT_EQ(store, nullptr);
        EXPECT_TRUE(notice.contains(QString::fromUtf8(row.said))) << notice.toStdString();
        EXPECT_TRUE(row.stillThere(modeOf(row.at))) << "left as it was";
        EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("elsewhere.sqlite")))) << "nothing made through the link";
        EXPECT_EQ(QDir(folder).entryList({QStringLiteral("*.damaged-*")}, QDir::AllEntries | QDir::System), QStringList());
    }
}

// A record left readable by others (as an older program or a copy left it) is the user's alone
// once opened, with the files beside it; folders made for it are the user's alone whatever the
// umask says.
TEST(RecordFile, TheRecordAndItsFoldersAreTheUsersAlone)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("data/velmora/record.sqlite"));
    const mode_t umaskBefore = ::umask(0);
    {
        QString notice, error;
        auto store = RecordStore::open(path, notice);
        ::umask(umaskBefore);
        ASSERT_TRUE(store) << notice.toStdString();
        ASSERT_TRUE(store->addName(QStringLiteral("たろう"), error));
        ASSERT_TRUE(store->add(QStringLiteral("たろう"), answerNumber(1), error));
    }
    for (const QString& folder : {dir.filePath(QStringLiteral("data")), dir.filePath(QStringLiteral("data/velmora"))})
        EXPECT_EQ(modeOf(folder) & 0777, 0700u) << folder.toStdString();
    for (const QString& file : {path, path + QStringLiteral("-wal"), path + QStringLiteral("-shm")}) {
        if (QFileInfo::exists(file)) {
            ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), 0644), 0);
        }
    }
    QString notice;
    auto store = RecordStore::open(path, notice);
    ASSERT_TRUE(store) << notice.toStdString();
    for (const QString& file : {path, path + QStringLiteral("-wal"), path + QStringLiteral("-shm")}) {
        if (QFileInfo::exists(file)) {
            EXPECT_EQ(modeOf(file) & 0777, 0600u) << file.toStdString();
        }
    }
    EXPECT_EQ(store->answerCount(QStringLiteral("たろう")), 1);
}

// A crash left the newest 20 of 50 answers in the -wal, and the disk is full, so SQLite cannot
// make the -shm it needs to read them: the record cannot be kept this time, and nothing of it is
// moved, emptied or deleted; once there is room every answer is there. A real full disk: a small
// tmpfs, which only root may mount.
TEST(RecordFile, NewestAnswersThatCannotBeReadNowAreNeverThrownAway)
{
    QTemporaryDir dir;
    const SmallDisk disk(QStringLiteral("1m"));
    if (!disk.mounted())
        GTEST_SKIP() << "mounting a small tmpfs needs root";
    const QString path = disk.filePath(QStringLiteral("velmora/record.sqlite"));
    QString notice, error;
    {
        auto store = RecordStore::open(path, notice);
        ASSERT_TRUE(store) << notice.toStdString();
        ASSERT_TRUE(store->addName(QStringLiteral("たろう"), error));
        for (std::int32_t n = 0; n < 30; ++n)
            ASSERT_TRUE(store->add(QStringLiteral("たろう"), answerNumber(n), error)) << error.toStdString();
    }
    // The last 20 answers in the -wal, as a crash before a checkpoint leaves them: a copy of the
    // files taken while another connection holds them open with checkpoints off.
    const QString crashed = dir.filePath(QStringLiteral("crashed"));
    ASSERT_TRUE(QDir().mkpath(crashed));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("writer"));
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        QSqlQuery query(db);
        ASSERT_TRUE(query.exec(QStringLiteral("PRAGMA wal_autocheckpoint = 0")));
        for (std::int32_t n = 30; n < 50; ++n) {
            const RecordedAnswer a = answerNumber(n);
            ASSERT_TRUE(query.exec(QStringLiteral("INSERT INTO answers (child, at, factor, multiplier, form, drill_order, first_try, "
                                                  "wrong, milliseconds) VALUES (1, %1, %2, %3, 'factor', 'shuffled', 1, '', 900)")
                                       .arg(a.when)
                                       .arg(a.factor)
                                       .arg(a.multiplier)));
        }
        for (const char* suffix : {"", "-wal"})
            ASSERT_TRUE(QFile::copy(path + QLatin1String(suffix), crashed + QStringLiteral("/record.sqlite") + QLatin1String(suffix)));
        query.finish();
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("writer"));
    }
    QDir(disk.filePath(QStringLiteral("velmora"))).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(disk.filePath(QStringLiteral("velmora"))));
    for (const char* suffix : {"", "-wal"})
        ASSERT_TRUE(QFile::copy(crashed + QStringLiteral("/record.sqlite") + QLatin1String(suffix), path + QLatin1String(suffix)));
    const QByteArray record = bytesOf(path), wal = bytesOf(path + QStringLiteral("-wal"));
    ASSERT_GT(wal.size(), 0);

    const QString filler = disk.fill();
    ASSERT_FALSE(filler.isEmpty());
    EXPECT_EQ(RecordStore::open(path, notice), nullptr);
    EXPECT_TRUE(notice.contains(QStringLiteral("のこせません"))) << notice.toStdString();
    EXPECT_FALSE(notice.contains(QStringLiteral("うつしました"))) << notice.toStdString();
    EXPECT_EQ(bytesOf(path), record) << "the record is left as it was";
    EXPECT_EQ(bytesOf(path + QStringLiteral("-wal")), wal) << "its -wal is left as it was";
    EXPECT_EQ(QDir(disk.filePath(QStringLiteral("velmora"))).entryList({QStringLiteral("*.damaged-*")}, QDir::Files), QStringList());

    QFile::remove(filler);
    auto store = RecordStore::open(path, notice);
    ASSERT_TRUE(store) << notice.toStdString();
    EXPECT_EQ(store->answerCount(QStringLiteral("たろう")), 50) << "every answer, the -wal's too";
}

// Another record's -wal left at the record's place (a copy of another child's files, say): the
// record is not opened, both files stay byte for byte, and once the stray -wal is gone every one
// of the record's own answers is there, none of the other record's.
TEST(RecordFile, AWalOfAnotherRecordIsNeverTakenIn)
{
    QTemporaryDir dir;
    const QString taro = dir.filePath(QStringLiteral("taro/record.sqlite")), hanako = dir.filePath(QStringLiteral("hanako/record.sqlite"));
    QString notice, error;
    {
        auto store = RecordStore::open(taro, notice);
        ASSERT_TRUE(store) << notice.toStdString();
        ASSERT_TRUE(store->addName(QStringLiteral("たろう"), error));
        for (std::int32_t n = 0; n < 30; ++n)
            ASSERT_TRUE(store->add(QStringLiteral("たろう"), answerNumber(n), error)) << error.toStdString();
    }
    {
        // はなこ's record, its last 12 answers still in its -wal while it is open.
        auto store = RecordStore::open(hanako, notice);
        ASSERT_TRUE(store) << notice.toStdString();
        ASSERT_TRUE(store->addName(QStringLiteral("はなこ"), error));
        for (std::int32_t n = 0; n < 12; ++n)
            ASSERT_TRUE(store->add(QStringLiteral("はなこ"), answerNumber(100 + n), error)) << error.toStdString();
        ASSERT_TRUE(QFile::copy(hanako + QStringLiteral("-wal"), taro + QStringLiteral("-wal")));
    }
    const QByteArray record = bytesOf(taro), wal = bytesOf(taro + QStringLiteral("-wal"));
    EXPECT_EQ(RecordStore::open(taro, notice), nullptr);
    EXPECT_TRUE(notice.contains(QStringLiteral("record.sqlite-wal"))) << notice.toStdString();
    EXPECT_EQ(bytesOf(taro), record);
    EXPECT_EQ(bytesOf(taro + QStringLiteral("-wal")), wal);

    ASSERT_TRUE(QFile::rename(taro + QStringLiteral("-wal"), dir.filePath(QStringLiteral("stray-wal"))));
    QFile::remove(taro + QStringLiteral("-shm"));
    auto store = RecordStore::open(taro, notice);
    ASSERT_TRUE(store) << notice.toStdString();
    EXPECT_EQ(store->names(), QStringList{QStringLiteral("たろう")});
    EXPECT_EQ(store->answerCount(QStringLiteral("たろう")), 30);
}
