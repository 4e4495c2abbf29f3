// SPDX-License-Identifier: MIT
// How a named child's drill ends in the window: stopped with Esc or やめる (no score, the answers
// kept), played to its end (the score and the praise stay, one line says what changed in the map),
// a wrong answer's hint, and the child chosen last playing on at the next start.
#include "DrillEndingFixture.h"
#include "drillwindow/RecordPanel.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>

#include <algorithm>
#include <cstdlib>

// Esc and やめる end a running drill at once: no score, the keypad covered, the three answers
// given kept in the record under a drill that is not finished; the next drill starts as ever.
TEST_F(DrillEndingWindowTest, AStoppedDrillShowsNoScoreAndKeepsItsAnswers)
{
    pickName(QStringLiteral("はなこ"));
    for (const bool byKey : {true, false}) {
        SCOPED_TRACE(byKey ? "Esc" : "やめる");
        const std::int64_t before = openRecord()->answerCount(QStringLiteral("はなこ"));
        clickStart();
        auto* stop = child<QPushButton>("StopButton");
        EXPECT_TRUE(stop->isVisible()) << "やめる stands while the drill runs";
        for (int n = 0; n < 3; ++n)
            answerRight();
        if (byKey)
            QTest::keyClick(form->windowHandle(), Qt::Key_Escape);
        else
            stop->click();
        EXPECT_TRUE(child("StartButton")->isEnabled()) << "the drill ended";
        EXPECT_FALSE(stop->isVisible());
        EXPECT_FALSE(scoreShown()) << "a stopped drill has no score";
        EXPECT_TRUE(pictureOf(KeypadCover)->isVisible());
        const int shown = form->drillState().CurrentProblem;
        type('5');
        feedbackTicks(10);
        EXPECT_EQ(form->drillState().CurrentProblem, shown) << "keys change nothing after a stop";
        EXPECT_EQ(form->findChild<FactMapWindow*>(), nullptr);
        const auto answers = openRecord()->answers(QStringLiteral("はなこ"));
        ASSERT_EQ(static_cast<std::int64_t>(answers.size()), before + 3) << "the answers given stay kept";
        EXPECT_EQ(answers.back().part, "drill");
        EXPECT_FALSE(answers.back().drillFinished) << "a stopped drill is no finished drill";
    }
    EXPECT_FALSE(form->isFullScreen());
    clickStart();
    EXPECT_EQ(form->drillState().CurrentProblem, 1);
    EXPECT_TRUE(form->drillState().ClockState == ClockRunning);
    // Closing the window mid-drill loses nothing that was answered.
    const std::int64_t before = openRecord()->answerCount(QStringLiteral("はなこ"));
    answerRight();
    answerRight();
    form->close();
    form.reset();
    EXPECT_EQ(openRecord()->answerCount(QStringLiteral("はなこ")), before + 2);
}

// After a named child's drill the score and the praise stay in front; the map waits for
// 「九九マップ」, and one line says what the drill changed in it.
TEST_F(DrillEndingWindowTest, TheScoreStaysAndOneLineSaysWhatChanged)
{
    pickName(QStringLiteral("はなこ"));
    // The 6の段 in order, the slow 6 × 7 now quick and 6 × 3 missed at the first try.
    child<QAbstractButton>("Table6")->click();
    child<QAbstractButton>("OrderRising")->click();
    clickStart();
    for (int m = 1; m <= 9; ++m) {
        ASSERT_EQ(onScreen().Multiplier, m);
        if (m == 3) {
            type('4');
            type('c');
        }
        answerRight();
    }
    ASSERT_TRUE(child("StartButton")->isEnabled()) << "the drill ended";
    form->childRecord().settle();
    EXPECT_TRUE(scoreShown());
    EXPECT_EQ(child<QLabel>("PraiseText")->text(), QStringLiteral("よくできたね！"));
    EXPECT_EQ(form->findChild<FactMapWindow*>(), nullptr) << "the map does not jump over the score";
    auto* change = child<QLabel>("MapChange");
    EXPECT_TRUE(change->isVisible());
    // 6 × 7 had three slow answers: one quick one leaves it weak until the other two are quick too.
    EXPECT_EQ(change->text(), QStringLiteral("6×3 が にがて"));
    child<QAbstractButton>("FactMapButton")->click();
    auto* map = form->findChild<FactMapWindow*>();
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(map->isVisible());
    EXPECT_EQ(map->grid()->item(5, 2)->data(Qt::AccessibleTextRole).toString(), QStringLiteral("6×3 ろくさんじゅうはち にがて"));
    map->close();
    clickStart();
    EXPECT_FALSE(change->isVisible()) << "the line goes with the next drill";
}

