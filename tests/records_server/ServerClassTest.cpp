// SPDX-License-Identifier: MIT
// The teacher's class read from the school's server: the pupils her class lists and no others,
// each with her count, latest day and each fact's latest answers chosen on the server, the same
// as the map's rule takes them from every answer.
#include "ServerEnvironment.h"
#include "../support/NoSchoolServer.h"
#include "classwindow/ClassWindow.h"
#include "sheetwindow/WorksheetWindow.h"
#include "records/store/ServerClass.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QThread>

#include <map>
#include <random>

namespace {

// Fills one database with random answers, a few stamps and two class lists, then checks what
// readServerClass brings back from it. kept_ holds the same answers in memory, so the expected
// counts, days and latest answers are worked out here, apart from the server's SQL. The rows are
// written once, before the first test, and no test adds to them; what differs between tests is the
// role that logs in. The last two tests take the same class through the windows: they name the
// server in VELMORA_RECORD_SERVER, then turn the event loop until the reading is done.
struct Kept {
    // The login role the rows are stored under. A child is known by role and name together, as two
    // roles here each have a ゆき.
    const char* pupil;
    const char* child;
    std::vector<RecordedAnswer> answers;
};

// Answers in random order of facts and moments, so that the latest three of a fact are never
// simply the last three written.
std::vector<RecordedAnswer> randomAnswers(std::mt19937& random, int count)
{
    // The moments are 7 seconds apart and never repeat within one call, so which answers are a
    // fact's latest is never a tie. n * 7000 is worked out in int, which holds for counts up to
    // about 306,000.
    std::vector<RecordedAnswer> answers;
    std::vector<std::int64_t> moments(count);
    for (int n = 0; n < count; ++n)
        moments[n] = 1700000000000 + n * 7000;
    std::shuffle(moments.begin(), moments.end(), random);
    for (int n = 0; n < count; ++n) {
        RecordedAnswer a;
        a.when = moments[n];
        // Factors 2 to 4 and multipliers 5 to 7 make nine facts, so even 50 answers give several
        // to a fact on average.
        a.factor = static_cast<std::int32_t>(random() % 3 + 2);
        a.multiplier = static_cast<std::int32_t>(random() % 3 + 5);
        a.form = "product";
        a.order = random() % 2 ? "shuffled" : "rising";
        a.firstTry = random() % 3 != 0;
        // Wrong entries are there exactly when the first try failed, so the two fields agree.
        a.wrongEntries = a.firstTry ? "" : "11";
        a.milliseconds = static_cast<std::int32_t>(random() % 8000);
        answers.push_back(a);
    }
    return answers;
}

// Makes one INSERT of all the child's answers. The list must not be empty, or VALUES would have no
// row after it, and the texts go between quotes unescaped, so none may hold a quote mark.
QString insertOf(const Kept& kept)
{
    QStringList rows;
    // Each arg() fills the lowest place markers still left, so the calls must keep the order of
    // the columns: the first takes %1 and %2, the next %3, and the last %10, which Qt reads as ten
    // and not as %1 and a zero.
    for (const RecordedAnswer& a : kept.answers)
        rows << QStringLiteral("(gen_random_uuid(), '%1', '%2', %3, %4, %5, '%6', '%7', %8, '%9', %10)")
                    .arg(QString::fromUtf8(kept.pupil), QString::fromUtf8(kept.child))
                    .arg(a.when)
                    .arg(a.factor)
                    .arg(a.multiplier)
                    .arg(QString::fromStdString(a.form), QString::fromStdString(a.order))
                    .arg(a.firstTry ? QStringLiteral("true") : QStringLiteral("false"), QString::fromStdString(a.wrongEntries))
                    .arg(a.milliseconds);
    return QStringLiteral("INSERT INTO velmora.answers (id, pupil, child, at, factor, multiplier, form, drill_order, first_try, wrong, "
                          "milliseconds) VALUES ") +
           rows.join(QStringLiteral(", "));
}

// The map rule's own choice: each fact's latest answers, oldest first, facts in order.
std::vector<RecordedAnswer> latestOf(std::vector<RecordedAnswer> answers)
{
    // Sorting by fact first puts a fact's answers side by side, which the count below relies on:
    // it stops at the first answer of another fact.
    std::stable_sort(answers.begin(), answers.end(), [](const RecordedAnswer& a, const RecordedAnswer& b) {
        return std::tuple(a.factor, a.multiplier, a.when) < std::tuple(b.factor, b.multiplier, b.when);
    });
    std::vector<RecordedAnswer> latest;
    for (std::size_t i = 0; i < answers.size(); ++i) {
        // How many answers of the same fact come after this one.
        std::size_t later = 0;
        for (std::size_t j = i + 1; j < answers.size() && answers[j].factor == answers[i].factor &&
                                    answers[j].multiplier == answers[i].multiplier;
             ++j)
            ++later;
        // If LatestAnswers were 3, a fact with five answers would count 4, 3, 2, 1, 0 later ones,
        // and its last three would be kept. A fact with fewer answers is kept whole.
        if (later < LatestAnswers)
            latest.push_back(answers[i]);
    }
    return latest;
}

class ServerClassTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Without PostgreSQL the server object is there but was never started, so nothing can be
        // created; each test then skips by NEED_SERVER.
        if (!ServerEnvironment::skipped().isEmpty())
            return;
        TestServer& server = *ServerEnvironment::server();
        QString why;
        // A database of its own keeps out answers that other tests store under the same roles,
        // which would upset the counts. It is created from postgres because it cannot be connected
        // to before it exists.
        ASSERT_TRUE(server.admin(QStringLiteral("CREATE DATABASE velmora_class"), QStringLiteral("postgres"), why)) << why.toStdString();
        ASSERT_TRUE(server.adminFile(QStringLiteral(VELMORA_SERVER_SQL), QStringLiteral("velmora_class"), why)) << why.toStdString();
        std::mt19937 random(20261218);
        // The tests pick these by position, so new entries belong at the end. Every child's
        // moments start at the same instant: the two ゆき share their first 200, and mixing them up
        // would show in the counts and latest answers.
        kept_ = {{"pupil_a", "ゆき", randomAnswers(random, 400)},
                 {"pupil_a", "そら", randomAnswers(random, 60)},
                 {"pupil_b", "ゆき", randomAnswers(random, 200)},
                 {"pupil_c", "れん", randomAnswers(random, 50)}};
        for (const Kept& kept : kept_)
            ASSERT_TRUE(server.admin(insertOf(kept), QStringLiteral("velmora_class"), why)) << why.toStdString();
        // Written out of order on purpose of the check: table 8 before 2, and falling before
        // rising, so the order expected later cannot come from the order of writing.
        ASSERT_TRUE(server.admin(QStringLiteral("INSERT INTO velmora.stamps VALUES ('pupil_a', 'そら', 8, 'shuffled', 1700000300000, 4), "
                                                "('pupil_a', 'そら', 2, 'falling', 1700000200000, 6), ('pupil_a', 'そら', 2, 'rising', "
                                                "1700000100000, 5), ('pupil_c', 'れん', 1, 'rising', 1700000100000, 5)"),
                                 QStringLiteral("velmora_class"), why))
            << why.toStdString();
        ASSERT_TRUE(server.admin(QStringLiteral("INSERT INTO velmora.classes VALUES ('teacher_t', 'pupil_a'), ('teacher_t', 'pupil_b'), "
                                                "('teacher_u', 'pupil_c')"),
                                 QStringLiteral("velmora_class"), why))
            << why.toStdString();
    }
    // Reads the class as the given role sees it. The setting is dereferenced unchecked, so the
    // connection string must be one parseServerSetting accepts.
    static ClassFolder readAs(const char* role)
    {
        QString refusal;
        return readServerClass(
            *parseServerSetting(ServerEnvironment::server()->connectionFor(QString::fromLatin1(role), QStringLiteral("velmora_class")),
                                refusal));
    }
    // Shared by the tests, as each runs on a fresh fixture object. It stays empty where the server
    // is skipped, so index it only after NEED_SERVER.
    static inline std::vector<Kept> kept_;
};

