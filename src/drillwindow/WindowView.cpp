// SPDX-License-Identifier: MIT
// The drill's view of the window: what the drill shows, hides, moves, writes and draws.
#include "drillwindow/DrillWindow.h"
#include "drill/ControlRoles.h"

#include "qtsupport/Text.h"
#include "drillwindow/Accessibility.h"
#include "drillwindow/ColumnFoot.h"
#include "drillwindow/DrillChoicePanel.h"
#include "drillwindow/SpokenDrill.h"
#include "drillwindow/PictureBox.h"
#include "drillwindow/WindowLayout.h"
#include "drillwindow/WindowStyle.h"

#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>


namespace {

void setTextColor(QWidget* w, QPalette::ColorRole role, const QColor& color)
{
    QPalette palette = w->palette();
    palette.setColor(role, color);
    w->setPalette(palette);
}

} // namespace

void DrillWindow::show(Control control)
{
    QWidget* w = widget(control);
    // A verdict shown again, as a second wrong answer shows it, is said again.
    const bool sayAgain = w->isVisible() && (control == OkText || control == MissText);
    w->setVisible(true);
    if (sayAgain)
        announce(w);
    if (control == MissText)
        foot_->showMissHint(true);
    controlChanged(control);
}

void DrillWindow::hide(Control control)
{
    widget(control)->setVisible(false);
    if (control == MissText)
        foot_->showMissHint(false);
    controlChanged(control);
}

// What a screen reader hears follows every change.
void DrillWindow::controlChanged(Control changed) { spoken_->controlChanged(controls_.widgets(), changed); }

void DrillWindow::enable(Control control)
{
    if (auto* box = qobject_cast<PictureBox*>(widget(control)))
        box->setTakesInput(true);
    else
        widget(control)->setEnabled(true);
    // The choices of a drill rest while one runs, as the start button does.
    if (control == StartButton) {
        choices_->setEnabled(true);
        showStopFor(false);
    }
}

void DrillWindow::disable(Control control)
{
    if (auto* box = qobject_cast<PictureBox*>(widget(control)))
        box->setTakesInput(false);
    else
        widget(control)->setEnabled(false);
    if (control == StartButton) {
        choices_->setEnabled(false);
        showStopFor(true);
    }
}

void DrillWindow::setLeft(Control control, std::int32_t left)
{
    controls_.setLeft(control, left);
    controlChanged(control);
}

void DrillWindow::setWidth(Control control, std::int32_t width) { controls_.setWidth(control, width); }

void DrillWindow::setText(Control control, std::string_view text)
{
    QWidget* w = widget(control);
    if (auto* label = qobject_cast<QLabel*>(w)) {
        label->setText(translatedText(text));
        label->adjustSize();
        if (control == PraiseText)
            fitPraise();
    } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        edit->setText(translatedText(text));
        controls_.showWholeText(control);
    }
    controlChanged(control);
    // The verdict on a right answer is said again with what comes next.
    if (control == OkText)
        spoken_->keepVerdict(w->isVisible() ? translatedText(text) : QString());
    // The praise is said together with the score it stands beside.
    if (control == PraiseText && !text.empty()) {
        QStringList score{qText(text)};
        for (Control box : {CleanCountBox, WrongCountBox, CleanRateBox})
            score << widget(box)->accessibleName() + QLatin1Char(' ') + static_cast<QLineEdit*>(widget(box))->text();
        announce(widget(PraiseText), score.join(tr("、")));
    }
}

void DrillWindow::setFontSize(Control control, std::int32_t points) { controls_.setFontPixels(control, pointsToPixels(points)); }

void DrillWindow::setFontColor(Control control, Color color)
{
    QWidget* w = widget(control);
    setTextColor(w, qobject_cast<QLineEdit*>(w) ? QPalette::Text : QPalette::WindowText, qColor(color));
}

