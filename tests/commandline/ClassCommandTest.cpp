// SPDX-License-Identifier: MIT
// A child's record written out for the teacher, and a class's にがてプリント made from a folder of
// such files: a sheet for each pupil of that pupil's own weak facts.
#include "CommandFixture.h"
#include "records/ClassRecord.h"
#include "records/PupilFile.h"

#include <QDateTime>
#include <QRegularExpression>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>

namespace {

QByteArray contentsOf(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t from = 0;
    for (std::size_t end; (end = text.find('\n', from)) != std::string::npos; from = end + 1)
        lines.push_back(text.substr(from, end - from));
    return lines;
}

}  // namespace

// Under the C locale, whatever language an earlier test left: the messages in English, the sheets
// in Japanese.
class ClassCommandTest : public RecordTest {
protected:
    void SetUp() override
    {
        RecordTest::SetUp();
        installTranslations(*QCoreApplication::instance(), QLocale::c());
    }
};

// The file holds every answer of the child named and her stamps, and no other child's; the record
// is only read. A name the record does not hold gets the names it does, and no file.
TEST_F(ClassCommandTest, ExportedRecordReadsBackWithEveryAnswerAndStamp)
{
    keep("たろう", {{7, 8, "+-s"}, {6, 7, "++"}, {2, 2, "+++"}, {9, 9, "++"}});
    keep("はなこ", {{4, 6, "---"}});
    const KenteiStamp stamp{7, KenteiStep::Falling, 1700000500000, 8};
    {
        QString notice, error;
        const auto store = RecordStore::open(record(), notice);
        ASSERT_TRUE(store && store->addStamp(QStringLiteral("たろう"), stamp, error)) << error.toStdString();
    }
    const QByteArray before = recordBytes();

    const Outcome o = run({"--export-record", "たろう", "--output", path("taro.csv")});
    ASSERT_EQ(o.exitCode, ExitOk) << o.err;
    EXPECT_EQ(o.out, "velmora: wrote " + path("taro.csv").toStdString() + "\n");
    EXPECT_EQ(recordBytes(), before) << "the record was changed";
    ClassGathering gathering;
    ASSERT_TRUE(gathering.add("taro.csv", contentsOf(path("taro.csv")).toStdString()));
    const std::vector<PupilSummary> pupils = gathering.pupils();
    ASSERT_EQ(pupils.size(), 1u);
    EXPECT_EQ(pupils[0].name, "たろう");
    EXPECT_EQ(pupils[0].answers, 10);
    EXPECT_EQ(pupils[0].lastAnswer, 1700000000000 + 9 * 1000) << "the answers are kept a second apart";
    ASSERT_EQ(pupils[0].stamps.size(), 1u);
    const KenteiStamp& read = pupils[0].stamps[0];
    EXPECT_EQ(read.table, stamp.table);
    EXPECT_EQ(read.step, stamp.step);
    EXPECT_EQ(read.seconds, stamp.seconds);
    const auto dayOf = [](std::int64_t ms) { return QDateTime::fromMSecsSinceEpoch(ms).date(); };
    EXPECT_EQ(dayOf(read.passedOn), dayOf(stamp.passedOn)) << "a stamp keeps the day it was passed";

    // "-" writes the same file to standard output, and says nothing else.
    std::fflush(stdout);
    const int kept = ::dup(STDOUT_FILENO);
    const int piped = ::open(QFile::encodeName(data.filePath(QStringLiteral("out.csv"))).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(piped, 0);
    ::dup2(piped, STDOUT_FILENO);
    const Outcome toOutput = run({"--export-record", "たろう", "--output", "-"});
    ::dup2(kept, STDOUT_FILENO);
    ::close(piped);
    ::close(kept);
    EXPECT_EQ(toOutput.exitCode, ExitOk) << toOutput.err;
    EXPECT_EQ(toOutput.out + toOutput.err, "");
    EXPECT_EQ(contentsOf(data.filePath(QStringLiteral("out.csv"))), contentsOf(path("taro.csv")));

    const Outcome unknown = run({"--export-record", "じろう", "--output", path("jiro.csv")});
    EXPECT_EQ(unknown.exitCode, ExitFailed);
    EXPECT_EQ(unknown.err, "velmora: there is no じろう in the record; the names in it: たろう, はなこ\n");
    EXPECT_EQ(files(), QStringList{"taro.csv"});
}

// A class's folder (each pupil's file written by --export-record, beside a file of another kind)
// makes a sheet for each pupil of her own weak facts, her name in the title and the name field,
// the sheets numbered 1／N, by name or in the order of the class list; whoever is left out, and
// why, gets a line.
TEST_F(ClassCommandTest, ClassSheetsHoldEachPupilsOwnWeakFacts)
{
    // たろう practises the 2 and 7 tables and finds 7 × 8 hard, はなこ the 4 and 5 tables and 4 × 6.
    keep("たろう", {{7, 8, "+-"}, {2, 2, "+++"}, {7, 7, "+++"}, {2, 3, "++"}});
    keep("はなこ", {{4, 6, "---"}, {5, 5, "+++"}, {4, 4, "+++"}, {5, 2, "+"}});
    keep("じろう", {{3, 3, "++"}});
    keep("ゆき", {{6, 6, "+++"}, {6, 2, "+++"}, {6, 3, "++++"}});
    const std::map<std::string, std::pair<QString, QString>> weakOf{{"たろう", {"27", "7×8"}}, {"はなこ", {"45", "4×6"}}};
    QTemporaryDir folder;
    for (const char* child : {"たろう", "はなこ", "じろう", "ゆき"}) {
        const Outcome o = run({"--export-record", child, "--output", folder.filePath(QString::fromUtf8(child) + ".csv")});
        ASSERT_EQ(o.exitCode, ExitOk) << o.err;
    }
    QFile notes(folder.filePath(QStringLiteral("notes.txt")));
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly) && notes.write("take the sheets home\n") > 0);
    notes.close();
    const std::string passedOver = "velmora: " + notes.fileName().toStdString() + ": ";
    const std::string tooSmall = "velmora: じろう: the record is still too small to tell what this child finds hard (fewer than 10 answers)";
    const std::string nothingHard = "velmora: ゆき: nothing is hard for this child: every fact answered is known";

    struct Case {
        const char* what;
        const char* classList;  // null: none
        std::vector<std::string> sheets;
        std::vector<std::string> lines;  // on stderr, each the start of one
    };
    const Case cases[]{
        {"by name", nullptr, {"たろう", "はなこ"}, {passedOver, tooSmall, nothingHard}},
        {"in the order of the class list", "はなこ\nさくら\nたろう\nじろう\n", {"はなこ", "たろう"}, {passedOver, "velmora: さくら is on the class list but has no record in " + folder.path().toStdString() + "; left out", tooSmall}},
        {"none left", "じろう\nさくら\n", {}, {passedOver, "velmora: さくら is on the class list", tooSmall, "velmora: no pupil in " + folder.path().toStdString() + " gets a sheet"}},
    };
    static const QRegularExpression fact(QStringLiteral("(\\d) *× *(\\d) *＝ *(\\d+)"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QStringList arguments{"--worksheet", "weak", "--class", folder.path(), "--answers", "--seed", "5", "--output", path("class.pdf")};
        if (c.classList) {
            QFile list(path("list.txt"));
            ASSERT_TRUE(list.open(QIODevice::WriteOnly) && list.write(c.classList) > 0);
            arguments << "--names" << list.fileName();
        }
        const Outcome o = run(arguments);
        QFile::remove(path("list.txt"));
        const std::vector<std::string> lines = linesOf(o.err);
        ASSERT_EQ(lines.size(), c.lines.size()) << o.err;
        for (std::size_t i = 0; i < lines.size(); ++i)
            EXPECT_EQ(lines[i].rfind(c.lines[i], 0), 0u) << lines[i] << "\nis not\n"
                                                         << c.lines[i];
        if (c.sheets.empty()) {
            EXPECT_EQ(o.exitCode, ExitFailed);
            EXPECT_TRUE(files().isEmpty()) << files().join(' ').toStdString();
            continue;
        }
        ASSERT_EQ(o.exitCode, ExitOk) << o.err;
        const QStringList sheets = textOf(path("class.pdf")).split('\f', Qt::SkipEmptyParts);
        const QStringList answers = textOf(path("class-answers.pdf")).split('\f', Qt::SkipEmptyParts);
        // In reading order, where the large place before the title does not separate it from the name.
        const QStringList sheetLines = pdfText(path("class.pdf"), {QStringLiteral("-raw")}).split('\f', Qt::SkipEmptyParts);
        const QStringList answerLines = pdfText(path("class-answers.pdf"), {QStringLiteral("-raw")}).split('\f', Qt::SkipEmptyParts);
        ASSERT_EQ(sheets.size(), qsizetype(c.sheets.size()));
        ASSERT_EQ(answers.size(), qsizetype(c.sheets.size()));
        ASSERT_EQ(sheetLines.size(), qsizetype(c.sheets.size()));
        ASSERT_EQ(answerLines.size(), qsizetype(c.sheets.size()));
        for (std::size_t i = 0; i < c.sheets.size(); ++i) {
            const QString name = QString::fromStdString(c.sheets[i]);
            SCOPED_TRACE(c.sheets[i]);
            const QString place = QStringLiteral("%1／%2").arg(i + 1).arg(c.sheets.size());
            for (const QString& page : {sheetLines[qsizetype(i)], answerLines[qsizetype(i)]}) {
                EXPECT_TRUE(page.contains("にがてプリント " + name + "\n")) << page.toStdString();
                EXPECT_EQ(page.count(name), 2) << "after the title and in the name field";
                EXPECT_TRUE(page.contains(place)) << page.toStdString();
            }
            // Her weak fact three times, and only facts of the tables she practises.
            const auto& [tables, weak] = weakOf.at(c.sheets[i]);
            std::map<QString, int> times;
            for (auto m = fact.globalMatch(answers[qsizetype(i)]); m.hasNext();) {
                const auto match = m.next();
                EXPECT_TRUE(tables.contains(match.captured(1))) << match.captured(0).toStdString();
                ++times[match.captured(1) + "×" + match.captured(2)];
            }
            EXPECT_EQ(times[weak], 3);
        }
        ASSERT_TRUE(QFile::remove(path("class.pdf")) && QFile::remove(path("class-answers.pdf")));
    }
}

