// SPDX-License-Identifier: MIT
// How a drill ends in the window: played to its end (the praise beside the score, or a けんてい
// step's verdict, and for a named child one line on what changed in the map) or stopped with
// やめる or Esc (no score); the time left for each problem of a けんてい step; what to do after a
// wrong answer.
#include "drillwindow/DrillWindow.h"

#include "drill/ControlRoles.h"
#include "drillwindow/Accessibility.h"
#include "drillwindow/ChildRecord.h"
#include "drillwindow/KenteiWindow.h"
#include "drillwindow/RecordPanel.h"
#include "drillwindow/WindowLayout.h"
#include "drillwindow/WindowStyle.h"
#include "qtsupport/Text.h"
#include "qtsupport/Translations.h"
#include "records/store/RecordStore.h"

#include <QDateTime>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include <algorithm>

void DrillWindow::makeDrillEnding()
{
    stop_ = new QPushButton(tr("やめる"), this);
    stop_->setObjectName(QStringLiteral("StopButton"));
    stop_->setToolTip(tr("Esc でも やめられます"));
    stop_->hide();
    connect(stop_, &QPushButton::clicked, this, &DrillWindow::stopDrill);
    timeLeft_ = new QProgressBar(this);
    timeLeft_->setObjectName(QStringLiteral("KenteiTimeLeft"));
    timeLeft_->setAccessibleName(tr("のこりじかん"));
    timeLeft_->setTextVisible(false);
    timeLeft_->hide();
    // What to do after 「ちがうよ」, beside the mouse, for as long as it shows.
    missHint_ = new QLabel(tr("C で けして、もういちど"), this);
    missHint_->setObjectName(QStringLiteral("MissHint"));
    missHint_->setWordWrap(true);
    // On green of its own: it stands over the resting choices' top while it shows.
    QPalette palette = missHint_->palette();
    palette.setColor(QPalette::WindowText, qColor(YellowColor));
    palette.setColor(QPalette::Window, qColor(GreenColor));
    missHint_->setPalette(palette);
    missHint_->setAutoFillBackground(true);
    missHint_->hide();
    // The verdict and what to do next, as one announcement.
    widget(MissText)->setAccessibleName(tr("%1　%2").arg(translatedText(MissWord), missHint_->text()));
    connect(record_, &ChildRecord::drillStoppedEarly, this, &DrillWindow::drillStopped);
    keepPraiseClear();
    connect(record_, &ChildRecord::problemStarted, this, [this] {
        problemClock_.start();
        showTimeLeft();
    });
}

void DrillWindow::stopDrill()
{
    if (!run_.drill.running())
        return;
    run_.drill.StopDrill();
    announce(problemRow_, tr("れんしゅうを やめました"));
}

void DrillWindow::drillStopped()
{
    kenteiCheck_.reset();
    timeLeft_->hide();
    showOwnChoice();
}

// The start button rests while a drill runs: やめる stands in the column meanwhile.
void DrillWindow::showStopFor(bool running)
{
    stop_->setVisible(running);
    timeLeft_->setVisible(running && kenteiCheck_);
    if (running)
        recordPanel_->showChange({});
}

// A けんてい step's time per problem empties while the problem waits for its answer, and stands
// still during the cheer.
void DrillWindow::showTimeLeft()
{
    if (!kenteiCheck_ || !timeLeft_->isVisible() || run_.drillState.FeedbackActive == FeedbackOn)
        return;
    const int allowed = kenteiCheck_->seconds * 1000;
    timeLeft_->setRange(0, allowed);
    timeLeft_->setValue(std::max<int>(0, allowed - static_cast<int>(problemClock_.elapsed())));
}

void DrillWindow::showMissHint(bool shown) { missHint_->setVisible(shown); }

// The column's foot under who plays: the praise (or やめる and the time left while a drill runs)
// at the height of the score, or lower where the column's parts reach past it.
void DrillWindow::placeColumnFoot(int top)
{
    const QRect column = choiceColumn();
    const int margin = scale_.pixels(10);
    const int width = column.width() - 2 * margin;
    stop_->setFont(windowFont(scale_.pixels(20)));
    stop_->setGeometry(column.left() + margin, top, width / 2, stop_->sizeHint().height());
    timeLeft_->setGeometry(column.left() + margin, stop_->geometry().bottom() + scale_.pixels(6), width, scale_.pixels(14));
    missHint_->setFont(windowFont(scale_.pixels(22)));
    missHint_->setGeometry(column.left() + margin, scale_.y(4), width, missHint_->heightForWidth(width) + scale_.pixels(8));
    missHint_->raise();
    fitPraise();
}

// As large as its place lets it be: the word stands whole on one line beside the score.
void DrillWindow::fitPraise()
{
    const int width = choiceColumn().width() - 2 * scale_.pixels(10);
    auto* praise = static_cast<QLabel*>(widget(PraiseText));
    int pixels = scale_.pixels(PraiseFontPixels);
    QFont font = praise->font();
    for (; pixels > scale_.pixels(12); --pixels) {
        font.setPixelSize(pixels);
        if (QFontMetrics(font).horizontalAdvance(praise->text()) <= width)
            break;
    }
    font.setPixelSize(pixels);
    praise->setFont(font);
    praise->adjustSize();
}

// After a check, its verdict stands in place of the praise and on the card, with the next step
// offered; after another drill of a named child, one line says what changed in the map.
void DrillWindow::drillEnded()
{
    showOwnChoice();
    timeLeft_->hide();
    if (record_->child().isEmpty() || !record_->isOpen()) {
        kenteiCheck_.reset();
        return;
    }
    // Removed in another window meanwhile: nobody plays on, and the notice says what was lost.
    if (!record_->names().contains(record_->child())) {
        kenteiCheck_.reset();
        record_->choose({});
        showNames();
        return;
    }
    if (!kenteiCheck_) {
        const QString change = record_->lastDrillChange();
        recordPanel_->showChange(change);
        keepPraiseClear();
        if (!change.isEmpty())
            announce(widget(PraiseText), widget(PraiseText)->accessibleName() + tr("、") + change);
        return;
    }
    const KenteiCheck check = *kenteiCheck_;
    kenteiCheck_.reset();
    const bool passed = kenteiPassed(check.table, check.step, record_->drillAnswers(), check.seconds);
    const QString which = tableWord(check.table) + QLatin1Char(' ') + translatedText(kenteiStepCaption(check.step));
    QString verdict = kenteiVerdict(check.table, check.step, check.seconds, record_->drillAnswers());
    if (passed) {
        QString error;
        const KenteiStamp stamp{check.table, check.step, QDateTime::currentMSecsSinceEpoch(), check.seconds};
        if (!record_->store()->addStamp(record_->child(), stamp, error))
            verdict += QLatin1Char('\n') + tr("はなまるを のこせませんでした（%1）").arg(error);
    }
    // The step's own word replaces the drill's praise: a slow step is no 「ぜんぶ１回でできたね！」.
    setText(PraiseText, (passed ? tr("%1 ごうかく") : tr("%1 もういちど")).arg(which).toStdString());
    KenteiWindow* card = showKentei(verdict);
    const auto next = passed ? nextKenteiStep(check.table, check.step) : std::optional(std::pair(check.table, check.step));
    if (card && next)
        card->offerStep(next->first, next->second);
}