// After 「ちがうよ」 the window says what to do, beside the mouse and to a screen reader.
TEST_F(DrillEndingWindowTest, AWrongAnswerSaysWhatToDoNext)
{
    clickStart();
    auto* hint = child<QLabel>("MissHint");
    EXPECT_FALSE(hint->isVisible());
    type(char('0' + (onScreen().Multiplier + 1) % 10));
    EXPECT_TRUE(hint->isVisible());
    EXPECT_EQ(hint->text(), QStringLiteral("C で けして、もういちど"));
    EXPECT_GE(hint->x(), child("PraiseText")->x()) << "beside the drill, not over it";
    EXPECT_TRUE(child("MissText")->accessibleName().contains(QStringLiteral("C で けして"))) << "read with ちがうよ";
    type('c');
    answerRight();
    EXPECT_FALSE(hint->isVisible());
}

// The child chosen last plays on at the next start; 「なまえなし」 only when it was chosen.
TEST_F(DrillEndingWindowTest, TheChildChosenLastPlaysOnAtTheNextStart)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("velmora.conf"));
    for (const QString& chosen : {QStringLiteral("はなこ"), QString()}) {
        {
            QSettings settings(file, QSettings::IniFormat);
            DrillWindow first(1u);
            first.keepChoicesIn(&settings);
            first.QWidget::show();
            ASSERT_TRUE(QTest::qWaitFor([&first] { return first.childRecord().isOpen(); }));
            first.childRecord().choose(chosen);
        }
        QSettings settings(file, QSettings::IniFormat);
        DrillWindow next(2u);
        next.keepChoicesIn(&settings);
        next.QWidget::show();
        ASSERT_TRUE(QTest::qWaitFor([&next] { return next.childRecord().isOpen(); }));
        EXPECT_EQ(next.childRecord().child(), chosen);
        EXPECT_EQ(next.findChild<QComboBox*>(QStringLiteral("ChildName"))->currentText(),
                  chosen.isEmpty() ? QStringLiteral("なまえなし") : chosen);
    }
}

// One colour means one thing in the window: red is right, as the result list's red ball for an
// answer right at the first try, so the map paints a learnt fact red and a weak one far from
// red; yellow, as the list's ball for an answer given again, is a fact not sure yet. Every cell
// keeps its word.
TEST_F(DrillEndingWindowTest, TheMapsColoursAgreeWithTheResultList)
{
    QString error;
    ASSERT_TRUE(openRecord()->add(QStringLiteral("はなこ"), answerOf(8, 1, true, 1500), error));
    pickName(QStringLiteral("はなこ"));
    FactMapWindow* map = form->showFactMap();
    ASSERT_NE(map, nullptr);
    const auto hueOf = [](const QColor& colour) { return colour.toHsv().hsvHue(); };
    const auto apart = [](int a, int b) { return std::min(std::abs(a - b), 360 - std::abs(a - b)); };
    const auto centre = [](const QImage& mark) { return mark.pixelColor(mark.width() / 2, mark.height() / 2); };
    const int right = hueOf(centre(shown(FirstTryMark))), again = hueOf(centre(shown(MissedMark)));
    ASSERT_LE(apart(right, 0), 20) << "the list's first-try ball is red";
    const struct {
        int row, column;
        const char* word;
        int near;  // a hue the cell's colour is close to, or −1
        int far;   // a hue it keeps away from, or −1
    } cells[]{
        {5, 0, "できた", right, -1},
        {6, 7, "にがて", -1, right},
        {7, 0, "もうすこし", again, -1},
        {0, 0, "まだ", -1, -1},
    };
    for (const auto& c : cells) {
        QTableWidgetItem* cell = map->grid()->item(c.row, c.column);
        const QColor colour = cell->background().color();
        SCOPED_TRACE(c.word);
        EXPECT_TRUE(cell->data(Qt::AccessibleTextRole).toString().endsWith(QString::fromUtf8(c.word)));
        EXPECT_TRUE(cell->text().contains(QString::fromUtf8(c.word))) << "the word stands in the cell";
        if (c.near >= 0) {
            EXPECT_LE(apart(hueOf(colour), c.near), 25) << colour.name().toStdString();
        }
        if (c.far >= 0) {
            EXPECT_GE(apart(hueOf(colour), c.far), 90) << colour.name().toStdString();
        }
    }
    EXPECT_LT(map->grid()->item(0, 0)->background().color().toHsv().hsvSaturation(), 30) << "never seen: grey";
}

