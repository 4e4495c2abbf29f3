// SPDX-License-Identifier: MIT
// The window for a child at the keyboard and through a screen reader: boxes that only show, keys
// that start and clear, and a tree that holds what is shown and the result list.
#include "WindowFixture.h"
#include "drill/ControlRoles.h"

#include <QAccessible>
#include <QApplication>

// The score shows what the child did: typing into its boxes, or into the problem's number,
// changes nothing there, and the boxes keep the look of the window.
TEST_F(WindowTest, ScoreBoxesTakeNoTyping)
{
    clickStart();
    for (int n = 0; n < 10; ++n) {
        type(char('0' + onScreen().Multiplier));
        feedbackTicks(6);
    }
    form->ClockTick();
    for (const char* name : {"ProblemNumberBox", "CleanCountBox", "WrongCountBox", "CleanRateBox", "MinutesBox", "SecondsBox"}) {
        SCOPED_TRACE(name);
        auto* box = child<QLineEdit>(name);
        const QString before = box->text();
        box->setFocus();
        box->setCursorPosition(before.size());
        for (int key : {int(Qt::Key_7), int(Qt::Key_Backspace), int(Qt::Key_Delete), int(Qt::Key_Home), int(Qt::Key_Delete)})
            QTest::keyClick(form->windowHandle(), Qt::Key(key));
        box->selectAll();
        QTest::keyClick(form->windowHandle(), Qt::Key_X, Qt::ControlModifier);
        EXPECT_EQ(box->text(), before);
        EXPECT_EQ(box->palette().color(QPalette::Base), QColor(0, 128, 0));
    }
}

// Enter starts a drill while the start button takes clicks, and only then; the start button is a
// tab stop; BackSpace and Delete clear as the key c does.
TEST_F(WindowTest, KeyboardStartsAndClears)
{
    const auto focusReachedByTab = [this](const char* name) {
        for (int i = 0; i < 12; ++i) {
            if (QApplication::focusWidget() == child(name))
                return true;
            QTest::keyClick(form->windowHandle(), Qt::Key_Tab);
        }
        return false;
    };
    EXPECT_TRUE(focusReachedByTab("StartButton"));

    for (const Qt::Key start : {Qt::Key_Return, Qt::Key_Enter}) {
        SCOPED_TRACE(start);
        SetUp();
        QTest::keyClick(form->windowHandle(), start);
        ASSERT_EQ(form->drillState().CurrentProblem, 1) << "the drill started";
        type(char('0' + onScreen().Multiplier));
        feedbackTicks(6);
        QTest::keyClick(form->windowHandle(), start);
        EXPECT_EQ(form->drillState().CurrentProblem, 2) << "a running drill goes on";
    }

    for (const Qt::Key clear : {Qt::Key_Backspace, Qt::Key_Delete}) {
        SCOPED_TRACE(clear);
        SetUp();
        QTest::keyClick(form->windowHandle(), clear);
        EXPECT_EQ(form->drillState().EntryStage, 0) << "nothing to clear before the first drill";
        clickStart();
        type(char('0' + (onScreen().Multiplier + 1) % 10));
        ASSERT_TRUE(child("MissText")->isVisible());
        QTest::keyClick(form->windowHandle(), clear);
        EXPECT_EQ(form->drillState().EntryStage, 1);
        type(char('0' + onScreen().Multiplier));
        EXPECT_TRUE(child("OkText")->isVisible()) << "the right answer after clearing";
    }
}

