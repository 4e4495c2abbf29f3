// SPDX-License-Identifier: MIT
// The score boxes show their whole texts, the window belongs to its menu entry, and a screen
// reader reads the keys, the problem row and the score.
#include "WindowFixture.h"
#include "drill/ControlRoles.h"

#include "qtsupport/AppIdentity.h"

#include <QAccessible>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>

#include <cstring>

namespace {

// The glyphs an edit box shows, counted from a grab of the window: runs of columns with text-
// coloured pixels inside the box.
int glyphsShownIn(const QImage& screen, const QWidget* box)
{
    const QRect area = box->geometry().adjusted(2, 2, -2, -2);
    int glyphs = 0;
    bool inGlyph = false;
    for (int x = area.left(); x <= area.right(); ++x) {
        bool ink = false;
        for (int y = area.top(); y <= area.bottom() && !ink; ++y)
            ink = isYellow(screen.pixel(x, y));
        glyphs += ink && !inGlyph;
        inGlyph = ink;
    }
    return glyphs;
}

// Whether an edit box shows its text whole: the text's ink ends inside the box, clear of the two
// columns at either edge that Qt keeps free. A text cut at the box's edge has ink up to that edge.
::testing::AssertionResult inkEndsInside(const QImage& screen, const QWidget* box)
{
    const QRect area = box->geometry();
    int first = -1, last = -1;
    for (int x = area.left(); x <= area.right(); ++x) {
        for (int y = area.top(); y <= area.bottom(); ++y) {
            if (isYellow(screen.pixel(x, y))) {
                first = first < 0 ? x : first;
                last = x;
                break;
            }
        }
    }
    if (first < 0)
        return ::testing::AssertionFailure() << "no text in the box";
    if (first - area.left() < 2 || area.right() - last < 2)
        return ::testing::AssertionFailure() << "ink in columns " << first - area.left() << " to " << last - area.left()
                                             << " of a box " << area.width() << " px wide: cut at its edge";
    return ::testing::AssertionSuccess();
}

} // namespace

// A child who got every answer right reads 100%, not 00%: every score box shows its whole text.
TEST_F(WindowTest, PerfectDrillShowsAHundredPercentWhole)
{
    clickStart();
    for (int n = 0; n < 10; ++n) {
        type(char('0' + onScreen().Multiplier));
        feedbackTicks(6);
    }
    ASSERT_EQ(text("CleanRateBox"), "100%");
    form->ClockTick();
    const QImage screen = form->grab().toImage();
    EXPECT_EQ(glyphsShownIn(screen, child("CleanRateBox")), 4) << "100%";
    EXPECT_EQ(glyphsShownIn(screen, child("CleanCountBox")), 2) << "10";
    EXPECT_EQ(child("CleanRateBox")->x(), 592) << "the box keeps its left edge";

    // The widest texts each box can hold.
    for (const auto& [box, widest] : {std::pair{CleanCountBox, "100"}, std::pair{WrongCountBox, "999"}, std::pair{CleanRateBox, "100%"},
                                      std::pair{MinutesBox, "75"}, std::pair{SecondsBox, "59"}}) {
        form->setText(box, widest);
        const QImage shown = form->grab().toImage();
        EXPECT_EQ(glyphsShownIn(shown, child(controlName(box).data())), static_cast<int>(std::strlen(widest))) << widest;
        EXPECT_TRUE(inkEndsInside(shown, child(controlName(box).data()))) << widest;
    }
    // The minutes box stays clear of its unit.
    EXPECT_LT(child("MinutesBox")->geometry().right(), child("MinutesCaption")->x());
}

// The running window belongs to its menu entry: the entry's name is the desktop file name (the
// Wayland app id) and the X11 window class, and the window has the program's icon.
TEST_F(WindowTest, WindowBelongsToItsMenuEntry)
{
    identifyApplication();
    QFile entry(QStringLiteral(VELMORA_DESKTOP_ENTRY));
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly | QIODevice::Text));
    const QString entryText = QString::fromUtf8(entry.readAll());
    EXPECT_EQ(QGuiApplication::desktopFileName() + QStringLiteral(".desktop"), QFileInfo(entry).fileName());
    EXPECT_TRUE(entryText.contains(QStringLiteral("\nStartupWMClass=") + QGuiApplication::applicationName() + QStringLiteral("\n")));
    EXPECT_FALSE(form->windowIcon().isNull());
    EXPECT_EQ(form->windowIcon().availableSizes().size(), 6);
}

// A screen reader finds the keys as buttons named by what they enter, and reads the problem row
// and the score as the child sees them.
TEST_F(WindowTest, ScreenReaderReadsKeysProblemRowAndScore)
{
    const auto interfaceOf = [](QObject* o) { return QAccessible::queryAccessibleInterface(o); };
    for (const auto& [key, name] : {std::pair{keyPicture(u'7'), "７"}, std::pair{keyPicture(u'0'), "０"}, std::pair{keyPicture(u'c'), "クリア"}}) {
        QAccessibleInterface* a = interfaceOf(pictureOf(key));
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->role(), QAccessible::Button);
        EXPECT_EQ(a->text(QAccessible::Name), QString::fromUtf8(name));
    }
    QAccessibleInterface* window = interfaceOf(form.get());
    EXPECT_EQ(window->text(QAccessible::Description), QString()) << "no problem yet";

    clickStart();
    const Problem p = onScreen();
    const QString blank = QStringLiteral("□");
    const QString factor = QString::number(p.Factor), product = QString::number(p.Product);
    const bool blankFirst = form->drillState().HoleSide == 0;
    // In words, as a child hears them.
    EXPECT_EQ(window->text(QAccessible::Description),
              (blankFirst ? blank + " かける " + factor : factor + " かける " + blank) + " は " + product);

    // The key's press action enters its digit, as a click would.
    QAccessibleInterface* right = interfaceOf(pictureOf(keyOf(p.Multiplier)));
    right->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    const QString answer = QString::number(p.Multiplier);
    EXPECT_EQ(window->text(QAccessible::Description),
              (blankFirst ? answer + " かける " + factor : factor + " かける " + answer) + " は " + product);
    EXPECT_EQ(interfaceOf(child("OkText"))->text(QAccessible::Description),
              QString::number(blankFirst ? p.Multiplier : p.Factor) + "×" + QString::number(blankFirst ? p.Factor : p.Multiplier) +
                  "＝" + product);

    // The next problem is said with the verdict before it, as one utterance.
    feedbackTicks(6);
    ASSERT_TRUE(QTest::qWaitFor([&] { return interfaceOf(child("ProblemRow"))->text(QAccessible::Name).startsWith(QStringLiteral("ＯＫ! ")); }, 2000))
        << interfaceOf(child("ProblemRow"))->text(QAccessible::Name).toStdString();
    EXPECT_TRUE(interfaceOf(child("ProblemRow"))->text(QAccessible::Name).contains(QStringLiteral(" かける ")));
    type(char('0' + onScreen().Multiplier));
    for (int n = 2; n < 10; ++n) {
        feedbackTicks(6);
        type(char('0' + onScreen().Multiplier));
    }
    QAccessibleInterface* rate = interfaceOf(child("CleanRateBox"));
    EXPECT_EQ(rate->text(QAccessible::Name), QStringLiteral("１発正解の割合"));
    EXPECT_EQ(rate->text(QAccessible::Value), QStringLiteral("100%"));
    EXPECT_EQ(window->text(QAccessible::Description), QString()) << "the row is blank after the drill";
}

