// SPDX-License-Identifier: MIT
// The child named with --child as the record keeps her, whichever way her name's characters were
// typed, and what the record says when it cannot be read, in the command line's language.
#include "CommandFixture.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <functional>
#include <map>

namespace {

// Changes the record by hand, as an earlier program or another tool left it.
void changeRecord(const QString& record, const QString& sql, const QVariantList& values = {})
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("by-hand"));
        db.setDatabaseName(record);
        ASSERT_TRUE(db.open());
        QSqlQuery query(db);
        query.prepare(sql);
        for (const QVariant& value : values)
            query.addBindValue(value);
        ASSERT_TRUE(query.exec()) << sql.toStdString();
        query.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("by-hand"));
}

bool holdsJapanese(const std::string& text)
{
    const QString t = QString::fromStdString(text);
    return std::any_of(t.begin(), t.end(), [](QChar c) { return c.unicode() >= 0x3000 && c.unicode() <= 0x9fff; });
}

} // namespace

// がく kept with the combining ゛ (as some input methods and an earlier program left it) and as one
// character: --child finds her with either form typed, and the sheet is made.
TEST_F(RecordTest, TheChildIsFoundWhicheverWayHerNameWasTyped)
{
    const QString composed = QStringLiteral("がく"), combining = QStringLiteral("か\u3099く");
    keep("がく", {{7, 8, "+-"}, {6, 7, "++s"}, {2, 2, "+++"}, {5, 5, "+++"}, {9, 9, "++++"}});
    for (const QString& kept : {combining, composed}) {
        changeRecord(record(), QStringLiteral("UPDATE children SET name = ?"), {kept});
        for (const QString& typed : {composed, combining}) {
            SCOPED_TRACE("kept " + kept.toStdString() + " (" + std::to_string(kept.size()) + "), typed " + typed.toStdString() +
                         " (" + std::to_string(typed.size()) + ")");
            const Outcome o = run({"--worksheet", "weak", "--child", typed, "--output", path("x.pdf"), "--seed", "3"});
            EXPECT_EQ(o.exitCode, ExitOk) << o.err;
            EXPECT_TRUE(QFile::remove(path("x.pdf")));
        }
    }
}

// A record the command cannot read says why in the command line's language: under the C locale
// (a locale without a catalogue) in English, as under an English one, never in the Japanese the
// record's messages are written in; under a Japanese locale in Japanese.
TEST_F(RecordTest, WhatTheRecordSaysIsInTheCommandLinesLanguage)
{
    const auto newer = [this] {
        keep("たろう", {{7, 8, "+-"}});
        changeRecord(record(), QStringLiteral("PRAGMA user_version = 99"));
    };
    const auto linked = [this] {
        keep("たろう", {{7, 8, "+-"}});
        ASSERT_TRUE(QFile::rename(record(), data.filePath(QStringLiteral("elsewhere.sqlite"))));
        ASSERT_TRUE(QFile::link(data.filePath(QStringLiteral("elsewhere.sqlite")), record()));
    };
    struct Case {
        const char* what;
        std::function<void()> make;
    };
    for (const Case& c : {Case{"a record of a newer program", newer}, Case{"a record that is a symbolic link", linked}}) {
        SCOPED_TRACE(c.what);
        QDir(data.path()).removeRecursively();
        QDir().mkpath(data.path());
        c.make();
        const QStringList arguments{"--worksheet", "weak", "--child", "たろう", "--output", path("x.pdf")};
        std::map<std::string, Outcome> said;
        for (const auto& [language, locale] : {std::pair{"C", QLocale::c()}, std::pair{"en", QLocale(QLocale::English, QLocale::UnitedStates)},
                                               std::pair{"ja", QLocale(QLocale::Japanese, QLocale::Japan)}}) {
            installTranslations(*QCoreApplication::instance(), locale);
            said.emplace(language, run(arguments));
        }
        installTranslations(*QCoreApplication::instance(), QLocale(QLocale::English, QLocale::UnitedStates));
        for (const auto& [language, o] : said) {
            SCOPED_TRACE(language);
            EXPECT_EQ(o.exitCode, ExitFailed);
            EXPECT_EQ(o.err.rfind("velmora: ", 0), 0u) << o.err;
            EXPECT_EQ(std::count(o.err.begin(), o.err.end(), '\n'), 1) << o.err;
            EXPECT_EQ(holdsJapanese(o.err), language == "ja") << o.err;
        }
        EXPECT_EQ(said["C"].err, said["en"].err);
        EXPECT_TRUE(files().isEmpty()) << files().join(' ').toStdString();
    }
}