// A class set holds 50 sheets: a folder of 51 pupils with a sheet is refused with a line that
// says how to choose, and a class list of 50 of them makes their 50 sheets.
TEST_F(ClassCommandTest, AFolderOfMoreThanFiftyPupilsIsChosenFromWithTheClassList)
{
    QTemporaryDir folder;
    QByteArray classList;
    for (int pupil = 1; pupil <= 51; ++pupil) {
        const std::string name = "pupil" + std::to_string(pupil);
        std::vector<RecordedAnswer> answers;
        for (std::int64_t i = 0; i < 10; ++i)
            answers.push_back({1700000000000 + i * 1000, 7, 8, "factor", "shuffled", i % 2 == 0, i % 2 == 0 ? "" : "3", 1500, 0, "", false});
        QFile file(folder.filePath(QString::fromStdString(name) + ".csv"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::fromStdString(pupilRecordFile(name, answers, {})));
        if (pupil > 1)
            classList += name + "\n";
    }
    const Outcome all = run({"--worksheet", "weak", "--class", folder.path(), "--output", path("class.pdf")});
    EXPECT_EQ(all.exitCode, ExitFailed);
    EXPECT_EQ(all.err, "velmora: 51 pupils in " + folder.path().toStdString() +
                           " get a sheet, more than the 50 of a class set; choose at most 50 of them with --names FILE\n");
    EXPECT_TRUE(files().isEmpty()) << files().join(' ').toStdString();

    QFile list(path("list.txt"));
    ASSERT_TRUE(list.open(QIODevice::WriteOnly) && list.write(classList) > 0);
    list.close();
    const Outcome chosen = run({"--worksheet", "weak", "--class", folder.path(), "--names", list.fileName(), "--output", path("class.pdf")});
    ASSERT_EQ(chosen.exitCode, ExitOk) << chosen.err;
    const QStringList pages = textOf(path("class.pdf")).split('\f', Qt::SkipEmptyParts);
    ASSERT_EQ(pages.size(), 50);
    EXPECT_TRUE(pages.front().contains("pupil2") && pages.front().contains(QStringLiteral("1／50"))) << pages.front().toStdString();
    EXPECT_TRUE(pages.back().contains("pupil51") && pages.back().contains(QStringLiteral("50／50"))) << pages.back().toStdString();
}
