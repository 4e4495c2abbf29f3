// SPDX-License-Identifier: MIT
// The choices of a drill in the window: chosen and played by keyboard alone, at every size beside
// the drill's area, kept for the next start, and read by a screen reader.
#include "WindowFixture.h"
#include "drillwindow/RecordPanel.h"
#include "drill/ControlRoles.h"

#include "drillwindow/DrillChoicePanel.h"
#include "drillwindow/WindowLayout.h"
#include "drillwindow/WindowStyle.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>

namespace {

// Saves a grab of the window where VELMORA_SCREENSHOT_DIR names a folder.
void keepScreenshot(QWidget* window, const char* name)
{
    if (const QByteArray dir = qgetenv("VELMORA_SCREENSHOT_DIR"); !dir.isEmpty())
        window->grab().save(QDir(QString::fromLocal8Bit(dir)).filePath(QString::fromLatin1(name)));
}

} // namespace

class DrillChoiceWindowTest : public WindowTest {
protected:
    void press(Qt::Key key) { QTest::keyClick(form->windowHandle(), key); }

    // Presses Tab until the named control has the focus; false if it never comes.
    bool tabTo(const char* name)
    {
        for (int i = 0; i < 40; ++i) {
            if (QApplication::focusWidget() == child(name))
                return true;
            press(Qt::Key_Tab);
        }
        return false;
    }
};

// A 10-problem product drill of the 2 and 5 段, chosen and played with the keyboard only; the score
// and the praise at the end, and a digit typed on the score screen changes nothing.
TEST_F(DrillChoiceWindowTest, AProductDrillOfTwoAndFiveByKeyboardAlone)
{
    ASSERT_TRUE(tabTo("Table2"));
    press(Qt::Key_Space);
    ASSERT_TRUE(tabTo("Table5"));
    press(Qt::Key_Space);
    ASSERT_TRUE(tabTo("AnswerFactor"));
    press(Qt::Key_Down);
    EXPECT_TRUE(child<QAbstractButton>("AnswerProduct")->isChecked());
    EXPECT_FALSE(child<QAbstractButton>("TableAll")->isChecked());
    EXPECT_EQ(form->drillChoice(), (DrillChoice{DrillTables::of({2, 5}), AnswerForm::Product, DrillOrder::Shuffled}));

    press(Qt::Key_Return);
    ASSERT_EQ(form->drillState().CurrentProblem, 1) << "Enter started the drill";
    EXPECT_FALSE(child("DrillChoices")->isEnabled()) << "the choices rest while a drill runs";
    for (int n = 1; n <= 10; ++n) {
        const Problem p = onScreen();
        ASSERT_EQ(form->drillState().CurrentProblem, n);
        EXPECT_TRUE(p.Factor == 2 || p.Factor == 5) << p.Factor;
        EXPECT_EQ(form->accessibleDescription(),
                  QStringLiteral("%1 かける %2 は □").arg(p.Factor).arg(p.Multiplier)) << "what a screen reader reads";
        for (const QChar digit : QString::number(p.Product))
            type(char(digit.unicode()));
        EXPECT_TRUE(child("OkText")->isVisible()) << "ＯＫ! for " << p.Product;
        feedbackTicks(6);
    }
    form->ClockTick();
    EXPECT_EQ(text("CleanCountBox"), QStringLiteral("10"));
    EXPECT_EQ(text("WrongCountBox"), QStringLiteral("0"));
    EXPECT_EQ(text("CleanRateBox"), QStringLiteral("100%"));
    auto* praise = child<QLabel>("PraiseText");
    EXPECT_TRUE(praise->isVisible());
    EXPECT_EQ(praise->text(), QStringLiteral("ぜんぶ１回でできたね！"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(praise)->role(), QAccessible::AlertMessage);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(praise)->text(QAccessible::Name),
              QStringLiteral("ぜんぶ１回でできたね！、１回で正解した数 10、まちがった回数 0、１発正解の割合 100%"))
        << "said together with the score";
    EXPECT_TRUE(child("DrillChoices")->isEnabled());
    keepScreenshot(form.get(), "drill-choices-ended.png");

    // A digit on the score screen is no answer to a problem that is over.
    type('9');
    type('c');
    type('0');
    EXPECT_FALSE(child("MissText")->isVisible()) << "no ちがうよ over the score";
    EXPECT_EQ(text("WrongCountBox"), QStringLiteral("0"));
    EXPECT_EQ(text("CleanRateBox"), QStringLiteral("100%"));
}

