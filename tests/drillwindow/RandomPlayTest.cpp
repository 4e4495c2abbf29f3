// SPDX-License-Identifier: MIT
// A child presses anything, in any order: random mouse and keyboard input and timer ticks on the
// real window, with the rules' invariants checked after every event. The seed is printed; set
// VELMORA_PLAY_SEED to replay a run, VELMORA_PLAY_EVENTS to change its length.
#include "WindowFixture.h"

#include <QApplication>
#include <QGroupBox>

#include <random>
#include <sstream>

namespace {

std::uint64_t envNumber(const char* name, std::uint64_t fallback)
{
    bool ok = false;
    const qulonglong value = qEnvironmentVariable(name).toULongLong(&ok);
    return ok ? value : fallback;
}

class RandomPlay : public WindowTest {
protected:
    // A press may be left without its release: let go of every button so that the next test
    // starts with the mouse at rest.
    void TearDown() override
    {
        for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
            QTest::mouseRelease(form->windowHandle(), b, {}, QPoint(5, 600));
    }

    std::mt19937_64 rng;
    std::string lastEvent;
    std::int32_t lastWrongCount = 0;
    bool drillEverEnded = false;
    bool wasRunning = false;

    int pick(int n) { return static_cast<int>(rng() % static_cast<std::uint64_t>(n)); }

