// SPDX-License-Identifier: MIT
// 「きく」: the chosen 段 recited, each fact whole in the problem row with its reading, heard through
// the tests' recording engine; Space pauses and goes on, Esc stops; nothing is answered or scored,
// and a named child's record keeps each 段 listened to its end.
#include "ChildRecordFixture.h"
#include "RecordedSpeech.h"
#include "WindowFixture.h"

#include "drillwindow/ChildRecord.h"
#include "drillwindow/Recital.h"
#include "problems/KukuReadings.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

class ListenWindowTest : public ChildRecordWindowTest {
protected:
    void SetUp() override
    {
        qputenv("VELMORA_RECORDED_SPEECH", heard.toUtf8());
        ChildRecordWindowTest::SetUp();
        recital = form->recital();
        ASSERT_NE(recital, nullptr);
    }
    void TearDown() override { qputenv("VELMORA_RECORDED_SPEECH", elsewhere); }
    void prepare() override
    {
        QString error;
        ASSERT_TRUE(openRecord()->addName(QStringLiteral("はなこ"), error)) << error.toStdString();
    }

    // 「きく」 pressed; the test ticks the recital itself.
    void listen()
    {
        child<QAbstractButton>("ListenButton")->click();
        child<QTimer>("RecitalTimer")->stop();
    }
    QString readingShown() const { return child<QLabel>("FactReading")->accessibleName(); }
    // Ticks until the next fact stands or the recital is over; how many ticks that took.
    int untilNextFact()
    {
        const QString before = readingShown();
        int ticks = 0;
        while (recital->running() && readingShown() == before && ticks < 1000) {
            recital->tick();
            ++ticks;
        }
        return ticks;
    }
    bool hears(qsizetype count)
    {
        return QTest::qWaitFor([&] { return heardIn(heard).size() == count; }, 5000);
    }
    // The parts of the record's drills, oldest first, with whether each was played to its end.
    QStringList keptParts()
    {
        form->childRecord().settle();
        QStringList parts;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("listened"));
            db.setDatabaseName(recordPath);
            EXPECT_TRUE(db.open());
            QSqlQuery query(QStringLiteral("SELECT part, finished FROM drills ORDER BY id"), db);
            while (query.next())
                parts << query.value(0).toString() + (query.value(1).toLongLong() != 0 ? QStringLiteral(" finished") : QString());
        }
        QSqlDatabase::removeDatabase(QStringLiteral("listened"));
        return parts;
    }
    bool rowShows(Control slot, Control picture) const { return shown(slot) == shown(picture); }

    Recital* recital = nullptr;
    QTemporaryDir dir;
    QString heard = dir.filePath(QStringLiteral("heard.txt"));
    const QByteArray elsewhere = qgetenv("VELMORA_RECORDED_SPEECH");
};

// The 3の段 with ぎゃく is heard 下がり, 3 × 9 to 3 × 1, each fact whole in the row while it is said;
// Space holds it (ticks meanwhile say nothing) and goes on. At the end the window is as before,
// nothing was answered, and はなこ's record keeps the 段 listened to.
TEST_F(ListenWindowTest, TheThreeTableFallingIsHeardInOrderAndKept)
{
    pickName(QStringLiteral("はなこ"));
    child<QAbstractButton>("Table3")->click();
    child<QAbstractButton>("OrderFalling")->click();
    QStringList nine;
    for (int m = 9; m >= 1; --m)
        nine << QString::fromUtf8(kukuReading(3, m));
    listen();
    ASSERT_TRUE(recital->running());
    EXPECT_FALSE(child("StartButton")->isEnabled());
    EXPECT_FALSE(child("DrillChoices")->isEnabled());
    EXPECT_TRUE(pictureOf(KeypadCover)->isVisible()) << "the keypad rests";
    type('5');
    // 3 × 9 ＝ 27, whole.
    EXPECT_TRUE(rowShows(FactorSlot, Digit3));
    EXPECT_TRUE(rowShows(AnswerSlot, Digit9));
    EXPECT_TRUE(rowShows(ProductTensSlot, Digit2));
    EXPECT_TRUE(rowShows(ProductOnesSlot, Digit7));
    EXPECT_EQ(child<QLabel>("TimesSign")->text(), QStringLiteral("×"));
    for (int said = 1; said <= 9; ++said) {
        SCOPED_TRACE(said);
        ASSERT_TRUE(hears(said)) << heardIn(heard).join(u'|').toStdString();
        EXPECT_EQ(readingShown(), nine[said - 1]);
        if (said == 4) {
            QTest::keyClick(form->windowHandle(), Qt::Key_Space);
            ASSERT_TRUE(recital->paused());
            for (int t = 0; t < 500; ++t)
                recital->tick();
            QTest::qWait(200);
            EXPECT_EQ(heardIn(heard).size(), said) << "nothing while paused";
            EXPECT_EQ(readingShown(), nine[said - 1]);
            QTest::keyClick(form->windowHandle(), Qt::Key_Space);
            EXPECT_FALSE(recital->paused());
        }
        EXPECT_GT(untilNextFact(), 10) << "time to say it after";
    }
    EXPECT_FALSE(recital->running());
    QTest::qWait(200);
    EXPECT_EQ(heardIn(heard), nine);
    // 3 × 1 ＝ 3 showed a blank tens digit; now the row is blank again.
    EXPECT_TRUE(rowShows(FactorSlot, BlankPicture));
    EXPECT_TRUE(rowShows(ProductOnesSlot, BlankPicture));
    EXPECT_TRUE(child("StartButton")->isEnabled());
    EXPECT_TRUE(child("DrillChoices")->isEnabled());
    EXPECT_FALSE(child("FactReading")->isVisible());
    EXPECT_TRUE(form->childRecord().drillAnswers().empty());
    EXPECT_TRUE(openRecord()->answers(QStringLiteral("はなこ")).empty());
    EXPECT_EQ(keptParts(), QStringList{QStringLiteral("listen-3-falling finished")});
}

// Esc stops at once: nothing more is heard, the start button is back, and a 段 not listened to its
// end is not kept. ぜんぶ with ばらばら is recited 上がり from 1 × 1; ゆっくり leaves longer to say it.
TEST_F(ListenWindowTest, EscStopsAndNothingMoreIsHeard)
{
    pickName(QStringLiteral("はなこ"));
    child<QAbstractButton>("TableAll")->click();
    child<QAbstractButton>("OrderShuffled")->click();
    int usual = 0;
    for (const bool slow : {false, true}) {
        SCOPED_TRACE(slow ? "ゆっくり" : "ふつう");
        QFile::remove(heard);
        recital->setSlow(slow);
        listen();
        ASSERT_TRUE(hears(1));
        const int ticks = untilNextFact();
        if (slow) {
            EXPECT_GT(ticks, usual);
        }
        usual = ticks;
        ASSERT_TRUE(hears(2));
        EXPECT_EQ(heardIn(heard), (QStringList{QString::fromUtf8(kukuReading(1, 1)), QString::fromUtf8(kukuReading(1, 2))}));
        QTest::keyClick(form->windowHandle(), Qt::Key_Escape);
        EXPECT_FALSE(recital->running());
        EXPECT_TRUE(child("StartButton")->isEnabled());
        EXPECT_FALSE(child("FactReading")->isVisible());
        for (int t = 0; t < 200; ++t)
            recital->tick();
        QTest::qWait(200);
        EXPECT_EQ(heardIn(heard).size(), 2);
    }
    EXPECT_EQ(keptParts(), QStringList());
    EXPECT_EQ(form->drillState().CurrentProblem, 0) << "no drill ran";
}
