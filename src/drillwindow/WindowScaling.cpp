// SPDX-License-Identifier: MIT
// The window at any size: the controls at the layout's scale, centred on green, and the window's
// own parts (the column of choices, the praise, the column's foot, the readers' parts) with them.
#include "drillwindow/DrillWindow.h"

#include "drill/ControlRoles.h"
#include "drillwindow/ColumnFoot.h"
#include "drillwindow/DrillChoicePanel.h"
#include "drillwindow/ReadingAloud.h"
#include "drillwindow/SpokenDrill.h"
#include "drillwindow/RecordPanel.h"
#include "drillwindow/WindowLayout.h"
#include "drillwindow/WindowStyle.h"
#include "qtsupport/WorkArea.h"

#include <QLabel>
#include <QLayout>

#include <algorithm>

void DrillWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (!controls_.setScale(LayoutScale::forWindow(size())))
        return;
    const LayoutScale& scale = controls_.scale();
    surface_.setScale(scale, devicePixelRatioF());
    choices_->place(choiceColumn(), scale.factor);
    keepPraiseClear();
    orderedLength_->setFont(widget(DrillLengthChoice)->font());
    spoken_->place(scale.rect(resultRect()), scale.rect(problemRowRect()));
    placeLegend();
    update();
}

// The praise stands under who plays: where the column's parts reach past its place (a narrow
// window, where controls keep their least height, or a line on the record), it moves down.
void DrillWindow::keepPraiseClear()
{
    // Before the first frame the column is not shown yet: it is placed right after it.
    if (!choices_ || !recordPanel_ || !foot_ || !reading_ || !startUpFinished_)
        return;
    const auto rows = windowControls();
    const auto row = std::find_if(rows.begin(), rows.end(), [](const ControlRow& r) { return r.name == PraiseText; });
    QWidget* praise = widget(PraiseText);
    choices_->layout()->activate();
    const LayoutScale& scale = controls_.scale();
    const int below = recordPanel_->mapTo(this, QPoint(0, recordPanel_->height())).y() + scale.pixels(4);
    praise->move(praise->x(), std::max(scale.point(QPoint(row->left, row->top)).y(), below));
    // The column's foot under who plays: やめる and the time left while a drill runs, at the
    // height of the praise.
    foot_->place(choiceColumn(), praise->y(), scale);
    // The reading of a right answer over who plays (resting while a drill runs), down to やめる,
    // where the praise stands after the drill.
    reading_->place(choiceColumn(), recordPanel_->mapTo(this, QPoint(0, 0)).y() - scale.pixels(2), praise->y() - scale.pixels(4), scale);
    fitPraise();
}

// Where the window is taller than the scaled layout, the column reaches down to its foot: the
// choices and who plays keep their whole height under a narrow window.
QRect DrillWindow::choiceColumn() const
{
    QRect column = controls_.scale().rect(QRect(ClientWidth, 0, ChoiceColumnWidth, ClientHeight));
    column.setBottom(std::max(column.bottom(), height() - 1));
    return column;
}

void DrillWindow::toggleFullScreen()
{
    if (isFullScreen())
        showNormal();
    else
        goFullScreen(*this);
}
