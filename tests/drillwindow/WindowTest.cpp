// SPDX-License-Identifier: MIT
#include "WindowFixture.h"
#include "drill/ControlRoles.h"

#include "drillwindow/WindowLayout.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QSpinBox>


namespace {

// Drops the alpha byte, so opaque yellow prints as ffff00 and not ffffff00 in a failure message.
QRgb pixel(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xffffff; }

// Both ends of the green channel are bounded: black fails, and so does a bright green of 255.
bool isGreen(QRgb c) { return qRed(c) < 20 && qGreen(c) > 110 && qGreen(c) < 150 && qBlue(c) < 20; }
// Green below 100 here and above 180 in isYellow keep the two apart, so no mark can pass as both.
bool isRed(QRgb c) { return qRed(c) > 180 && qGreen(c) < 100 && qBlue(c) < 100; }

// Counts pixels with red, green and blue above 200, so the yellow and red of the marks (blue below
// 120 and 100) are left out. QRect's bottom() and right() are the last row and column inside,
// hence <=: a rectangle at y 200, 14 high, covers rows 200 to 213. The area must lie inside the
// image.
int whitePixelsIn(const QImage& image, QRect area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += qRed(image.pixel(x, y)) > 200 && qGreen(image.pixel(x, y)) > 200 && qBlue(image.pixel(x, y)) > 200;
    return count;
}

} // namespace

TEST_F(WindowTest, FirstAppearance)
{
    EXPECT_EQ(form->windowTitle(), QString::fromUtf8("Velmora Verβ1.0\uFF11\u30002012.04.16"));
    EXPECT_EQ(form->size(), QSize(818 + ChoiceColumnWidth, 684)) << "the drill's area and the column of choices";

    // The slots are visible from the start, so visibility cannot tell an empty one; it is compared
    // with the blank picture pixel by pixel.
    const QImage blank = shown(BlankPicture);
    for (Control slot : {ProductTensSlot, ProductOnesSlot, FactorSlot, AnswerSlot, SecondDigitSlot}) {
        EXPECT_TRUE(pictureOf(slot)->isVisible()) << controlName(slot);
        EXPECT_EQ(shown(slot), blank) << controlName(slot);
    }
    EXPECT_FALSE(child("TimesSign")->isVisible());
    EXPECT_FALSE(child("EqualsSign")->isVisible());
    EXPECT_FALSE(child("HoleFrame")->isVisible());
    EXPECT_EQ(text("ProblemNumberBox"), "");
    const auto items = child<QGroupBox>("DrillLengthChoice")->findChildren<QRadioButton*>();
    // An ASSERT, because items[0] below would read past the end of an empty list.
    ASSERT_EQ(items.size(), 4);
    EXPECT_EQ(items[0]->text(), QString::fromUtf8("１０題"));
    EXPECT_TRUE(items[0]->isChecked());
    // Focus is reported only in an active window, which SetUp has waited for.
    EXPECT_TRUE(items[0]->hasFocus());
    EXPECT_TRUE(child("KeypadCover")->isVisible());
    EXPECT_TRUE(child("StartButton")->isEnabled());
    EXPECT_EQ(child<QPushButton>("StartButton")->text(), QString::fromUtf8("れんしゅうはじめ"));
    for (const char* hidden : {"CleanCountBox", "WrongCountBox", "CleanRateBox", "MinutesBox", "SecondsBox", "CleanCountCaption", "MissPicture", "RewardSlot"})
        EXPECT_FALSE(child(hidden)->isVisible()) << hidden;

    // The credit line fits inside the window.
    EXPECT_LE(child("CreditLabel")->geometry().right(), 817);
    EXPECT_EQ(child<QLabel>("CreditLabel")->text(), QStringLiteral("OpenMoji CC BY-SA"));
}

