// SPDX-License-Identifier: MIT
// The runs of 100マス a record keeps: a record of the third version brought up with everything it
// held, each child's runs read back in the order played, the best time and the last five, and each
// day's best time among the days of practice.
#include "RecordStoreFixture.h"
#include "TwoChildrenRecord.h"
#include "records/FactMap.h"

#include <cstdlib>

namespace {

// Brings the second version's record up to the third by hand, as the third version wrote it: the
// drills, an answer of a finished drill.
void bringUpToThird(const QString& path)
{
    // The connection has a name of its own, so it stays apart from any other connection the test
    // opens on the same file.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("v3"));
    db.setDatabaseName(path);
    ASSERT_TRUE(db.open());
    // The order matters: drills must exist before a drill that an answer points to, and ADD COLUMN
    // puts drill last, so the final 1 of the answer's ten values is the id of the drill inserted
    // just before. The version number is written last, once the tables match it.
    for (const char* sql : {"CREATE TABLE drills (id INTEGER PRIMARY KEY, child INTEGER NOT NULL REFERENCES children(id) ON DELETE CASCADE, "
                            "part TEXT NOT NULL, started INTEGER NOT NULL, finished INTEGER NOT NULL DEFAULT 0)",
                            "ALTER TABLE answers ADD COLUMN drill INTEGER REFERENCES drills(id) ON DELETE CASCADE",
                            "CREATE INDEX answers_of_fact ON answers(child, factor, multiplier)",
                            "INSERT INTO drills VALUES (1, 1, 'weak', 1700000300000, 1)",
                            "INSERT INTO answers VALUES (1, 1700000300500, 6, 7, 'product', 'shuffled', 1, '', 1200, 1)",
                            "PRAGMA user_version = 3"})
        ASSERT_TRUE(QSqlQuery(db).exec(QString::fromUtf8(sql))) << sql;
    db.close();
    // Qt wants no handle left on a connection when it is removed, so db lets go of it first.
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("v3"));
}

// The third and fourth numbers follow from the time and add up to 100, so different times mostly
// give different runs: 99000 gives 6 and 94, 91000 gives 0 and 100.
GridRunRecord gridRun(std::int64_t started, std::int32_t ms, std::uint32_t tables = 0)
{
    return {started, ms, ms % 7, 100 - ms % 7, tables};
}

// Keeps the order of the runs, so comparing the times checks the order too.
std::vector<std::int32_t> timesOf(const std::vector<GridRunRecord>& runs)
{
    std::vector<std::int32_t> times;
    for (const GridRunRecord& r : runs)
        times.push_back(r.milliseconds);
    return times;
}

class RecordGridRuns : public TwoChildrenRecord {};

}  // namespace

TEST_F(RecordStoreTest, ARecordOfTheThirdVersionKeepsEverythingAndKeepsRunsFromThenOn)
{
    writeFirstVersion(true);
    bringUpToThird(path());
    QString notice, error;
    auto store = open(&notice);
    ASSERT_TRUE(store);
    EXPECT_TRUE(notice.isEmpty()) << notice.toStdString();
    const QString taro = QStringLiteral("たろう");
    const auto answers = store->answers(taro);
    // Two answers from before and the one bringUpToThird() added, which comes last. Its part and
    // its finished state are not in its own row: they come from the drill it points to.
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_EQ(answers[0].wrongEntries, "54");
    EXPECT_EQ(answers[2].part, "weak");
    EXPECT_TRUE(answers[2].drillFinished);
    EXPECT_EQ(store->stamps(taro).size(), 1u);
    const std::int64_t child = store->idOf(taro).value_or(0);
    EXPECT_EQ(store->latestAnswers(child).size(), 3u) << "the map reads every fact as before";
    EXPECT_EQ(store->gridTimes(child), GridTimes()) << "no run before this version";

    // A tables value other than the default 0 (bits 2 and 5 set) shows that this number too comes
    // back from the file.
    ASSERT_TRUE(store->addGridRun(child, gridRun(1765800000000, 91000, 0b100100), error)) << error.toStdString();
    // Closed before it is opened again, so the run below is read from the file and not from
    // anything the first store held.
    store.reset();
    store = open(&notice);
    ASSERT_TRUE(store) << notice.toStdString();
    EXPECT_EQ(store->gridRuns(child), std::vector<GridRunRecord>{gridRun(1765800000000, 91000, 0b100100)});
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("look"));
        db.setDatabaseName(path());
        ASSERT_TRUE(db.open());
        QSqlQuery version(db);
        ASSERT_TRUE(version.exec(QStringLiteral("PRAGMA user_version")) && version.next());
        EXPECT_EQ(version.value(0).toInt(), RecordStore::SchemaVersion);
        version.finish();
        db.close();
    }
    // Outside the block, because db and the query on it must be gone before the connection is
    // removed.
    QSqlDatabase::removeDatabase(QStringLiteral("look"));
}

