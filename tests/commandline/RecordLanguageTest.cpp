// SPDX-License-Identifier: MIT
// The real program, asked for a child's にがてプリント from a record it cannot keep, says why in the
// language of the locale it runs under: in English where the locale is C or English, in Japanese
// under a Japanese one.
#include "ProgramRun.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

namespace {

bool holdsJapanese(const std::string& text)
{
    const QString t = QString::fromStdString(text);
    return std::any_of(t.begin(), t.end(), [](QChar c) { return c.unicode() >= 0x3000 && c.unicode() <= 0x9fff; });
}

} // namespace

TEST(RecordLanguage, TheRecordsTroubleIsSaidInTheLocalesLanguage)
{
    QTemporaryDir data;
    ASSERT_TRUE(QDir().mkpath(data.filePath(QStringLiteral("velmora"))));
    // A record that is a link to a file elsewhere, which the program never opens as its record.
    QFile target(data.filePath(QStringLiteral("elsewhere.sqlite")));
    ASSERT_TRUE(target.open(QIODevice::WriteOnly));
    target.write(QByteArray("SQLite format 3\0", 16) + QByteArray(4080, '\0'));
    target.close();
    ASSERT_TRUE(QFile::link(target.fileName(), data.filePath(QStringLiteral("velmora/record.sqlite"))));

    struct Row {
        const char* lang;
        bool japanese;
    };
    std::map<std::string, std::string> said;
    for (const Row& row : {Row{"C.UTF-8", false}, Row{"en_US.UTF-8", false}, Row{"ja_JP.UTF-8", true}}) {
        SCOPED_TRACE(row.lang);
        ProgramRun run;
        run.arguments = {"--worksheet", "weak", "--child", "たろう", "--output", data.filePath(QStringLiteral("x.pdf")).toStdString()};
        run.environment = {{"XDG_DATA_HOME", data.path().toStdString()}, {"LANG", row.lang}, {"LANGUAGE", {}}, {"LC_ALL", {}},
                           {"LC_MESSAGES", {}}};
        const ProgramEnd end = runProgram(run);
        EXPECT_EQ(end.exitCode(), 1) << end.err;
        EXPECT_EQ(end.err.rfind("velmora: ", 0), 0u) << end.err;
        EXPECT_EQ(std::count(end.err.begin(), end.err.end(), '\n'), 1) << end.err;
        EXPECT_EQ(holdsJapanese(end.err), row.japanese) << end.err;
        said[row.lang] = end.err;
        EXPECT_FALSE(QFile::exists(data.filePath(QStringLiteral("x.pdf"))));
    }
    EXPECT_EQ(said["C.UTF-8"], said["en_US.UTF-8"]);
    EXPECT_NE(said["C.UTF-8"], said["ja_JP.UTF-8"]);
}