TEST_F(WindowTest, WholeDrillWithTheMouse)
{
    clickStart();
    ASSERT_EQ(form->drillState().CurrentProblem, 1);
    EXPECT_FALSE(child("StartButton")->isEnabled());
    EXPECT_FALSE(child("KeypadCover")->isVisible());

    // Problems 2, 5 and 9 get one wrong answer each, problem 5 a second one: 7 at the first try.
    const std::vector<int> wrongs{0, 1, 0, 0, 2, 0, 0, 0, 1, 0};
    std::vector<bool> missed;
    for (int n = 0; n < 10; ++n) {
        ASSERT_EQ(form->drillState().CurrentProblem, n + 1);
        EXPECT_EQ(text("ProblemNumberBox"), QString::number(n + 1));
        for (int w = 0; w < wrongs[static_cast<std::size_t>(n)]; ++w) {
            // One or two above the right digit, so it is wrong both times; the remainder wraps 9
            // to 0 and then 1, which keeps the digit on the keypad.
            click(keyOf((onScreen().Multiplier + 1 + w) % 10));
            EXPECT_TRUE(child("MissText")->isVisible());
            // Clearing takes the entry back to its first stage, so the next click counts as a new
            // answer and not as a further digit.
            click(ClearKey);
        }
        missed.push_back(wrongs[static_cast<std::size_t>(n)] > 0);
        click(keyOf(onScreen().Multiplier));
        EXPECT_TRUE(child("OkText")->isVisible());
        // Six ticks end the feedback period: the next problem comes up, as the assertion at the
        // top of the loop expects, or after the tenth the drill ends.
        feedbackTicks(6);
    }

    // Ten problems less the three with a mistake give 7, and 7 of 10 is 70%. The wrong count is of
    // answers, not problems: 1 + 2 + 1 = 4.
    EXPECT_EQ(text("CleanCountBox"), "7");
    EXPECT_EQ(text("WrongCountBox"), "4");
    EXPECT_EQ(text("CleanRateBox"), "70%");
    EXPECT_TRUE(child("KeypadCover")->isVisible());
    EXPECT_TRUE(child("StartButton")->isEnabled());
    for (Control key : KeypadPictures)
        EXPECT_FALSE(pictureOf(key)->isEnabled()) << controlName(key);

    // The marks on screen: red for the first try, yellow for a problem that had a wrong answer.
    const QImage screen = form->grab().toImage();
    for (int n = 0; n < 10; ++n) {
        // Lines are 18 px apart, so the first mark is read at (30, 207) and the tenth at (30,
        // 369). These are layout pixels: the window must keep its unscaled size for them to hit
        // the marks.
        const QRgb mark = pixel(screen, 26 + 4, 18 * n + 203 + 4);
        EXPECT_TRUE(missed[static_cast<std::size_t>(n)] ? isYellow(mark) : isRed(mark))
            << "problem " << n + 1 << " mark " << std::hex << mark;
        // The strip is 14 px high in an 18 px line, so white found in it belongs to this line's
        // text and not to a neighbour's.
        EXPECT_GT(whitePixelsIn(screen, QRect(40, 18 * n + 200, 60, 14)), 10) << "line " << n + 1;
    }

    // The time boxes wait for the first clock tick after the drill. SetUp stopped the timer, so
    // the test makes that tick itself.
    EXPECT_FALSE(child("MinutesBox")->isVisible());
    form->ClockTick();
    EXPECT_TRUE(child("MinutesBox")->isVisible());
    EXPECT_EQ(text("MinutesBox"), "0");
    EXPECT_TRUE(child("MinutesCaption")->isVisible());
}

TEST_F(WindowTest, KeyLooksPressedUntilItsOperationHasRun)
{
    clickStart();
    const QImage normal = shown(keyPicture(u'7'));
    const QImage pressedLook = shown(pressedKeyPicture(u'7'));
    QImage lookDuringClick;
    // Qt calls slots in the order they were connected, so this one runs after those the window
    // connected while it was built, and sees the key as they left it.
    QObject::connect(pictureOf(keyPicture(u'7')), &PictureBox::clicked, form.get(), [&] { lookDuringClick = shown(keyPicture(u'7')); });

    // Press and release are sent apart so that the look and the entry stage can be checked between
    // them.
    QTest::mousePress(form->windowHandle(), Qt::LeftButton, {}, centreOf(keyPicture(u'7')));
    EXPECT_EQ(shown(keyPicture(u'7')), pressedLook);
    EXPECT_EQ(form->drillState().EntryStage, 1) << "nothing is entered on the press";
    QTest::mouseRelease(form->windowHandle(), Qt::LeftButton, {}, centreOf(keyPicture(u'7')));

    EXPECT_EQ(lookDuringClick, pressedLook);
    EXPECT_EQ(shown(keyPicture(u'7')), normal);
    EXPECT_EQ(form->drillState().FirstDigit, 7);
    EXPECT_EQ(form->drillState().EntryStage, 2);
}

TEST_F(WindowTest, PressDraggedOffTheKeyEntersNothing)
{
    clickStart();
    const QImage normal = shown(keyPicture(u'3'));
    QTest::mousePress(form->windowHandle(), Qt::LeftButton, {}, centreOf(keyPicture(u'3')));
    // Qt sends the release to the widget that took the press, wherever the pointer is by then, so
    // the key hears of it and has to tell from the position that it was let go outside.
    QTest::mouseMove(form->windowHandle(), QPoint(300, 400));
    QTest::mouseRelease(form->windowHandle(), Qt::LeftButton, {}, QPoint(300, 400));
    EXPECT_EQ(shown(keyPicture(u'3')), normal);
    EXPECT_EQ(form->drillState().EntryStage, 1);
}

