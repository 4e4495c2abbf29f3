// SPDX-License-Identifier: MIT
#pragma once

#include "drill/ControlRoles.h"
#include "drillwindow/PictureBox.h"
#include "drillwindow/DrillWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

// The real window, shown and active, with its random numbers fixed. Mouse and keyboard input go
// through the window system interface, the way a real pointer and keyboard reach it.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        form = std::make_unique<DrillWindow>(20120416u);
        // The tests tick the timers themselves: a real tick in the middle of a test would change
        // what it sees, the more so on a loaded machine.
        for (const char* timer : {"FeedbackTimer", "ClockTimer"}) {
            auto* t = form->findChild<QTimer*>(QString::fromLatin1(timer));
            ASSERT_NE(t, nullptr) << timer;
            t->stop();
        }
        startedUp = false;
        QObject::connect(form.get(), &DrillWindow::startUpFinished, form.get(), [this] { startedUp = true; });
        form->QWidget::show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        // The rest of start-up follows right after the first frame.
        ASSERT_TRUE(QTest::qWaitFor([this] { return startedUp; }));
    }

    template <typename T = QWidget>
    T* child(const char* name) const
    {
        T* w = form->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    PictureBox* pictureOf(Control c) const { return child<PictureBox>(controlName(c).data()); }
    QImage shown(Control c) const { return pictureOf(c)->picture(); }
    QString text(const char* name) const { return child<QLineEdit>(name)->text(); }

    QPoint centreOf(Control c) const
    {
        QWidget* w = pictureOf(c);
        return w->mapTo(form.get(), w->rect().center());
    }

    void click(Control key, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(form->windowHandle(), button, {}, centreOf(key));
    }

    void clickStart() { QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, child("StartButton")->geometry().center()); }

    void type(char character, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(form->windowHandle(), character, modifiers);
    }

    const Problem& onScreen() const { return form->stores().ProblemStore(form->drillState().CurrentProblem); }

    void feedbackTicks(int n)
    {
        for (int i = 0; i < n; ++i)
            form->FeedbackTick();
    }

    static Control keyOf(std::int32_t digit) { return KeypadPictures.at(static_cast<std::size_t>(digit)); }
    static Control pressedKeyOf(std::int32_t digit)
    {
        constexpr Control pressed[]{pressedKeyPicture(u'0'), pressedKeyPicture(u'1'), pressedKeyPicture(u'2'), pressedKeyPicture(u'3'), pressedKeyPicture(u'4'), pressedKeyPicture(u'5'), pressedKeyPicture(u'6'), pressedKeyPicture(u'7'), pressedKeyPicture(u'8'), pressedKeyPicture(u'9')};
        return pressed[digit];
    }
    static constexpr Control ClearKey = keyPicture(u'c');

    std::unique_ptr<DrillWindow> form;
    bool startedUp = false;
};

// How far two images of one size differ, as the mean difference of their green channels.
// The yellow of a mark on a problem missed at the first try.
inline bool isYellow(QRgb c) { return qRed(c) > 200 && qGreen(c) > 180 && qBlue(c) < 120; }

inline double meanDifference(const QImage& a, const QImage& b)
{
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            sum += std::abs(qGreen(a.pixel(x, y)) - qGreen(b.pixel(x, y)));
    return sum / (a.width() * a.height());
}
