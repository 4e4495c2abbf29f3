// SPDX-License-Identifier: MIT
// A record in a folder of its own for each test, and records as earlier versions wrote them.
#pragma once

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

// Supplies predictable answers and a fixture whose methods share one path inside the test's
// temporary folder. A test either opens the store there at once, or first puts a file in place
// with writeFirstVersion() or write() and then opens it to see how RecordStore takes it. Both
// writers let go of the file before a store opens it.
inline RecordedAnswer answerOf(std::int32_t n)
{
    // n = 9 gives factor 1, multiplier 2, wrong entries "4,5" and 909 ms; n = 10 gives 2 and 2,
    // right at first try, and 910 ms. The pairs of factors repeat after 81.
    return {1700000000000 + n, n % 9 + 1, n / 9 % 9 + 1, "product", "shuffled", n % 3 != 0, n % 3 ? "" : "4,5", 900 + n, 0, "", false};
}

class RecordStoreTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path() const { return dir.filePath(QStringLiteral("velmora/record.sqlite")); }

    // The notice is handed over also when the store is null, so a test can read why opening
    // failed.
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
        // SQLite creates a missing database file but not a missing folder.
        QDir().mkpath(QFileInfo(path()).absolutePath());
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("v1"));
            db.setDatabaseName(path());
            ASSERT_TRUE(db.open());
            // The child is inserted into an empty table and so gets id 1, the number the answer
            // and stamp rows refer to.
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
                // Leaving on the first pass keeps user_version at 1 and the stamps table absent.
                if (!second)
                    break;
                ASSERT_TRUE(QSqlQuery(db).exec(QString::fromUtf8(sql))) << sql;
            }
            db.close();
            // The handle must let go of the connection before removeDatabase(), or Qt warns that
            // it is still in use.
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