TEST_F(RecordGridRuns, EachChildsRunsComeBackWithTheBestAndTheLastFive)
{
    const struct {
        std::int64_t child;
        std::int64_t started;
        std::int32_t ms;
    } played[]{
        {child, 1765800000000, 150000},
        {other, 1765800001000, 60000},
        {child, 1765800600000, 91000},
        {child, 1765801200000, 99000},
        {child, 1765801800000, 120000},
        {child, 1765802400000, 95000},
        {child, 1765803000000, 97000},
        {other, 1765803001000, 70000},
        {child, 1765803600000, 93000},
    };
    for (const auto& p : played)
        ASSERT_TRUE(store->addGridRun(p.child, gridRun(p.started, p.ms), error)) << error.toStdString();

    EXPECT_EQ(timesOf(store->gridRuns(child)), (std::vector<std::int32_t>{150000, 91000, 99000, 120000, 95000, 97000, 93000}));
    // The day or time asked from is included: the 120000 run started at exactly this moment.
    EXPECT_EQ(timesOf(store->gridRuns(child, 1765801800000)), (std::vector<std::int32_t>{120000, 95000, 97000, 93000}));
    const GridTimes times = store->gridTimes(child);
    EXPECT_EQ(times.best, 91000) << "older than the last five";
    // Of the seven runs the first two, 150000 and 91000, fall out, so the best time has to be
    // looked for among all runs and not in these five.
    EXPECT_EQ(timesOf(times.lastFive), (std::vector<std::int32_t>{93000, 97000, 95000, 120000, 99000})) << "the newest first";
    EXPECT_EQ(times, gridTimesOf(store->gridRuns(child))) << "the record's query and the session's rule agree";
    EXPECT_EQ(store->gridTimes(other).best, 60000);
    // Fewer than five runs give just those there are.
    EXPECT_EQ(store->gridTimes(other).lastFive.size(), 2u);

    ASSERT_TRUE(store->removeName(hanako, error));
    EXPECT_TRUE(store->gridRuns(other).empty()) << "a removed child's runs went with the child";
    EXPECT_FALSE(store->addGridRun(other, gridRun(1765900000000, 80000), error)) << "no such child";
    EXPECT_FALSE(error.isEmpty());
    // Neither the other child's removal nor the refused run touched this child's seven.
    EXPECT_EQ(store->gridRuns(child).size(), 7u);
}

TEST_F(RecordGridRuns, EachDayOfPracticeHasItsBestRun)
{
    ::setenv("TZ", "Asia/Tokyo", 1);
    ::tzset();
    // 2026-12-15 09:30:05 in Japan, and the days after.
    constexpr std::int64_t Morning = 1797294605000, Day = 86400000;
    RecordedAnswer a;
    a.when = Morning;
    a.factor = 6;
    a.multiplier = 7;
    a.firstTry = true;
    a.milliseconds = 1500;
    ASSERT_TRUE(store->add(child, a, error));
    // In Japan these fall on the 15th at 09:30 and 10:30, on the 17th, and on the 6th, which is
    // before the day asked from though its time is the shortest of this child's.
    for (const GridRunRecord& run : {gridRun(Morning, 99000), gridRun(Morning + 3600000, 88000), gridRun(Morning + 2 * Day, 77000),
                                     gridRun(Morning - 9 * Day, 55000)})
        ASSERT_TRUE(store->addGridRun(child, run, error)) << error.toStdString();
    // Shorter than every run of the first child, so a mix-up of the two would show in the best
    // times.
    ASSERT_TRUE(store->addGridRun(other, gridRun(Morning, 44000), error));
    // Read while TZ is still Japan's, since the calendar day of a time depends on it; TZ is put
    // back before the checks, so a failed one cannot leave it set.
    const std::vector<PracticeDay> days = store->practiceDays(child, calendarDay({2026, 12, 14}));
    ::unsetenv("TZ");
    ::tzset();
    // The 14th and 16th have no entry, as nothing was done on them; the 17th has one from its run
    // alone, without an answer.
    ASSERT_EQ(days.size(), 2u);
    EXPECT_EQ(days[0].day, calendarDay({2026, 12, 15}));
    EXPECT_EQ(days[0].answers, 1);
    EXPECT_EQ(days[0].gridBest, 88000) << "the shorter of the day's two, not another child's, not a day before";
    EXPECT_EQ(days[1].day, calendarDay({2026, 12, 17}));
    EXPECT_EQ(days[1].gridBest, 77000);
}