void DrillWindow::copyPicture(Control target, Control source)
{
    controls_.showPicture(target, source);
    controlChanged(target);
    // The digit the child typed is said at once, before the verdict on it.
    if (target == AnswerSlot || target == SecondDigitSlot)
        spoken_->digitShown(controls_.widgets(), target);
}

// Edit boxes, buttons and the radio group always lie above every picture and label.
void DrillWindow::bringToFront(Control control)
{
    widget(control)->raise();
    for (const ControlRow& row : windowControls()) {
        if (row.kind == ControlKind::Edit || row.kind == ControlKind::Button || row.kind == ControlKind::RadioGroup)
            widget(row.name)->raise();
    }
}

// The length items' ids are their lengths.
std::int32_t DrillWindow::chosenLength()
{
    const auto* items = widget(DrillLengthChoice)->findChild<QButtonGroup*>();
    return items && items->checkedId() > 0 ? items->checkedId() : 0;
}

void DrillWindow::setPenColor(Color color) { pen_ = color; }

void DrillWindow::drawRectangle(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom)
{
    update(surface_.rectangle(left, top, right, bottom, pen_));
    spoken_->showResultLines(spokenResultLines());
    showLegend();
}

void DrillWindow::textOut(std::int32_t x, std::int32_t y, std::string_view text)
{
    update(surface_.text(x, y, qText(text)));
    // The newest line of the result list, for screen readers, with the cheer that comes with it.
    widget(OkText)->setAccessibleDescription(qText(text));
    spoken_->showResultLines(spokenResultLines());
}

void DrillWindow::drawPicture(std::int32_t x, std::int32_t y, Control source)
{
    update(surface_.picture(x, y, source));
    // A mark beside a line says how it was answered.
    spoken_->showResultLines(spokenResultLines());
    showLegend();
}

namespace {

// Under the result list, in layout pixels: one line, below its last row.
constexpr QRect LegendArea(20, 662, 420, 18);
constexpr int LegendFontPixels = 12;

// The colour in the middle of a mark's picture: the ball's own.
QString colourOf(const QImage& mark)
{
    return mark.isNull() ? QStringLiteral("#ffffff") : mark.pixelColor(mark.width() / 2, mark.height() / 2).name();
}

} // namespace

// The legend of the marks, once the list has a marked line: "● 1回でせいかい ● やりなおした",
// each ball in its mark's colour.
void DrillWindow::showLegend()
{
    bool marked = false;
    for (const auto& line : surface_.markedLines())
        marked = marked || line.second.has_value();
    if (!legend_) {
        if (!marked)
            return;
        legend_ = new QLabel(this);
        legend_->setObjectName(QStringLiteral("ResultLegend"));
        legend_->setTextFormat(Qt::RichText);
        setTextColor(legend_, QPalette::WindowText, Qt::white);
        placeLegend();
    }
    if (marked && legend_->text().isEmpty()) {
        const auto ball = [](const QString& colour) { return QStringLiteral("<span style=\"color:%1\">●</span>").arg(colour); };
        legend_->setText(tr("%1 1回でせいかい　%2 やりなおした")
                             .arg(ball(colourOf(controls_.picture(FirstTryMark)->picture())), ball(colourOf(controls_.picture(MissedMark)->picture()))));
        legend_->setAccessibleName(tr("1回でせいかい、やりなおした"));
    }
    legend_->setVisible(marked);
}

void DrillWindow::placeLegend()
{
    if (!legend_)
        return;
    QFont font = legend_->font();
    font.setPixelSize(controls_.scale().pixels(LegendFontPixels));
    legend_->setFont(font);
    legend_->setGeometry(controls_.scale().rect(LegendArea));
}

// The result list's lines as a screen reader says them: the problem in words, and whether it was
// right at the first try, as the line's mark shows.
QStringList DrillWindow::spokenResultLines() const
{
    QStringList lines;
    for (const auto& [line, mark] : surface_.markedLines())
        lines << inWords(line) + (mark == FirstTryMark ? tr("、せいかい") : mark == MissedMark ? tr("、やりなおし") : QString());
    return lines;
}
