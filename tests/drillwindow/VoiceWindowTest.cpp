// SPDX-License-Identifier: MIT
// The reading of each right answer: shown in the column of choices until the next problem, said
// by the voice with 「こえ」 ticked (heard through the tests' recording engine), with the verdict for
// a screen reader; a voice that cannot speak leaves the drill as it was and says why; the 九九 map
// gives each fact's reading.
#include "ChildRecordFixture.h"
#include "RecordedSpeech.h"
#include "WindowFixture.h"

#include "drillwindow/FactMapWindow.h"
#include "drillwindow/WindowLayout.h"
#include "problems/KukuReadings.h"
#include "voice/Voice.h"

#include <QAccessible>
#include <QCheckBox>
#include <QFile>
#include <QFontInfo>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>

namespace {

QString readingOf(int factor, int multiplier) { return QString::fromUtf8(kukuReading(factor, multiplier)); }

}  // namespace

class VoiceWindowTest : public WindowTest {
protected:
    void SetUp() override
    {
        qputenv("VELMORA_RECORDED_SPEECH", heard.toUtf8());
        WindowTest::SetUp();
    }
    void TearDown() override { qputenv("VELMORA_RECORDED_SPEECH", elsewhere); }

    // The right answer to the problem on screen, typed by keys, and the fact it is as the 段 is
    // taught: □ × 7 ＝ 56 answered 8 is 8 × 7, a quotient 56 ÷ 7 is 7 × 8.
    std::pair<int, int> answerRight(AnswerForm answerForm)
    {
        const Problem p = onScreen();
        if (answerForm == AnswerForm::Product) {
            for (const QChar digit : QString::number(p.Product))
                type(char(digit.unicode()));
            return {p.Factor, p.Multiplier};
        }
        type(char('0' + p.Multiplier));
        if (!child("OkText")->isVisible())
            type(char('0' + p.Remainder));
        const bool blankFirst = answerForm == AnswerForm::Factor && form->drillState().HoleSide == 0;
        return blankFirst ? std::pair{p.Multiplier, p.Factor} : std::pair{p.Factor, p.Multiplier};
    }

    QTemporaryDir dir;
    QString heard = dir.filePath(QStringLiteral("heard.txt"));
    const QByteArray elsewhere = qgetenv("VELMORA_RECORDED_SPEECH");
};

// A product drill of the 2の段 in order, typed right by keys: with 「こえ」 the nine readings are
// heard in order, each as it is answered; without it nothing is heard.
TEST_F(VoiceWindowTest, TheTwoTableInOrderIsHeardOnlyWithTheVoiceOn)
{
    QStringList nine;
    for (int m = 1; m <= 9; ++m)
        nine << readingOf(2, m);
    ASSERT_EQ(nine.first(), QStringLiteral("にいちがに"));
    child<QAbstractButton>("Table2")->click();
    child<QAbstractButton>("AnswerProduct")->click();
    child<QAbstractButton>("OrderRising")->click();
    auto* voice = child<QCheckBox>("VoiceToggle");
    ASSERT_TRUE(voice->isChecked()) << "on by default";
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on ? "こえ on" : "こえ off");
        QFile::remove(heard);
        if (voice->isChecked() != on)
            voice->click();
        QTest::keyClick(form->windowHandle(), Qt::Key_Return);
        for (int m = 1; m <= 9; ++m) {
            ASSERT_EQ(onScreen().Multiplier, m);
            answerRight(AnswerForm::Product);
            // Each reading is heard before the next answer: a newer one would replace it.
            if (on) {
                ASSERT_TRUE(QTest::qWaitFor([&] { return heardIn(heard).size() == m; }, 5000)) << heardIn(heard).join(u'|').toStdString();
            }
            feedbackTicks(6);
        }
        ASSERT_TRUE(child("StartButton")->isEnabled()) << "the drill ended";
        QTest::qWait(200);
        EXPECT_EQ(heardIn(heard), on ? nine : QStringList());
    }
}