TEST_F(ServerClassTest, ATeacherReadsHerPupilsLatestAnswersOfEachFactAsTheMapRuleTakesThem)
{
    NEED_SERVER();
    const ClassFolder read = readAs("teacher_t");
    EXPECT_TRUE(read.error.empty()) << read.error;
    // The same child's name under two roles is told apart by the role; pupil_c is not hers.
    const std::map<std::string, const Kept*> expected{
        {"そら", &kept_[1]}, {"ゆき（pupil_a）", &kept_[0]}, {"ゆき（pupil_b）", &kept_[2]}};
    ASSERT_EQ(read.pupils.size(), expected.size());
    for (const PupilSummary& pupil : read.pupils) {
        SCOPED_TRACE(pupil.name);
        // Must stop the test on an unknown name, since at() below would throw.
        ASSERT_EQ(expected.count(pupil.name), 1u);
        const Kept& kept = *expected.at(pupil.name);
        EXPECT_EQ(pupil.files, std::vector<std::string>{kept.pupil});
        // Counts every answer, 400 for pupil_a's ゆき, though only the latest of each fact are
        // brought over.
        EXPECT_EQ(pupil.answers, static_cast<std::int64_t>(kept.answers.size()));
        std::int64_t last = 0;
        for (const RecordedAnswer& a : kept.answers)
            last = std::max(last, a.when);
        EXPECT_EQ(pupil.lastAnswer, last);
        const std::vector<RecordedAnswer> latest = latestOf(kept.answers);
        ASSERT_EQ(pupil.latest.size(), latest.size());
        // Compared place by place, so the server's order counts too: facts rising, oldest first
        // within each. A moment belongs to one answer of the child, so a matching moment already
        // names the answer.
        for (std::size_t i = 0; i < latest.size(); ++i) {
            EXPECT_EQ(pupil.latest[i].when, latest[i].when) << i;
            EXPECT_EQ(pupil.latest[i].firstTry, latest[i].firstTry) << i;
            EXPECT_EQ(pupil.latest[i].milliseconds, latest[i].milliseconds) << i;
            EXPECT_EQ(pupil.latest[i].order, latest[i].order) << i;
        }
        // The map from every answer, in the order they were given.
        std::vector<RecordedAnswer> inOrder = kept.answers;
        std::sort(inOrder.begin(), inOrder.end(), [](const RecordedAnswer& a, const RecordedAnswer& b) { return a.when < b.when; });
        // The map drawn from the few latest answers must equal the one drawn from all of them.
        EXPECT_EQ(factMap(pupil.latest), factMap(inOrder));
        // Her stamps by table, then step; none for those without.
        const std::vector<KenteiStamp> stamps =
            pupil.name == "そら" ? std::vector<KenteiStamp>{{2, KenteiStep::Rising, 1700000100000, 5},
                                                            {2, KenteiStep::Falling, 1700000200000, 6},
                                                            {8, KenteiStep::Shuffled, 1700000300000, 4}}
                                 : std::vector<KenteiStamp>{};
        EXPECT_EQ(pupil.stamps, stamps);
    }
}

