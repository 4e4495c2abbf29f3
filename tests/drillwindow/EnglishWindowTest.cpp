// SPDX-License-Identifier: MIT
// The drill window in English, as a locale that names English gets it: every caption in its own
// words, and each one whole within its place, beside (not under) the box it names, at every size.
#include "WindowFixture.h"

#include "drillwindow/WindowLayout.h"

#include <QAbstractButton>
#include <QFile>
#include <QGroupBox>
#include <QTemporaryDir>

#include <cstdlib>

namespace {

// The width the text of a label, a button or a radio item takes in its own font.
int textWidth(const QWidget* w, const QString& text) { return w->fontMetrics().horizontalAdvance(text); }

} // namespace

class EnglishWindowTest : public WindowTest {
protected:
    // A drill of ten problems, every one right at the first try, and the clock read.
    void playAPerfectDrill()
    {
        clickStart();
        for (int n = 0; n < 10; ++n) {
            type(char('0' + onScreen().Multiplier));
            feedbackTicks(6);
        }
        form->ClockTick();
    }

    void expectCaptionsFit(QSize size)
    {
        form->resize(size);
        QTest::qWait(10);
        const QString at = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
        for (const auto& [caption, box] : {std::pair{CleanCountCaption, CleanCountBox}, std::pair{WrongCountCaption, WrongCountBox},
                                           std::pair{CleanRateCaption, CleanRateBox}, std::pair{MinutesCaption, SecondsBox}}) {
            const auto* label = child<QLabel>(controlName(caption).data());
            const QWidget* named = child(controlName(box).data());
            if (!label->isVisible())
                continue;
            EXPECT_LE(textWidth(label, label->text()), label->width()) << label->text().toStdString() << " at " << at.toStdString();
            EXPECT_LT(label->geometry().right(), named->geometry().left())
                << label->text().toStdString() << " runs into the box beside it at " << at.toStdString();
        }
        const auto* start = child<QPushButton>(controlName(StartButton).data());
        EXPECT_LE(textWidth(start, start->text()), start->contentsRect().width()) << at.toStdString();
        // Every choice in a group, the drill's length and the choices beside the drill alike.
        int choices = 0;
        for (const QGroupBox* group : form->findChildren<QGroupBox*>())
            for (const QAbstractButton* item : group->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly))
                if (group->isVisible() && item->isVisible()) {
                    ++choices;
                    EXPECT_LE(item->sizeHint().width(), group->contentsRect().width())
                        << item->text().toStdString() << " at " << at.toStdString();
                }
        EXPECT_GE(choices, 20) << "the lengths, the ten 段 boxes, the three forms and the three orders";
        // No text runs off the window.
        for (const QLabel* label : form->findChildren<QLabel*>())
            if (label->isVisible() && !label->text().isEmpty()) {
                EXPECT_LE(label->geometry().right(), form->width()) << label->text().toStdString() << " at " << at.toStdString();
            }
        const double factor = std::min(size.width() / double(ClientWidth), size.height() / double(ClientHeight));
        const double layoutRight = (size.width() + ClientWidth * factor) / 2;
        for (Control line : {InstructionLine, SecondsCaption, MissText}) {
            const auto* label = child<QLabel>(controlName(line).data());
            if (label->isVisible()) {
                EXPECT_LE(label->geometry().right(), layoutRight + 1) << label->text().toStdString() << " at " << at.toStdString();
            }
        }
    }
};

TEST_F(EnglishWindowTest, CaptionsAreEnglishAndFitAtEverySize)
{
    ASSERT_EQ(child<QPushButton>(controlName(StartButton).data())->text(), QStringLiteral("Start"));
    playAPerfectDrill();
    ASSERT_EQ(text(controlName(CleanRateBox).data()), QStringLiteral("100%"));
    EXPECT_EQ(child<QLabel>(controlName(CleanCountCaption).data())->text().trimmed(), QStringLiteral("Right first time"));
    for (const QSize size : {QSize(ClientWidth, ClientHeight), QSize(1024, 600), QSize(1366, 768), QSize(1920, 1080), QSize(640, 535)})
        expectCaptionsFit(size);

    // A grab for the README where one is asked for.
    if (const char* folder = std::getenv("VELMORA_SCREENSHOT_DIR")) {
        form->resize(1024, 600);
        QTest::qWait(10);
        form->grab().save(QString::fromLocal8Bit(folder) + QStringLiteral("/drill-english.png"));
    }
}

TEST_F(EnglishWindowTest, AWrongAnswerIsToldInEnglish)
{
    clickStart();
    type(char('0' + (onScreen().Multiplier + 1) % 10));
    EXPECT_EQ(child<QLabel>(controlName(MissText).data())->text(), QStringLiteral("Try again"));
    expectCaptionsFit({ClientWidth, ClientHeight});
}

// The readings of 九九 are the Japanese recitation: an English window shows none, offers no voice
// for them and says nothing.
TEST_F(EnglishWindowTest, NoReadingIsShownOrSaid)
{
    QTemporaryDir dir;
    const QString heard = dir.filePath(QStringLiteral("heard.txt"));
    const QByteArray elsewhere = qgetenv("VELMORA_RECORDED_SPEECH");
    qputenv("VELMORA_RECORDED_SPEECH", heard.toUtf8());
    EXPECT_FALSE(child("VoiceToggle")->isVisible());
    clickStart();
    for (int n = 0; n < 3; ++n) {
        type(char('0' + onScreen().Multiplier));
        ASSERT_TRUE(child("OkText")->isVisible());
        EXPECT_FALSE(child("FactReading")->isVisible());
        feedbackTicks(6);
    }
    QTest::qWait(200);
    EXPECT_FALSE(QFile::exists(heard)) << "nothing said";
    qputenv("VELMORA_RECORDED_SPEECH", elsewhere);
}