// After a right answer the fact's reading stands in the column of choices, clear of the drill's
// layout, and a screen reader hears it as it is shown, after 「ＯＫ!」; at the next problem it is
// gone. In each answer form, the fact read is the one the child answered.
TEST_F(VoiceWindowTest, TheReadingStandsBesideTheDrillUntilTheNextProblem)
{
    const std::pair<const char*, AnswerForm> forms[]{
        {"AnswerFactor", AnswerForm::Factor}, {"AnswerProduct", AnswerForm::Product}, {"AnswerQuotient", AnswerForm::Quotient}};
    auto* reading = child<QLabel>("FactReading");
    // At the layout's own size, and on a school laptop's screen of 1024×600.
    for (const QSize size : {QSize(LayoutWidth, ClientHeight), QSize(1024, 600)})
        for (const auto& [button, answerForm] : forms) {
            SCOPED_TRACE(::testing::Message() << button << " at " << size.width() << "x" << size.height());
            form->resize(size);
            QTest::qWait(10);
            ASSERT_EQ(form->size(), size);
            const double scale = std::min(size.width() / double(LayoutWidth), size.height() / double(ClientHeight));
            // The scaled layout stands centred in the window.
            const QRect drillArea(int((size.width() - LayoutWidth * scale) / 2), int((size.height() - ClientHeight * scale) / 2),
                                  int(ClientWidth * scale), int(ClientHeight * scale));
            child<QAbstractButton>(button)->click();
            clickStart();
            for (int problem = 1; problem <= 3; ++problem) {
                SCOPED_TRACE(problem);
                EXPECT_FALSE(reading->isVisible());
                const auto [factor, multiplier] = answerRight(answerForm);
                ASSERT_TRUE(child("OkText")->isVisible());
                const QString expected = readingOf(factor, multiplier);
                EXPECT_TRUE(reading->isVisible());
                EXPECT_EQ(reading->text().replace(u'\n', u' '), expected) << factor << "×" << multiplier;
                EXPECT_FALSE(reading->geometry().intersects(drillArea)) << "beside the drill";
                EXPECT_TRUE(form->rect().contains(reading->geometry())) << "inside the window: " << reading->y() << "+" << reading->height();
                for (const QString& line : reading->text().split(u'\n'))
                    EXPECT_LE(reading->fontMetrics().horizontalAdvance(line), reading->contentsRect().width()) << "whole";
                EXPECT_GE(QFontInfo(reading->font()).pixelSize(), 0.75 * QFontInfo(child("PraiseText")->font()).pixelSize()) << "large";
                QAccessibleInterface* said = QAccessible::queryAccessibleInterface(reading);
                EXPECT_EQ(said->role(), QAccessible::AlertMessage) << "said as it is shown";
                EXPECT_EQ(said->text(QAccessible::Name), expected) << "in words, on one line";
                feedbackTicks(6);
                EXPECT_FALSE(reading->isVisible()) << "gone at the next problem";
            }
            QTest::keyClick(form->windowHandle(), Qt::Key_Escape);
            ASSERT_TRUE(child("StartButton")->isEnabled()) << "stopped";
        }
}

// 「こえ」 unticked stays unticked at the next start, as the chosen 段 do.
TEST_F(VoiceWindowTest, TheVoiceChoiceIsKeptForTheNextStart)
{
    const QString file = dir.filePath(QStringLiteral("velmora.conf"));
    {
        QSettings settings(file, QSettings::IniFormat);
        form->keepChoicesIn(&settings);
        ASSERT_TRUE(child<QCheckBox>("VoiceToggle")->isChecked()) << "nothing kept yet: on";
        child<QCheckBox>("VoiceToggle")->click();
    }
    SetUp();
    QSettings settings(file, QSettings::IniFormat);
    form->keepChoicesIn(&settings);
    EXPECT_FALSE(child<QCheckBox>("VoiceToggle")->isChecked());
}

class MissingEngineWindowTest : public VoiceWindowTest {
protected:
    void SetUp() override
    {
        qputenv("VELMORA_SPEECH_ENGINE", "nonexistent");
        VoiceWindowTest::SetUp();
    }
    void TearDown() override
    {
        qputenv("VELMORA_SPEECH_ENGINE", "recording");
        VoiceWindowTest::TearDown();
    }
};

// Without a speech service the drill goes on as ever, the reading still stands, and the line
// under 「こえ」 says why nothing is heard, to the eye and to a screen reader.
TEST_F(MissingEngineWindowTest, TheDrillWorksAndTheToggleSaysWhy)
{
    auto* line = child<QLabel>("VoiceSilence");
    const QString why = Voice::lineFor(Silence::NoSpeechService);
    ASSERT_FALSE(why.isEmpty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return line->isVisible(); }, 5000));
    EXPECT_EQ(line->text(), why);
    EXPECT_EQ(child("VoiceToggle")->accessibleDescription(), why);
    EXPECT_TRUE(child("DrillChoices")->geometry().contains(line->mapTo(form.get(), line->rect().bottomRight()))) << "in the column";

    clickStart();
    const auto [factor, multiplier] = answerRight(AnswerForm::Factor);
    EXPECT_TRUE(child("OkText")->isVisible());
    EXPECT_EQ(child<QLabel>("FactReading")->text().replace(u'\n', u' '), readingOf(factor, multiplier));
    feedbackTicks(6);
    EXPECT_EQ(form->drillState().CurrentProblem, 2);
    EXPECT_EQ(heardIn(heard), QStringList());

    // Unticked after the drill, the line goes: the voice is not asked to speak.
    QTest::keyClick(form->windowHandle(), Qt::Key_Escape);
    ASSERT_TRUE(child("StartButton")->isEnabled()) << "stopped";
    child<QCheckBox>("VoiceToggle")->click();
    EXPECT_FALSE(line->isVisible());
}

// The map's cells give their fact's reading, in the tip and to a screen reader.
TEST_F(WeakPracticeWindowTest, TheMapGivesEachFactsReading)
{
    pickName(QStringLiteral("はなこ"));
    auto* map = form->showFactMap();
    ASSERT_NE(map, nullptr);
    QTableWidgetItem* cell = map->grid()->item(6, 7);
    EXPECT_EQ(cell->toolTip(), QStringLiteral("7×8 しちはごじゅうろく にがて"));
    QAccessibleInterface* cells = QAccessible::queryAccessibleInterface(map->grid());
    ASSERT_NE(cells, nullptr);
    QAccessibleInterface* read = cells->tableInterface()->cellAt(6, 7);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->text(QAccessible::Name), QStringLiteral("7×8 しちはごじゅうろく にがて"));
}