TEST_F(WindowTest, DoubleClickEntersOnce)
{
    clickStart();
    const std::int32_t right = onScreen().Multiplier;
    const Control key = keyOf(right);
    const QImage normal = shown(key);
    QImage lookOnSecondPress;
    // Overwritten at each press, so what remains after the double click is the look at the last
    // one.
    QObject::connect(pictureOf(key), &PictureBox::pressed, form.get(), [&] { lookOnSecondPress = shown(key); });
    QTest::mouseDClick(form->windowHandle(), Qt::LeftButton, {}, centreOf(key));
    EXPECT_EQ(lookOnSecondPress, shown(pressedKeyOf(right))) << "the second press shows the pressed look too";
    EXPECT_EQ(form->drillState().EntryStage, 2);
    EXPECT_EQ(form->drillState().WrongCount, 0) << "the second press must not spoil a right answer";
    EXPECT_TRUE(child("OkText")->isVisible());
    EXPECT_EQ(shown(keyOf(right)), normal);
}

TEST_F(WindowTest, OtherButtonsShowThePressedLookAndEnterNothing)
{
    clickStart();
    const QImage normal = shown(keyPicture(u'2'));
    QTest::mousePress(form->windowHandle(), Qt::RightButton, {}, centreOf(keyPicture(u'2')));
    EXPECT_EQ(shown(keyPicture(u'2')), shown(pressedKeyPicture(u'2')));
    QTest::mouseRelease(form->windowHandle(), Qt::RightButton, {}, centreOf(keyPicture(u'2')));
    EXPECT_EQ(shown(keyPicture(u'2')), normal);
    EXPECT_EQ(form->drillState().EntryStage, 1);
}

// Two buttons held on one key at once, let go in either order: the key looks pressed while any
// is held and normal again once both are up; only the left button's release enters the digit.
TEST_F(WindowTest, KeyWithTwoButtonsHeldLooksNormalOnceBothAreUp)
{
    clickStart();
    const QImage normal = shown(keyPicture(u'7'));
    const QPoint at = centreOf(keyPicture(u'7'));
    for (const auto& [first, second] : {std::pair{Qt::LeftButton, Qt::RightButton}, std::pair{Qt::RightButton, Qt::LeftButton}}) {
        // Read afresh in each round, and compared as stage + 1 below: two releases may move the
        // entry on by one step, not two.
        const std::int32_t stage = form->drillState().EntryStage;
        QTest::mousePress(form->windowHandle(), Qt::LeftButton, {}, at);
        QTest::mousePress(form->windowHandle(), Qt::RightButton, {}, at);
        QTest::mouseRelease(form->windowHandle(), first, {}, at);
        EXPECT_EQ(shown(keyPicture(u'7')), shown(pressedKeyPicture(u'7'))) << "one button still holds the key";
        QTest::mouseRelease(form->windowHandle(), second, {}, at);
        EXPECT_EQ(shown(keyPicture(u'7')), normal);
        EXPECT_EQ(form->drillState().EntryStage, stage + 1);
        // Takes the 7 back, so the second order of release starts from an empty entry like the
        // first.
        type('c');
    }
}

TEST_F(WindowTest, CoverTakesClicksBeforeAndAfterADrill)
{
    const QImage normal = shown(keyPicture(u'7'));
    click(keyPicture(u'7'));
    EXPECT_EQ(form->drillState().EntryStage, 0);
    EXPECT_EQ(shown(keyPicture(u'7')), normal) << "the click lands on the cover, not the key";

    form->StartDrill();
    // End the drill at once: answer the remaining problems through the keyboard handlers.
    while (child("KeypadCover")->isVisible() == false) {
        // Works for one-digit answers: u'0' + 7 is '7', while 10 would give ':'.
        form->typeCharacter(QChar(u'0' + onScreen().Multiplier));
        feedbackTicks(6);
    }
    // The last answer's entry may still stand after the drill, so the clicks are checked against
    // these values and not against zero.
    const std::int32_t stage = form->drillState().EntryStage;
    const std::int32_t first = form->drillState().FirstDigit;
    click(keyPicture(u'7'));
    click(ClearKey);
    EXPECT_EQ(form->drillState().EntryStage, stage);
    EXPECT_EQ(form->drillState().FirstDigit, first);
}

TEST_F(WindowTest, KeyboardEntersDigitsAndLowerCaseClears)
{
    clickStart();
    const QImage normal = shown(keyPicture(u'7'));
    type('7');
    EXPECT_EQ(form->drillState().FirstDigit, 7);
    EXPECT_EQ(form->drillState().EntryStage, 2);
    EXPECT_EQ(shown(keyPicture(u'7')), normal) << "typing gives no pressed look";

    // Tried while a digit is entered, as clearing an empty entry would change nothing and prove
    // nothing.
    type('C', Qt::ShiftModifier);
    EXPECT_EQ(form->drillState().EntryStage, 2) << "capital C does not clear";
    type('c');
    EXPECT_EQ(form->drillState().EntryStage, 1);
    // Tried on an empty entry, where a character taken as a digit would move the stage to 2.
    type('x');
    EXPECT_EQ(form->drillState().EntryStage, 1);
}