// はなこ renamed in another window while she plays: every answer of the drill is kept under her new
// name, the list shows it, and nothing says an answer was lost.
TEST_F(DrillEndingWindowTest, AChildRenamedInAnotherWindowMidDrillKeepsEveryAnswer)
{
    pickName(QStringLiteral("はなこ"));
    const std::int64_t before = openRecord()->answerCount(QStringLiteral("はなこ"));
    clickStart();
    for (int n = 0; n < 10; ++n) {
        if (n == 3) {
            QString error;
            ASSERT_TRUE(openRecord()->rename(QStringLiteral("はなこ"), QStringLiteral("はな"), error)) << error.toStdString();
        }
        answerRight();
    }
    ASSERT_TRUE(child("StartButton")->isEnabled()) << "the drill ended";
    form->childRecord().settle();
    EXPECT_EQ(openRecord()->answerCount(QStringLiteral("はな")), before + 10);
    EXPECT_EQ(form->childRecord().child(), QStringLiteral("はな"));
    EXPECT_EQ(names()->currentText(), QStringLiteral("はな"));
    EXPECT_EQ(form->childRecord().notice(), QString());
    EXPECT_FALSE(child<QLabel>("MapChange")->text().isEmpty()) << "the line on the map is hers";
}

// Each answer is timed from its own problem's showing: one answered after a pause, the next at
// once, are kept as slow and quick.
TEST_F(DrillEndingWindowTest, EachAnswerIsTimedFromItsOwnProblem)
{
    pickName(QStringLiteral("はなこ"));
    clickStart();
    QTest::qWait(1500);
    answerRight();
    answerRight();
    const auto answers = openRecord()->answers(QStringLiteral("はなこ"));
    ASSERT_GE(answers.size(), 2u);
    const RecordedAnswer& paused = answers[answers.size() - 2];
    const RecordedAnswer& atOnce = answers.back();
    EXPECT_GE(paused.milliseconds, 1500);
    EXPECT_LT(atOnce.milliseconds, 1000) << "timed from the drill's first problem";
}

// The line on the record is read whole at 1024×600 and 1280×800, broken where the column ends, the
// name of a moved-aside file too; nothing of it is cut short, and it stays inside the window.
TEST_F(DrillEndingWindowTest, TheLineOnTheRecordIsReadWhole)
{
    const QString said = QStringLiteral("読めないきろくは record.sqlite.damaged-20261216-140000 にうつしました");
    auto* panel = child<RecordPanel>("RecordPanel");
    auto* notice = child<QLabel>("RecordNotice");
    for (const QSize size : {QSize(1024, 600), QSize(1280, 800)}) {
        SCOPED_TRACE(size.width());
        form->resize(size);
        QApplication::processEvents();
        panel->showNotice(said);
        QApplication::processEvents();
        QString shown = notice->text();
        EXPECT_FALSE(shown.contains(QStringLiteral("…"))) << shown.toStdString();
        EXPECT_GE(shown.count(QLatin1Char('\n')), 1) << "more than the column holds in one line";
        shown.remove(QLatin1Char('\n'));
        EXPECT_EQ(shown, said);
        for (const QString& line : notice->text().split(QLatin1Char('\n')))
            EXPECT_LE(notice->fontMetrics().horizontalAdvance(line), notice->width()) << line.toStdString();
        EXPECT_LE(notice->mapTo(form.get(), QPoint(0, notice->height())).y(), form->height()) << "inside the window";
    }
}
