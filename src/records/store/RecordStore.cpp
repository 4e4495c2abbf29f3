// SPDX-License-Identifier: MIT
#include "records/store/RecordStore.h"
#include "records/store/RecordFile.h"
#include "records/store/RecordSchema.h"
#include "records/store/SqliteReason.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QVariant>

#include <atomic>
#include <cerrno>
#include <iterator>

namespace {

constexpr int BusyMilliseconds = 3000;

QString nextConnectionName()
{
    static std::atomic<int> count{0};
    return QStringLiteral("velmora-record-%1").arg(++count);
}

// The last failure of a query on this thread, for the line that says why.
thread_local QSqlError lastFailure;

// A query on the connection with its values bound; false when it fails.
bool run(QSqlQuery& query, const QString& sql, const QVariantList& values = {})
{
    bool done = query.prepare(sql);
    for (const QVariant& value : values)
        query.addBindValue(value);
    done = done && query.exec();
    if (!done)
        lastFailure = query.lastError();
    return done;
}

QString diskFull() { return QCoreApplication::translate("velmora", "ディスクがいっぱいです"); }

// Why SQLite failed, in a parent's words where there are such words; its own words otherwise.
QString reasonOf(const QSqlError& error)
{
    bool isNumber = false;
    const int code = error.nativeErrorCode().toInt(&isNumber) & 0xff;
    if (isNumber) {
        switch (code) {
        case 13: return diskFull();                                                                   // SQLITE_FULL
        case 8: return QCoreApplication::translate("velmora", "ファイルに書きこめません");                // SQLITE_READONLY
        case 10: return QCoreApplication::translate("velmora", "ディスクに書けません");                  // SQLITE_IOERR
        case 5:
        case 6: return QCoreApplication::translate("velmora", "ほかのウィンドウが つかっています");       // SQLITE_BUSY, _LOCKED
        default: break;
        }
    }
    return error.databaseText().isEmpty() ? error.text() : error.databaseText();
}

bool exec(const QSqlDatabase& db, const QString& sql, const QVariantList& values = {})
{
    QSqlQuery query(db);
    return run(query, sql, values);
}

// Unreadable: SQLite could not read it now (a -wal of another user, a -shm that cannot be made on
// a full disk, a file it may only read): a record that cannot be kept this time, never damaged.
enum class Found { Ours, New, NotOurs, Busy, Newer, Unreadable };

// SQLite's primary result code of a failed query, 0 when it gave none.
int primaryCode(const QSqlQuery& query)
{
    bool isNumber = false;
    const int code = query.lastError().nativeErrorCode().toInt(&isNumber);
    return isNumber ? code & 0xff : 0;
}

// What a failed question says of the file: locked by another connection (SQLITE_BUSY or
// SQLITE_LOCKED), which says nothing about it; no database or a damaged one (SQLITE_NOTADB,
// SQLITE_CORRUPT), the only answers that make it no record of ours; anything else (an I/O error,
// a file that cannot be opened or written now) leaves it a record that cannot be read now.
Found failureOf(const QSqlQuery& query)
{
    switch (primaryCode(query)) {
    case 5:
    case 6: return Found::Busy;
    case 11:
    case 26: return Found::NotOurs;
    default: return Found::Unreadable;
    }
}

// What the file at the connection holds: a record of ours, nothing yet, or something else (a file
// that is no SQLite database, a damaged one, another program's database, a newer record); or
// nothing known, while another window holds it locked.
Found whatIsThere(const QSqlDatabase& db)
{
    QSqlQuery query(db);
    if (!run(query, QStringLiteral("PRAGMA quick_check")) || !query.next())
        return failureOf(query);
    if (query.value(0).toString() != QLatin1String("ok"))
        return Found::NotOurs;
    if (!run(query, QStringLiteral("PRAGMA user_version")) || !query.next())
        return failureOf(query);
    const int version = query.value(0).toInt();
    if (!run(query, QStringLiteral("SELECT count(*) FROM sqlite_master")) || !query.next())
        return failureOf(query);
    const int objects = query.value(0).toInt();
    if (version == 0 && objects == 0)
        return Found::New;
    if (version > RecordStore::SchemaVersion) {
        // A later program's record keeps the tables it began with.
        if (!run(query, QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name IN ('children', 'answers')")) ||
            !query.next())
            return failureOf(query);
        return query.value(0).toInt() == 2 ? Found::Newer : Found::NotOurs;
    }
    if (version < 1)
        return Found::NotOurs;
    // The tables each version has: the steps up to 100マス's each added one; the server's step
    // added columns.
    static constexpr int TablesOfVersion[]{0, 2, 3, 4, 5, 5};
    static_assert(std::size(TablesOfVersion) == RecordStore::SchemaVersion + 1, "a count of tables for every version");
    const int tables = TablesOfVersion[version];
    if (!run(query, QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name IN ('children', 'answers', "
                                   "'stamps', 'drills', 'grid_runs')")) ||
        !query.next())
        return failureOf(query);
    if (query.value(0).toInt() != tables)
        return Found::NotOurs;
    return Found::Ours;
}

bool createSchema(const QSqlDatabase& db)
{
    QSqlDatabase connection = db;
    if (!connection.transaction())
        return false;
    const bool made =
        exec(db, QStringLiteral("CREATE TABLE children (id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE)")) &&
        exec(db, QStringLiteral("CREATE TABLE answers (child INTEGER NOT NULL REFERENCES children(id) ON DELETE CASCADE, "
                                "at INTEGER NOT NULL, factor INTEGER NOT NULL, multiplier INTEGER NOT NULL, "
                                "form TEXT NOT NULL, drill_order TEXT NOT NULL, first_try INTEGER NOT NULL, "
                                "wrong TEXT NOT NULL, milliseconds INTEGER NOT NULL)")) &&
        exec(db, QStringLiteral("CREATE INDEX answers_of_child ON answers(child, at)")) &&
        exec(db, QStringLiteral("PRAGMA user_version = 1"));
    return made ? connection.commit() : (connection.rollback(), false);
}

// The record's own mark, made once: a random application id that its -wal's pages carry too.
bool markRecord(const QSqlDatabase& db)
{
    QSqlQuery query(db);
    if (!run(query, QStringLiteral("PRAGMA application_id")) || !query.next())
        return false;
    if (query.value(0).toInt() != 0)
        return true;
    query.finish();
    return exec(db, QStringLiteral("PRAGMA application_id = %1").arg(QRandomGenerator::global()->bounded(1, INT32_MAX)));
}

std::int32_t markOf(const QSqlDatabase& db)
{
    QSqlQuery query(db);
    return run(query, QStringLiteral("PRAGMA application_id")) && query.next() ? query.value(0).toInt() : 0;
}

// Brings a record of ours up to this program's version, one version at a time, all in one
// transaction that takes the write lock first: a second window opening the same old record
// waits, then finds it brought up already. On failure the record stays as it was.
bool upgrade(const QSqlDatabase& db)
{
    if (!exec(db, QStringLiteral("BEGIN IMMEDIATE")))
        return false;
    QSqlQuery query(db);
    bool done = run(query, QStringLiteral("PRAGMA user_version")) && query.next();
    const int from = done ? query.value(0).toInt() : 0;
    query.finish();
    done = done && from >= 1 && from <= RecordStore::SchemaVersion;
    for (int version = from + 1; done && version <= RecordStore::SchemaVersion; ++version) {
        for (const QString& sql : upgradeTo(version))
            done = done && exec(db, sql);
        done = done && exec(db, QStringLiteral("PRAGMA user_version = %1").arg(version));
    }
    if (done && exec(db, QStringLiteral("COMMIT")))
        return true;
    exec(db, QStringLiteral("ROLLBACK"));
    return false;
}

int versionOf(const QSqlDatabase& db)
{
    QSqlQuery query(db);
    return run(query, QStringLiteral("PRAGMA user_version")) && query.next() ? query.value(0).toInt() : 0;
}

QString notKept(const QString& why)
{
    return QCoreApplication::translate("velmora", "きろくは のこせません（%1）").arg(why);
}

// Why the folder or the file could not be made, from errno.
QString folderTrouble(int error)
{
    return error == ENOSPC || error == EDQUOT ? diskFull() : QCoreApplication::translate("velmora", "フォルダーに書けません");
}

} // namespace

QString sqliteReason(const QSqlError& error) { return reasonOf(error); }

QString childGone() { return QCoreApplication::translate("velmora", "この子の きろくは もうありません"); }

bool runWith(QSqlQuery& query, const QString& sql, const QVariantList& values)
{
    bool done = query.prepare(sql);
    for (const QVariant& value : values)
        query.addBindValue(value);
    return done && query.exec();
}

QString RecordStore::defaultPath()
{
    QString data = qEnvironmentVariable("XDG_DATA_HOME");
    if (data.isEmpty() || !QDir::isAbsolutePath(data))
        data = QDir::homePath() + QStringLiteral("/.local/share");
    return data + QStringLiteral("/velmora/record.sqlite");
}

std::unique_ptr<RecordStore> RecordStore::open(const QString& path, QString& notice)
{
    notice.clear();
    const QString folder = QFileInfo(path).absolutePath();
    // A pipe, a device or a link at its place is never opened: it is said for what it is.
    if (const QString what = whatIsNoRecordFile(path); !what.isEmpty()) {
        notice = notKept(QCoreApplication::translate("velmora", "ふつうのファイルではありません（%1）").arg(what));
        return nullptr;
    }
    // SQLite would take another database's -wal into the record and lose the record's own pages.
    if (walIsForeign(path)) {
        notice = notKept(QCoreApplication::translate("velmora", "となりの %1 は ほかのデータベースのものです。どちらも そのままにします")
                             .arg(QFileInfo(path).fileName() + QStringLiteral("-wal")));
        return nullptr;
    }
    const bool wasThere = QFileInfo::exists(path);
    errno = 0;
    if (!makePrivateFolders(folder) || !makePrivateFile(path)) {
        notice = notKept(folderTrouble(errno));
        return nullptr;
    }
    keepPrivate(path);
    lastFailure = QSqlError();
    // Only a file found to be no record of ours is moved aside, once; a record that another window
    // holds locked, or that cannot be brought up now, is left as it is, and not kept this time.
    bool movedAside = false;
    for (int attempt = 0; attempt < 3; ++attempt) {
        const QString connection = nextConnectionName();
        bool ours = false;
        std::int32_t mark = 0;
        Found found = Found::Busy;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
            db.setDatabaseName(path);
            db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(BusyMilliseconds));
            if (db.open()) {
                found = whatIsThere(db);
                ours = found == Found::New ? createSchema(db) : found == Found::Ours;
                if (ours && versionOf(db) < RecordStore::SchemaVersion)
                    ours = upgrade(db);
                ours = ours && markRecord(db);
                mark = ours ? markOf(db) : 0;
                if (ours)
                    ours = exec(db, QStringLiteral("PRAGMA journal_mode = WAL")) && exec(db, QStringLiteral("PRAGMA synchronous = FULL")) &&
                           exec(db, QStringLiteral("PRAGMA foreign_keys = ON"));
                if (!ours)
                    db.close();
            }
        }
        if (ours) {
            notice = movedAside ? notice : QString();
            keepPrivate(path);
            return std::unique_ptr<RecordStore>(new RecordStore(connection, mark));
        }
        QSqlDatabase::removeDatabase(connection);
        if (found == Found::Unreadable) {
            notice = notKept(reasonOf(lastFailure));
            return nullptr;
        }
        if (found == Found::Newer) {
            notice = QCoreApplication::translate("velmora", "きろくは あたらしい Velmora でつくられたので、このままにして、こんどは のこしません");
            return nullptr;
        }
        // Locked past the wait: another window is busy with it, and waiting longer would hold
        // this one up. A record that another window was making or bringing up is tried again.
        if (found == Found::Busy) {
            notice = QCoreApplication::translate("velmora", "きろくは ほかのウィンドウが つかっているので、こんどは のこせません");
            return nullptr;
        }
        if (found != Found::NotOurs)
            continue;
        if (movedAside)
            break;
        // Not ours: kept aside, untouched, with the files beside it, and a new record starts in
        // its place.
        const QString aside = asidePath(path);
        if (!moveAsideWithCompanions(path, aside) || !makePrivateFile(path))
            break;
        movedAside = true;
        notice = QCoreApplication::translate("velmora", "読めないきろくは %1 にうつしました")
                     .arg(QFileInfo(aside).fileName());
    }
    // A file made here for a record that could not begin (a full disk) does not stay behind.
    if (!wasThere && !movedAside && QFileInfo(path).size() == 0)
        QFile::remove(path);
    notice = notKept(lastFailure.type() == QSqlError::NoError ? folderTrouble(errno) : reasonOf(lastFailure));
    return nullptr;
}

RecordStore::RecordStore(QString connection, std::int32_t mark) : connection_(std::move(connection)), mark_(mark) {}

RecordStore::~RecordStore()
{
    QSqlDatabase::database(connection_, false).close();
    QSqlDatabase::removeDatabase(connection_);
}