TEST_F(ServerClassTest, EachTeacherReadsHerOwnClassAndAPupilOnlyHerself)
{
    NEED_SERVER();
    // pupil_b's ゆき has no role after her name here, unlike in teacher_t's class, because no second
    // ゆき is read beside her.
    const struct {
        const char* role;
        std::vector<std::string> names;
    } cases[]{
        {"teacher_u", {"れん"}},
        {"pupil_c", {"れん"}},
        {"pupil_b", {"ゆき"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.role);
        const ClassFolder read = readAs(c.role);
        std::vector<std::string> names;
        for (const PupilSummary& pupil : read.pupils)
            names.push_back(pupil.name);
        EXPECT_EQ(names, c.names);
    }
}

TEST_F(ServerClassTest, AServerThatCannotBeReadIsOneLine)
{
    NEED_SERVER();
    QString refusal;
    // libpq takes a host that starts with a slash as a socket directory, so this one fails with no
    // name lookup or network wait.
    const ClassFolder read = readServerClass(*parseServerSetting(QStringLiteral("host=/nonexistent/velmora user=teacher_t"), refusal));
    EXPECT_EQ(read.error, serverClassLine(ServerState::Away).toStdString());
    EXPECT_TRUE(read.pupils.empty());
}

// 「--class server」: the class window shows the server's class on its pages, read beside it; a
// server away is one line on its status.
TEST_F(ServerClassTest, TheClassWindowShowsTheClassOfTheServer)
{
    NEED_SERVER();
    const struct {
        QString connection;
        int rows;
        QString status;  // a part of the status line
    } cases[]{
        {ServerEnvironment::server()->connectionFor(QStringLiteral("teacher_t"), QStringLiteral("velmora_class")), 3,
         QStringLiteral("3")},
        {QStringLiteral("host=/nonexistent/velmora user=teacher_t"), 0, serverClassLine(ServerState::Away)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.connection.toStdString());
        // Set before the window is made, as FromServer carries no connection of its own.
        qputenv("VELMORA_RECORD_SERVER", c.connection.toUtf8());
        ClassWindow window(ClassWindow::FromServer{});
        // Waits at most about ten seconds, 1000 turns of 10 ms, and ends as soon as the reading
        // does. The events must be processed here because no event loop runs in a test.
        for (int tick = 0; tick < 1000 && window.reading(); ++tick) {
            QCoreApplication::processEvents();
            QThread::msleep(10);
        }
        QCoreApplication::processEvents();
        ASSERT_FALSE(window.reading());
        EXPECT_EQ(window.findChild<QTableWidget*>(QStringLiteral("PupilTable"))->rowCount(), c.rows);
        const QString status = window.findChild<QLabel*>(QStringLiteral("ClassStatus"))->text();
        EXPECT_TRUE(status.contains(c.status)) << status.toStdString();
    }
    // The variable belongs to the whole process and would otherwise reach later tests.
    keepRecordsOffAnyServer();
}

// Where a server is named, 「クラス…」 in the worksheet window offers its class beside a folder.
TEST_F(ServerClassTest, TheWorksheetWindowsClassButtonOffersTheServersClass)
{
    NEED_SERVER();
    qputenv("VELMORA_RECORD_SERVER",
            ServerEnvironment::server()->connectionFor(QStringLiteral("teacher_t"), QStringLiteral("velmora_class")).toUtf8());
    WorksheetWindow window;
    auto* button = window.findChild<QPushButton*>(QStringLiteral("ClassWindowButton"));
    ASSERT_NE(button, nullptr);
    // The menu may come only after the window is built, so it is waited for in the same way.
    for (int tick = 0; tick < 1000 && !button->menu(); ++tick) {
        QCoreApplication::processEvents();
        QThread::msleep(10);
    }
    ASSERT_NE(button->menu(), nullptr);
    auto* fromFolder = button->menu()->findChild<QAction*>(QStringLiteral("ClassFromFolder"));
    auto* fromServer = button->menu()->findChild<QAction*>(QStringLiteral("ClassFromServer"));
    ASSERT_NE(fromFolder, nullptr);
    ASSERT_NE(fromServer, nullptr);
    fromServer->trigger();
    // Looked for with no event turn in between: the action must open the class window at once, as
    // a child of the worksheet window.
    auto* classWindow = window.findChild<ClassWindow*>();
    ASSERT_NE(classWindow, nullptr);
    for (int tick = 0; tick < 1000 && classWindow->reading(); ++tick) {
        QCoreApplication::processEvents();
        QThread::msleep(10);
    }
    // Three, as pupil_c is on teacher_u's list.
    EXPECT_EQ(classWindow->classFolder().pupils.size(), 3u);
    classWindow->close();
    keepRecordsOffAnyServer();
}

}  // namespace