TEST_F(WindowTest, KeyboardWorksUnderTheCoverAndNotIntoTheFocusedBox)
{
    // Before the first drill nothing happens, and nothing breaks.
    type('7');
    EXPECT_EQ(form->drillState().EntryStage, 0);

    form->StartDrill();
    auto* edit1 = child<QLineEdit>("ProblemNumberBox");
    edit1->setFocus();
    // With the cursor at the end, a 3 that reached the box would turn "1" into "13".
    edit1->setCursorPosition(edit1->text().size());
    const QString before = edit1->text();
    type('3');
    EXPECT_EQ(form->drillState().FirstDigit, 3);
    EXPECT_EQ(edit1->text(), before) << "the problem's number only shows";
}

TEST_F(WindowTest, ResultLineStaysWhenTheWindowIsCoveredAndShownAgain)
{
    clickStart();
    click(keyOf(onScreen().Multiplier));
    const QRect line(40, 200, 60, 14);
    QImage screen = form->grab().toImage();
    ASSERT_GT(whitePixelsIn(screen, line), 10);
    // Column 39 is just left of the strip: the green ground beside the text.
    EXPECT_TRUE(isGreen(pixel(screen, 39, 200)));

    form->QWidget::hide();
    form->QWidget::show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    // grab() paints the widget anew, so the line has to come from what the window keeps, not from
    // pixels left on screen.
    screen = form->grab().toImage();
    EXPECT_GT(whitePixelsIn(screen, line), 10);

    // Starting a drill wipes the list.
    feedbackTicks(6);
    form->FinishDrill();
    form->StartDrill();
    screen = form->grab().toImage();
    // The area spans rows 150 to 659, well past the tenth line at 362 to 375, so a leftover of any
    // line would be counted.
    EXPECT_EQ(whitePixelsIn(screen, QRect(10, 150, 430, 510)), 0);
}

// The drill window holds only what a child sees at some time: no widget of the worksheets (they
// are the worksheet window's), and no button that stays hidden; every button outside the choices'
// column (who plays included) is the start button, or やめる, shown while a drill runs.
TEST_F(WindowTest, NoWidgetNobodySees)
{
    EXPECT_TRUE(form->findChildren<QSpinBox*>().isEmpty());
    const QWidget* column = child("DrillChoices");
    // findChildren also returns hidden buttons, so one that is never shown is caught too.
    for (QAbstractButton* button : form->findChildren<QAbstractButton*>()) {
        if (column->isAncestorOf(button) || child("DrillLengthChoice")->isAncestorOf(button))
            continue;
        EXPECT_TRUE(button == child("StartButton") || button == child("StopButton")) << button->objectName().toStdString();
    }
}

// The real timers, as the program starts them: 100 ms, precise, running from start-up. A right
// answer's feedback period ends and the next problem comes by them alone.
TEST(WindowTimers, FeedbackPeriodEndsAndTheNextProblemComesByTheRealClock)
{
    // Built without the fixture, whose SetUp would stop the timers this test is about.
    DrillWindow window(7u);
    window.QWidget::show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    for (const char* name : {"FeedbackTimer", "ClockTimer"}) {
        const auto* timer = window.findChild<QTimer*>(QString::fromLatin1(name));
        ASSERT_NE(timer, nullptr) << name;
        EXPECT_TRUE(timer->isActive()) << name;
        EXPECT_EQ(timer->interval(), 100) << name;
        EXPECT_EQ(timer->timerType(), Qt::PreciseTimer) << name;
    }
    window.StartDrill();
    // Must refer to the window's own state: the wait below reads it again and again, and a copy
    // would stay on problem 1 until the time ran out.
    const DrillState& s = window.drillState();
    window.typeCharacter(QChar(u'0' + window.stores().ProblemStore(1).Multiplier));
    // Checked before the wait, so an answer that was not accepted fails here at once and not after
    // 20 seconds.
    ASSERT_EQ(s.FeedbackActive, FeedbackOn);
    // Six ticks, 0.6 s on an idle machine; a loaded one gets much longer, never less.
    EXPECT_TRUE(QTest::qWaitFor([&] { return s.CurrentProblem == 2; }, 20000)) << "still on problem " << s.CurrentProblem;
    EXPECT_GT(s.ClockTicks, 0) << "the drill clock runs";
}