    QPoint anywhere() { return {pick(818), pick(684)}; }
    QPoint onKey()
    {
        QWidget* key = pictureOf(KeypadPictures[static_cast<std::size_t>(pick(11))]);
        return key->geometry().topLeft() + QPoint(pick(key->width()), pick(key->height()));
    }
    QPoint target()
    {
        switch (pick(4)) {
        case 0: return anywhere();
        case 1: return child("KeypadCover")->geometry().center();
        default: return onKey();
        }
    }
    Qt::MouseButton button()
    {
        const Qt::MouseButton buttons[]{Qt::LeftButton, Qt::LeftButton, Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
        return buttons[pick(5)];
    }

    void oneEvent()
    {
        std::ostringstream what;
        QWindow* window = form->windowHandle();
        switch (pick(13)) {
        case 0: {
            const QPoint at = target();
            const Qt::MouseButton b = button();
            what << "press " << b << " at " << at.x() << "," << at.y();
            QTest::mousePress(window, b, {}, at);
            break;
        }
        case 1: {
            const QPoint at = target();
            const Qt::MouseButton b = button();
            what << "release " << b << " at " << at.x() << "," << at.y();
            QTest::mouseRelease(window, b, {}, at);
            break;
        }
        case 2:
        case 3: {
            const QPoint at = target();
            const Qt::MouseButton b = button();
            what << "click " << b << " at " << at.x() << "," << at.y();
            QTest::mouseClick(window, b, {}, at);
            break;
        }
        case 4: {
            const QPoint at = target();
            what << "double click at " << at.x() << "," << at.y();
            QTest::mouseDClick(window, button(), {}, at);
            break;
        }
        case 5:
        case 6: {
            // Mostly the right answer, so that drills get played to their end.
            const std::int32_t current = form->drillState().CurrentProblem;
            const char digit = current > 0 && pick(3) > 0 ? char('0' + onScreen().Multiplier) : char('0' + pick(10));
            what << "type " << digit;
            QTest::keyClick(window, digit);
            break;
        }
        case 7: {
            const QString others[]{QStringLiteral("c"), QStringLiteral("C"), QStringLiteral("\uFF11"),
                                   QStringLiteral("\uFF10"), QStringLiteral("x"), QStringLiteral(" ")};
            const QString& text = others[pick(6)];
            what << "type " << text.toStdString();
            QTest::sendKeyEvent(QTest::Click, window, Qt::Key_unknown, text, text == "C" ? Qt::ShiftModifier : Qt::NoModifier);
            break;
        }
        case 8:
            what << "start button";
            QTest::mouseClick(window, Qt::LeftButton, {}, child("StartButton")->geometry().center());
            break;
        case 9: {
            const int item = pick(4);
            what << "radio item " << item;
            QWidget* radio = child<QGroupBox>("DrillLengthChoice")->findChildren<QRadioButton*>()[item];
            QTest::mouseClick(window, Qt::LeftButton, {}, radio->mapTo(form.get(), radio->rect().center()));
            break;
        }
        case 12:
            // The right answer, left alone until the next problem comes: drills reach their end.
            what << "clear, right answer and a full feedback period";
            // A right click on an edit box may have opened its menu, which takes the keys.
            if (QWidget* popup = QApplication::activePopupWidget())
                popup->close();
            if (form->drillState().CurrentProblem > 0) {
                for (int i = 0; i < 2 && form->drillState().EntryStage > 1; ++i)
                    QTest::keyClick(window, 'c');
                QTest::keyClick(window, char('0' + onScreen().Multiplier));
            }
            feedbackTicks(6);
            break;
        default: {
            const int ticks = 1 + pick(8);
            what << ticks << " ticks";
            for (int i = 0; i < ticks; ++i) {
                form->FeedbackTick();
                form->ClockTick();
            }
            break;
        }
        }
        lastEvent = what.str();
    }

    // What the rules allow the child to see, whatever came before.
    void checkInvariants(std::uint64_t seed, std::uint64_t event)
    {
        const DrillState& s = form->drillState();
        const bool running = s.ClockState == ClockRunning;
        if (wasRunning && !running)
            drillEverEnded = true;
        // A drill starts counting wrong answers from 0; within it they only add up.
        if (running && !wasRunning)
            lastWrongCount = 0;
        wasRunning = running;
        const auto where = [&] {
            return ::testing::Message() << "seed " << seed << ", event " << event << ": " << lastEvent;
        };
        if (s.CurrentProblem > 0) {
            ASSERT_GE(s.EntryStage, 1) << where();
            ASSERT_LE(s.EntryStage, 3) << where();
        }
        ASSERT_GE(s.CurrentProblem, 0) << where();
        ASSERT_LE(s.CurrentProblem, std::max(s.DrillLength, 0)) << where();
        // The first-try count is worked out when a drill ends and stands until the next end.
        if (child("CleanCountBox")->isVisible()) {
            ASSERT_LE(s.CleanCount, s.CheckedUpTo) << where();
        }
        ASSERT_GE(s.WrongCount, lastWrongCount) << where();
        lastWrongCount = s.WrongCount;
        for (std::int32_t slot = 1; slot <= 100; ++slot) {
            const ProblemMark mark = form->stores().ProblemStore(slot).Mark;
            ASSERT_TRUE(mark == ProblemMark::Unseen || mark == ProblemMark::Missed || mark == ProblemMark::Clean) << where() << " slot " << slot;
        }
        // A key looks pressed only while a mouse button is held; with every button up, every key
        // shows its normal look.
        if (QGuiApplication::mouseButtons() == Qt::NoButton) {
            for (const KeypadKey& key : Keypad)
                ASSERT_NE(shown(key.picture), shown(key.pressedPicture)) << where() << ": " << controlName(key.picture) << " stuck";
        }
        ASSERT_EQ(child("KeypadCover")->isVisible(), !running) << where() << ": keypad cover";
        ASSERT_EQ(child("StartButton")->isEnabled(), !running) << where() << ": start button";
        if (child("MinutesBox")->isVisible()) {
            ASSERT_TRUE(drillEverEnded && !running) << where() << ": time shown";
        }
    }
};

} // namespace

TEST_F(RandomPlay, AnyInputKeepsTheRules)
{
    const std::uint64_t seed = envNumber("VELMORA_PLAY_SEED", std::random_device{}());
    const std::uint64_t events = envNumber("VELMORA_PLAY_EVENTS", 100000);
    std::cout << "random play: seed " << seed << ", " << events << " events" << std::endl;
    rng.seed(seed);
    for (std::uint64_t event = 1; event <= events; ++event) {
        oneEvent();
        checkInvariants(seed, event);
        if (HasFatalFailure())
            return;
    }
    RecordProperty("seed", std::to_string(seed));
    EXPECT_TRUE(drillEverEnded) << "seed " << seed << ": no drill was played to its end";
}

// Whole drills of every length, played by the rules: the score shows exactly what was given.
TEST_F(RandomPlay, CompleteDrillsScoreWhatWasGiven)
{
    const std::uint64_t seed = envNumber("VELMORA_PLAY_SEED", std::random_device{}());
    rng.seed(seed);
    const std::pair<int, int> lengths[]{{0, 10}, {1, 20}, {2, 50}, {3, 100}};
    for (auto [item, length] : lengths) {
        SCOPED_TRACE(::testing::Message() << "seed " << seed << ", drill of " << length);
        QWidget* radio = child<QGroupBox>("DrillLengthChoice")->findChildren<QRadioButton*>()[item];
        QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, radio->mapTo(form.get(), radio->rect().center()));
        clickStart();
        int clean = 0;
        int wrongThisDrill = 0;
        for (int n = 1; n <= length; ++n) {
            ASSERT_EQ(form->drillState().CurrentProblem, n);
            const int wrongs = pick(4) == 0 ? 1 + pick(3) : 0;
            for (int w = 0; w < wrongs; ++w) {
                click(keyOf((onScreen().Multiplier + 1 + pick(9)) % 10));
                click(ClearKey);
            }
            clean += wrongs == 0;
            wrongThisDrill += wrongs;
            pick(2) ? click(keyOf(onScreen().Multiplier)) : type(char('0' + onScreen().Multiplier));
            feedbackTicks(6);
        }
        EXPECT_EQ(text("CleanCountBox"), QString::number(clean));
        EXPECT_EQ(text("WrongCountBox"), QString::number(wrongThisDrill));
        EXPECT_EQ(text("CleanRateBox"), QString::number(clean * 100 / length) + "%");
        EXPECT_TRUE(child("StartButton")->isEnabled());
    }
}
