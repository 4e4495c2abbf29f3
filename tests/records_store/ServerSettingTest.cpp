// SPDX-License-Identifier: MIT
// The school's server as the administrator names it: a libpq connection string read as libpq reads
// it (quotes, escapes, white space around '='), a password never taken, and the string passed on to
// the driver quoted so that it means what was written, with the wait for a connection bounded.
#include "records/store/ServerSetting.h"

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

struct SettingCase {
    const char* text;
    std::vector<ServerKeyword> keywords;  // what it reads as; none with refused
    bool refused;
};

ServerKeyword kw(const char* keyword, const char* value) { return {QString::fromUtf8(keyword), QString::fromUtf8(value)}; }

TEST(ServerSettingTest, ReadsAConnectionStringAsLibpqDoesAndRefusesAPassword)
{
    const std::vector<SettingCase> cases{
        {"host=db.school dbname=velmora", {kw("host", "db.school"), kw("dbname", "velmora")}, false},
        {"  host = db   port=5433  ", {kw("host", "db"), kw("port", "5433")}, false},
        {"application_name='Velmora の へや' host=/run/pg", {kw("application_name", "Velmora の へや"), kw("host", "/run/pg")}, false},
        {R"(dbname='it\'s' user=a\ b)", {kw("dbname", "it's"), kw("user", "a b")}, false},
        {R"(dbname='back\\slash')", {kw("dbname", "back\\slash")}, false},
        {"dbname=''", {kw("dbname", "")}, false},
        // As libpq: an empty unquoted value takes what follows the white space.
        {"user= dbname=x", {kw("user", "dbname=x")}, false},
        {"passfile=/etc/velmora/pgpass host=db", {kw("passfile", "/etc/velmora/pgpass"), kw("host", "db")}, false},
        {"host=db password=secret", {}, true},
        {"PASSWORD=secret", {}, true},
        {"password=''", {}, true},
        {"host=db dbname", {}, true},
        {"=velmora", {}, true},
        {"dbname='velmora", {}, true},
        {"host=db options='-c x=1;y'", {}, true},
        {"postgresql://pupil@db/velmora", {}, true},
    };
    for (const SettingCase& c : cases) {
        SCOPED_TRACE(c.text);
        QString refusal;
        const std::optional<ServerSetting> setting = parseServerSetting(QString::fromUtf8(c.text), refusal);
        EXPECT_EQ(!setting, c.refused);
        EXPECT_EQ(refusal.isEmpty(), !c.refused) << refusal.toStdString();
        EXPECT_FALSE(refusal.contains(QLatin1String("secret")));
        if (setting) {
            EXPECT_EQ(setting->keywords, c.keywords);
        }
    }
}

// What goes to the driver reads back as the same keywords (so a quote or a backslash in a value
// means what the administrator wrote), with connect_timeout held to the bound.
TEST(ServerSettingTest, PassesEveryValueOnQuotedWithTheConnectionWaitBounded)
{
    const struct {
        const char* text;
        const char* timeout;
    } cases[]{
        {R"(host=db dbname='it\'s a \\ test' user=ゆき)", "5"},
        {"host=db connect_timeout=2", "2"},
        {"host=db connect_timeout=0", "5"},
        {"host=db connect_timeout=600", "5"},
        {"host=db connect_timeout=soon", "5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        QString refusal;
        const std::optional<ServerSetting> setting = parseServerSetting(QString::fromUtf8(c.text), refusal);
        ASSERT_TRUE(setting);
        const std::optional<ServerSetting> passed = parseServerSetting(setting->connectOptions(), refusal);
        ASSERT_TRUE(passed) << setting->connectOptions().toStdString();
        std::vector<ServerKeyword> expected;
        for (const ServerKeyword& keyword : setting->keywords)
            if (keyword.first != QLatin1String("connect_timeout"))
                expected.push_back(keyword);
        expected.push_back(kw("connect_timeout", c.timeout));
        std::vector<ServerKeyword> got = passed->keywords;
        // The bound takes the administrator's place where one was named, else comes last.
        std::stable_partition(got.begin(), got.end(), [](const ServerKeyword& k) { return k.first != QLatin1String("connect_timeout"); });
        EXPECT_EQ(got, expected);
    }
}

// The environment's string stands over the system's file, an empty one meaning no server; without
// either nothing is named, and the file's string is read whole, also with commas and quotes.
TEST(ServerSettingTest, TakesTheEnvironmentOverTheSystemFile)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("velmora.conf"));
    QFile conf(file);
    ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
    conf.write("[record]\nserver=host=a,b dbname=velmora\n");
    conf.close();
    const QString quotedFile = dir.filePath(QStringLiteral("quoted.conf"));
    QFile quoted(quotedFile);
    ASSERT_TRUE(quoted.open(QIODevice::WriteOnly));
    quoted.write("[record]\nserver=\"host=db application_name='a b'\"\n");
    quoted.close();
    const QString none = dir.filePath(QStringLiteral("none.conf"));
    const struct {
        QString file;
        const char* environment;
        bool environmentSet;
        std::vector<ServerKeyword> keywords;  // empty: no server
    } cases[]{
        {file, "", false, {kw("host", "a,b"), kw("dbname", "velmora")}},
        {quotedFile, "", false, {kw("host", "db"), kw("application_name", "a b")}},
        {file, "host=/tmp/s dbname=t", true, {kw("host", "/tmp/s"), kw("dbname", "t")}},
        {file, "", true, {}},
        {none, "", false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.environment);
        QString refusal;
        const std::optional<ServerSetting> setting = serverSettingFrom(c.file, c.environment, c.environmentSet, refusal);
        EXPECT_TRUE(refusal.isEmpty());
        EXPECT_EQ(setting.has_value(), !c.keywords.empty());
        if (setting) {
            EXPECT_EQ(setting->keywords, c.keywords);
        }
    }
}

}  // namespace