// In order the drill is its 段 once through: the length items rest and the group shows the length;
// back in random order the items come back with the one chosen before.
TEST_F(DrillChoiceWindowTest, AnOrderedDrillShowsItsLength)
{
    auto* group = child<QGroupBox>("DrillLengthChoice");
    const auto items = group->findChildren<QRadioButton*>();
    items[2]->click();  // ５０題
    child<QAbstractButton>("Table3")->click();
    child<QAbstractButton>("Table4")->click();
    child<QAbstractButton>("OrderFalling")->click();
    for (QRadioButton* item : items)
        EXPECT_FALSE(item->isVisible());
    EXPECT_TRUE(child("OrderedLength")->isVisible());
    EXPECT_EQ(child<QLabel>("OrderedLength")->text(), QStringLiteral("１８題"));
    clickStart();
    EXPECT_EQ(form->drillState().DrillLength, 18);
    EXPECT_EQ(onScreen().Factor, 3);
    EXPECT_EQ(onScreen().Multiplier, 9) << "ぎゃく: 3 × 9 first";
    for (int n = 0; n < 18; ++n) {
        type(char('0' + onScreen().Multiplier));
        feedbackTicks(6);
    }
    ASSERT_TRUE(child("StartButton")->isEnabled()) << "the drill ended after 18";

    child<QAbstractButton>("OrderShuffled")->click();
    EXPECT_FALSE(child("OrderedLength")->isVisible());
    for (QRadioButton* item : items)
        EXPECT_TRUE(item->isVisible());
    EXPECT_TRUE(items[2]->isChecked());
}

// 「ぜんぶ」 is ticked exactly when no 段 is.
TEST_F(DrillChoiceWindowTest, AllIsTickedExactlyWhenNoTableIs)
{
    auto* all = child<QAbstractButton>("TableAll");
    auto* seven = child<QAbstractButton>("Table7");
    EXPECT_TRUE(all->isChecked());
    seven->click();
    EXPECT_FALSE(all->isChecked());
    EXPECT_TRUE(form->drillChoice().tables.has(7));
    EXPECT_FALSE(form->drillChoice().tables.has(6));
    seven->click();
    EXPECT_TRUE(all->isChecked()) << "no 段 left: ぜんぶ";
    child<QAbstractButton>("Table1")->click();
    child<QAbstractButton>("Table9")->click();
    all->click();
    EXPECT_TRUE(all->isChecked());
    EXPECT_FALSE(child<QAbstractButton>("Table1")->isChecked());
    EXPECT_TRUE(form->drillChoice().tables.isAll());
    all->click();
    EXPECT_TRUE(all->isChecked()) << "ぜんぶ cannot be un-ticked into nothing";
}

// The 段 chosen are kept for the next start of the program; nothing else is.
TEST_F(DrillChoiceWindowTest, TheChosenTablesAreKeptForTheNextStart)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("velmora.conf"));
    {
        QSettings settings(file, QSettings::IniFormat);
        form->keepChoicesIn(&settings);
        EXPECT_TRUE(form->drillChoice().tables.isAll()) << "nothing kept yet: ぜんぶ";
        child<QAbstractButton>("Table3")->click();
        child<QAbstractButton>("Table7")->click();
        child<QAbstractButton>("AnswerQuotient")->click();
    }
    SetUp();
    QSettings settings(file, QSettings::IniFormat);
    form->keepChoicesIn(&settings);
    EXPECT_EQ(form->drillChoice().tables, DrillTables::of({3, 7}));
    EXPECT_EQ(form->drillChoice().form, AnswerForm::Factor);
    EXPECT_TRUE(child<QAbstractButton>("Table3")->isChecked());
    EXPECT_TRUE(child<QAbstractButton>("Table7")->isChecked());
    EXPECT_FALSE(child<QAbstractButton>("TableAll")->isChecked());
}

