// SPDX-License-Identifier: MIT
// How a drill ends in the window: played to its end (the praise beside the score, or a けんてい
// step's verdict, and for a named child one line on what changed in the map) or stopped with
// やめる or Esc (no score); the time left for each problem of a けんてい step, through the column's
// foot.
#include "drillwindow/DrillWindow.h"
#include "drillwindow/Recital.h"

#include "drill/ControlRoles.h"
#include "drillwindow/Accessibility.h"
#include "drillwindow/ColumnFoot.h"
#include "drillwindow/SpokenDrill.h"
#include "drillwindow/ChildRecord.h"
#include "drillwindow/KenteiWindow.h"
#include "drillwindow/RecordPanel.h"
#include "drillwindow/WindowLayout.h"
#include "drillwindow/WindowStyle.h"
#include "qtsupport/Text.h"
#include "qtsupport/Translations.h"

#include <QDateTime>
#include <QLabel>

#include <algorithm>

void DrillWindow::makeDrillEnding()
{
    foot_ = std::make_unique<ColumnFoot>(this, [this] { stopDrill(); });
    // The verdict and what to do next, as one announcement.
    widget(MissText)->setAccessibleName(tr("%1　%2").arg(translatedText(MissWord), foot_->missHint()));
    connect(record_, &ChildRecord::drillStoppedEarly, this, &DrillWindow::drillStopped);
    // The column and the bar are the child's own again at once; the record's part of the end
    // follows once what the drill kept is read back.
    connect(record_, &ChildRecord::drillOver, this, [this] {
        showOwnChoice();
        foot_->hideTimeLeft();
    });
    keepPraiseClear();
    connect(record_, &ChildRecord::problemStarted, this, [this] {
        foot_->startProblem();
        showTimeLeft();
    });
}

void DrillWindow::stopDrill()
{
    if (recital_->running()) {
        recital_->stop();
        return;
    }
    if (!run_.drill.running())
        return;
    run_.drill.StopDrill();
    spoken_->say(tr("れんしゅうを やめました"));
}

void DrillWindow::drillStopped()
{
    kenteiCheck_.reset();
    foot_->hideTimeLeft();
    showOwnChoice();
}

// The start button rests while a drill runs: やめる stands in the column meanwhile.
void DrillWindow::showStopFor(bool running)
{
    foot_->showRunning(running, kenteiCheck_.has_value());
    if (running) {
        recordPanel_->showChange({});
        recordPanel_->showDaysInARow({});
    }
}

// A けんてい step's time per problem empties while the problem waits for its answer, and stands
// still during the cheer.
void DrillWindow::showTimeLeft()
{
    if (kenteiCheck_)
        foot_->showTimeLeft(kenteiCheck_->seconds, run_.drillState.FeedbackActive == FeedbackOn);
}

// As large as its place lets it be: the word stands whole on one line beside the score.
void DrillWindow::fitPraise()
{
    const LayoutScale& scale = controls_.scale();
    const int width = choiceColumn().width() - 2 * scale.pixels(10);
    auto* praise = static_cast<QLabel*>(widget(PraiseText));
    int pixels = scale.pixels(PraiseFontPixels);
    QFont font = praise->font();
    for (; pixels > scale.pixels(12); --pixels) {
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
        // Two days or more in a row, today with them, earn a word; one day is every day.
        const std::int32_t inARow = record_->lastDrillDaysInARow();
        const QString days = inARow >= 2 ? tr("%1日 つづけて れんしゅうしたね！").arg(inARow) : QString();
        recordPanel_->showDaysInARow(days);
        keepPraiseClear();
        QString said = widget(PraiseText)->accessibleName();
        for (const QString& line : {change, days})
            if (!line.isEmpty())
                said += tr("、") + line;
        if (said != widget(PraiseText)->accessibleName())
            announce(widget(PraiseText), said);
        return;
    }
    const KenteiCheck check = *kenteiCheck_;
    kenteiCheck_.reset();
    const bool passed = kenteiPassed(check.table, check.step, record_->drillAnswers(), check.seconds);
    const QString which = tableWord(check.table) + QLatin1Char(' ') + translatedText(kenteiStepCaption(check.step));
    QString verdict = kenteiVerdict(check.table, check.step, check.seconds, record_->drillAnswers());
    // A はなまる that cannot be kept is said in the record's line.
    if (passed)
        record_->addStamp({check.table, check.step, QDateTime::currentMSecsSinceEpoch(), check.seconds});
    // The step's own word replaces the drill's praise: a slow step is no 「ぜんぶ１回でできたね！」.
    setText(PraiseText, (passed ? tr("%1 ごうかく") : tr("%1 もういちど")).arg(which).toStdString());
    KenteiWindow* card = showKentei(verdict);
    const auto next = passed ? nextKenteiStep(check.table, check.step) : std::optional(std::pair(check.table, check.step));
    if (card && next)
        card->offerStep(next->first, next->second);
}