// What a screen reader walks: no control that is never shown, the verdicts as alerts, the result
// list as a list of its lines.
TEST_F(WindowTest, ScreenReaderTreeHasTheListAndNoNeverShownControl)
{
    const auto interfaceOf = [](QObject* o) { return QAccessible::queryAccessibleInterface(o); };
    QAccessibleInterface* window = interfaceOf(form.get());
    QStringList names;
    for (int i = 0; i < window->childCount(); ++i)
        names << window->child(i)->object()->objectName();
    for (const char* never : {"BlankPicture", "Key7Pressed", "KeyNormalLook"})
        EXPECT_FALSE(names.contains(QString::fromLatin1(never))) << never;
    for (const char* shown : {"StartButton", "DrillLengthChoice", "Key7", "CleanCountBox", "OkText"})
        EXPECT_TRUE(names.contains(QString::fromLatin1(shown))) << shown;

    clickStart();
    const Problem p = onScreen();
    type(char('0' + (p.Multiplier + 1) % 10));
    EXPECT_EQ(interfaceOf(child("ProblemRow"))->text(QAccessible::Name), QString::number((p.Multiplier + 1) % 10))
        << "the digit typed is said";
    EXPECT_EQ(interfaceOf(child("MissText"))->role(), QAccessible::AlertMessage);
    EXPECT_EQ(interfaceOf(child("MissText"))->text(QAccessible::Name), QString::fromUtf8("ちがうよ　C で けして、もういちど"))
        << "the verdict with what to do next";
    type('c');
    type(char('0' + p.Multiplier));
    EXPECT_EQ(interfaceOf(child("OkText"))->text(QAccessible::Name), QString::fromUtf8("ＯＫ!"));

    QAccessibleInterface* list = interfaceOf(child("ResultList"));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->role(), QAccessible::List);
    ASSERT_EQ(list->childCount(), 1);
    EXPECT_EQ(list->child(0)->role(), QAccessible::ListItem);
    const bool blankFirst = form->drillState().HoleSide == 0;
    const QString left = QString::number(blankFirst ? p.Multiplier : p.Factor);
    const QString right = QString::number(blankFirst ? p.Factor : p.Multiplier);
    EXPECT_EQ(list->child(0)->text(QAccessible::Name),
              left + " かける " + right + " は " + QString::number(p.Product) + "、やりなおし")
        << "the line in words, and that it was answered again";
    feedbackTicks(6);
    type(char('0' + onScreen().Multiplier));
    ASSERT_EQ(list->childCount(), 2);
    EXPECT_TRUE(list->child(1)->text(QAccessible::Name).endsWith(QStringLiteral("、せいかい")))
        << "right at the first try: " << list->child(1)->text(QAccessible::Name).toStdString();
    form->FinishDrill();
    form->StartDrill();
    EXPECT_EQ(list->childCount(), 0) << "a new drill wipes the list";
}

// Once the list has a line, a legend under it says what its marks mean, each ball in its mark's
// own colour; a new drill's empty list has none.
TEST_F(WindowTest, LegendOfTheMarksFollowsTheList)
{
    const auto legend = [this] { return form->findChild<QLabel*>(QStringLiteral("ResultLegend")); };
    EXPECT_TRUE(!legend() || !legend()->isVisible()) << "no legend before any result";
    clickStart();
    EXPECT_TRUE(!legend() || !legend()->isVisible()) << "no legend before the first answer";
    type(char('0' + onScreen().Multiplier));
    ASSERT_NE(legend(), nullptr);
    EXPECT_TRUE(legend()->isVisible());
    const QString text = legend()->text();
    const qsizetype firstTry = text.indexOf(QStringLiteral("1回でせいかい")), again = text.indexOf(QStringLiteral("やりなおした"));
    EXPECT_TRUE(firstTry > 0 && again > firstTry) << text.toStdString();
    // The balls' colours, as written before each word: red, then yellow, as the marks are.
    static const QRegularExpression colour(QStringLiteral("color:(#[0-9a-f]{6})"));
    QList<QColor> balls;
    for (auto m = colour.globalMatch(text); m.hasNext();)
        balls << QColor(m.next().captured(1));
    ASSERT_EQ(balls.size(), 2) << text.toStdString();
    EXPECT_TRUE(balls[0].hue() < 20 || balls[0].hue() > 340) << "red: " << balls[0].name().toStdString();
    EXPECT_TRUE(balls[1].hue() > 40 && balls[1].hue() < 70) << "yellow: " << balls[1].name().toStdString();
    form->FinishDrill();
    form->StartDrill();
    EXPECT_FALSE(legend()->isVisible()) << "a new drill wipes the list and its legend";
}