// At 1024×600 and at full screen the choices stand whole inside the window, beside the drill's
// area (never over the result list), each control as large as its text needs, each with a name.
TEST_F(DrillChoiceWindowTest, TheChoicesFitAtEverySize)
{
    // A product drill of the 2 and 5 段 just finished: its result list and score on screen.
    child<QAbstractButton>("Table2")->click();
    child<QAbstractButton>("Table5")->click();
    child<QAbstractButton>("AnswerProduct")->click();
    clickStart();
    for (int n = 0; n < 10; ++n) {
        if (n % 4 == 1) {
            type(char('0' + (QString::number(onScreen().Product)[0].digitValue() + 1) % 10));
            type('c');
        }
        for (const QChar digit : QString::number(onScreen().Product))
            type(char(digit.unicode()));
        feedbackTicks(6);
    }
    form->ClockTick();
    ASSERT_TRUE(child("PraiseText")->isVisible());

    // Who plays, with the line on a record that is not kept: all of it clear of the praise.
    auto* record = child<RecordPanel>("RecordPanel");
    const QSize screenSize = form->screen()->geometry().size();
    for (const QSize size : {QSize(1024, 600), QSize(LayoutWidth, ClientHeight), screenSize}) {
        SCOPED_TRACE(::testing::Message() << size.width() << "x" << size.height());
        record->showNotice(QStringLiteral("読めないきろくは record.sqlite.damaged-20261215-214310 にうつしました"));
        form->resize(size);
        QTest::qWait(10);
        ASSERT_EQ(form->size(), size);
        QWidget* panel = child("DrillChoices");
        EXPECT_TRUE(form->rect().contains(panel->geometry()));
        const QRect results = child("ResultList")->geometry();
        EXPECT_FALSE(panel->geometry().intersects(results)) << "the result list stays clear";
        EXPECT_TRUE(panel->geometry().contains(child("PraiseText")->geometry())) << "the praise in the column";
        for (QWidget* part : record->findChildren<QWidget*>()) {
            if (!part->isVisible())
                continue;
            const QRect place(part->mapTo(form.get(), QPoint(0, 0)), part->size());
            EXPECT_FALSE(place.intersects(child("PraiseText")->geometry())) << part->objectName().toStdString() << " over the praise";
            EXPECT_TRUE(form->rect().contains(place)) << part->objectName().toStdString();
        }
        EXPECT_GE(panel->x(), child("KeypadCover")->geometry().right()) << "right of the keypad";
        for (QAbstractButton* choice : panel->findChildren<QAbstractButton*>()) {
            SCOPED_TRACE(choice->objectName().toStdString());
            const QRect place(choice->mapTo(form.get(), QPoint(0, 0)), choice->size());
            EXPECT_TRUE(form->rect().contains(place));
            EXPECT_GE(choice->width(), choice->sizeHint().width()) << "the text is whole";
            EXPECT_GE(choice->height(), choice->sizeHint().height());
            EXPECT_FALSE(QAccessible::queryAccessibleInterface(choice)->text(QAccessible::Name).isEmpty());
        }
        record->showNotice({});
        if (size == QSize(1024, 600))
            keepScreenshot(form.get(), "drill-choices-1024x600.png");
        else if (size == screenSize)
            keepScreenshot(form.get(), "drill-choices-fullscreen.png");
    }
    EXPECT_EQ(QAccessible::queryAccessibleInterface(child("Table2"))->text(QAccessible::Name), QStringLiteral("2の段"));
}

// Each answer form's row on screen: the frame around what the child types, the parts left to right
// as the row is read, none over another.
TEST_F(DrillChoiceWindowTest, EachFormsRowStandsInItsFrame)
{
    struct Row {
        const char* form;
        std::vector<Control> typed;            // the slots inside the frame
        std::vector<Control> leftToRight;      // the row's parts in reading order
        const char* picture;
    };
    const Row rows[]{
        {"AnswerProduct", {ProductTensSlot, ProductOnesSlot}, {FactorSlot, TimesSign, AnswerSlot, EqualsSign, ProductTensSlot, ProductOnesSlot}, "row-product.png"},
        {"AnswerQuotient", {AnswerSlot}, {ProductTensSlot, ProductOnesSlot, TimesSign, FactorSlot, EqualsSign, AnswerSlot}, "row-quotient.png"},
        {"AnswerFactor", {AnswerSlot}, {}, "row-factor.png"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.form);
        child<QAbstractButton>(row.form)->click();
        clickStart();
        const QRect frame = child("HoleFrame")->geometry();
        EXPECT_TRUE(child("HoleFrame")->isVisible());
        for (Control slot : row.typed)
            EXPECT_TRUE(frame.contains(pictureOf(slot)->geometry())) << controlName(slot);
        for (std::size_t i = 1; i < row.leftToRight.size(); ++i) {
            const QRect before = child(controlName(row.leftToRight[i - 1]).data())->geometry();
            const QRect after = child(controlName(row.leftToRight[i]).data())->geometry();
            EXPECT_LE(before.right(), after.left()) << controlName(row.leftToRight[i - 1]) << " before " << controlName(row.leftToRight[i]);
        }
        keepScreenshot(form.get(), row.picture);
        // The drill played to its end, so that the choices take clicks again.
        while (form->drillState().ClockState == ClockRunning) {
            const Problem p = onScreen();
            const bool product = form->drillChoice().form == AnswerForm::Product;
            for (const QChar digit : QString::number(product ? p.Product : p.Multiplier))
                type(char(digit.unicode()));
            feedbackTicks(6);
        }
        EXPECT_FALSE(child("HoleFrame")->isVisible());
    }
}
