// SPDX-License-Identifier: MIT
// にがてプリント from the children's record on the command line: the named child's own facts, and a
// record that cannot make the sheet saying why and left as it was.
#include "CommandFixture.h"

#include <QDir>
#include <QRegularExpression>

// にがてプリント from the record: たろう's weak and unsure facts and none of his learnt ones, nor
// はなこ's; his name after the title and in the name field; the record read, not changed.
TEST_F(RecordTest, WeakSheetHoldsTheChildsWeakFactsAFewTimesAndTheRestOfHerTables)
{
    keep("たろう", {{7, 8, "+-"}, {6, 7, "++s"}, {3, 4, "+"}, {2, 2, "+++"}, {5, 5, "+++"}, {9, 9, "++++"}});
    keep("はなこ", {{4, 6, "---"}, {2, 2, "+++"}, {5, 5, "+++"}, {9, 9, "+++"}});
    const QByteArray before = recordBytes();

    const Outcome o = run({"--worksheet", "weak", "--child", "たろう", "--output", path("x.pdf"), "--answers", "--seed", "3"});
    ASSERT_EQ(o.exitCode, ExitOk) << o.err;
    EXPECT_EQ(recordBytes(), before) << "the record was changed";
    const QString sheet = textOf(path("x.pdf")), answers = textOf(path("x-answers.pdf"));
    for (const QString& text : {sheet, answers}) {
        // pdftotext gives the ideographic space between them as a space.
        EXPECT_TRUE(text.simplified().contains(QStringLiteral("にがてプリント たろう"))) << text.toStdString();
        EXPECT_EQ(text.count(QStringLiteral("たろう")), 2) << "after the title and in the name field";
        EXPECT_EQ(text.count(QStringLiteral("×")), 81);
    }
    static const QRegularExpression fact(QStringLiteral("(\\d) *× *(\\d) *＝ *(\\d+)"));
    std::map<QString, int> times;
    for (auto m = fact.globalMatch(answers); m.hasNext();) {
        const auto match = m.next();
        EXPECT_EQ(match.captured(1).toInt() * match.captured(2).toInt(), match.captured(3).toInt());
        ++times[match.captured(1) + "×" + match.captured(2)];
    }
    // Her weak 7 × 8 and 6 × 7 three times each, the unsure 3 × 4 as often; the rest of the sheet
    // from the other facts of the 段 she has met, none more often; never a 段 she has not met.
    EXPECT_EQ(times["7×8"], 3);
    EXPECT_EQ(times["6×7"], 3);
    EXPECT_EQ(times["3×4"], 3);
    int problems = 0;
    for (const auto& [fact, n] : times) {
        problems += n;
        EXPECT_LE(n, 3) << fact.toStdString();
        EXPECT_TRUE(QStringLiteral("235679").contains(fact.front())) << fact.toStdString();
    }
    EXPECT_EQ(problems, 81);

    ASSERT_EQ(run({"--worksheet", "weak", "--child", "たろう", "--output", path("y.pdf"), "--seed", "3"}).exitCode, ExitOk);
    EXPECT_EQ(textOf(path("y.pdf")), sheet) << "the same number makes the same sheet";
}

// A record that cannot make the sheet gets one line that says why, and is left as it was; where
// there is no record, none is started.
TEST_F(RecordTest, RecordThatCannotMakeTheSheetSaysWhyAndIsLeftAlone)
{
    struct Case {
        const char* what;
        std::vector<FactAnswers> record;  // たろう's; none: no record file at all
        const char* child;
        const char *message, *japanese;
    };
    // clang-format off
    const Case cases[]{
        {"no record file", {}, "たろう", "there is no record yet (", "きろくがまだありません（"},
        {"nine answers", {{7, 8, "---"}, {2, 2, "+++"}, {3, 3, "+++"}}, "たろう",
         "たろう: the record is still too small to tell what this child finds hard (fewer than 10 answers)",
         "たろう: きろくがまだ少ないので、にがてがわかりません（こたえが10こより少ない）"},
        {"nothing weak", {{2, 2, "+++"}, {3, 3, "+++"}, {4, 4, "++++"}}, "たろう",
         "たろう: nothing is hard for this child: every fact answered is known",
         "たろう: にがてはありません。こたえた九九は、ぜんぶできています"},
        {"an unknown name", {{7, 8, "---"}, {2, 2, "+++"}, {3, 3, "+++"}, {4, 4, "+"}}, "じろう",
         "there is no じろう in the record; the names in it: たろう", "きろくに「じろう」という名前はありません。きろくにある名前：たろう"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(data.path()).removeRecursively();
        QDir().mkpath(data.path());
        if (!c.record.empty())
            keep("たろう", c.record);
        const QByteArray before = recordBytes();
        const QStringList arguments{"--worksheet", "weak", "--child", QString::fromUtf8(c.child), "--output", path("x.pdf")};
        const Outcome o = run(arguments);
        installTranslations(*QCoreApplication::instance(), QLocale(QLocale::Japanese, QLocale::Japan));
        const Outcome japanese = run(arguments);
        installTranslations(*QCoreApplication::instance(), QLocale(QLocale::English, QLocale::UnitedStates));
        for (const auto& [outcome, message] : {std::pair{o, c.message}, std::pair{japanese, c.japanese}}) {
            EXPECT_EQ(outcome.exitCode, ExitFailed);
            EXPECT_EQ(outcome.err.rfind(std::string("velmora: ") + message, 0), 0u) << outcome.err;
            EXPECT_EQ(std::count(outcome.err.begin(), outcome.err.end(), '\n'), 1) << outcome.err;
        }
        EXPECT_TRUE(files().isEmpty()) << files().join(' ').toStdString();
        EXPECT_EQ(recordBytes(), before) << "the record was changed";
        if (c.record.empty()) {
            EXPECT_EQ(QDir(data.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList()) << "a record was started";
        }
    }
}
