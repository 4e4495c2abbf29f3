// SPDX-License-Identifier: MIT
// The window at any size: the layout table scaled by one factor, centred on green, with fonts at
// the scaled size and pictures from the set the scale wants.
#include "drillwindow/DrillWindow.h"

#include "drill/ControlRoles.h"
#include "drillwindow/ControlBuilder.h"
#include "drillwindow/DrillChoicePanel.h"
#include "drillwindow/PictureBox.h"
#include "drillwindow/RecordPanel.h"
#include "drillwindow/WindowLayout.h"
#include "drillwindow/WindowStyle.h"
#include "qtsupport/WorkArea.h"

#include <QLabel>
#include <QLayout>
#include <QLineEdit>

#include <algorithm>
#include <cmath>

void DrillWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const LayoutScale scale = LayoutScale::forWindow(size());
    if (scale == scale_)
        return;
    scale_ = scale;
    for (const ControlRow& row : windowControls())
        placeControl(row);
    choosePictureSet();
    surface_.setScale(scale_, devicePixelRatioF());
    choices_->place(choiceColumn(), scale_.factor);
    keepPraiseClear();
    orderedLength_->setFont(widget(DrillLengthChoice)->font());
    resultList_->setGeometry(scale_.rect(resultRect()));
    problemRow_->setGeometry(scale_.rect(problemRowRect()));
    placeLegend();
    update();
}

// The praise stands under who plays: where the column's parts reach past its place (a narrow
// window, where controls keep their least height, or a line on the record), it moves down.
void DrillWindow::keepPraiseClear()
{
    if (!choices_ || !recordPanel_)
        return;
    const auto rows = windowControls();
    const auto row = std::find_if(rows.begin(), rows.end(), [](const ControlRow& r) { return r.name == PraiseText; });
    QWidget* praise = widget(PraiseText);
    choices_->layout()->activate();
    const int below = recordPanel_->mapTo(this, QPoint(0, recordPanel_->height())).y() + scale_.pixels(4);
    praise->move(praise->x(), std::max(scale_.point(QPoint(row->left, row->top)).y(), below));
    placeColumnFoot(praise->y());
}

// Where the window is taller than the scaled layout, the column reaches down to its foot: the
// choices and who plays keep their whole height under a narrow window.
QRect DrillWindow::choiceColumn() const
{
    QRect column = scale_.rect(QRect(ClientWidth, 0, ChoiceColumnWidth, ClientHeight));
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

// A control at the place, size and font its row and the drill give it, times the factor.
void DrillWindow::placeControl(const ControlRow& row)
{
    const auto i = static_cast<std::size_t>(row.name);
    QWidget* w = widget(row.name);
    const bool drillSetsWidth = row.kind == ControlKind::Edit || row.kind == ControlKind::StretchedPicture;
    const QRect place(left_[i], row.top, drillSetsWidth ? editWidth_[i] : row.width, row.height);
    if (row.kind == ControlKind::Picture || row.kind == ControlKind::StretchedPicture) {
        // Picture sources take their picture's size and are never shown.
        if (row.width > 0)
            w->setGeometry(scale_.rect(place));
        static_cast<PictureBox*>(w)->setScale(scale_.factor);
        return;
    }
    QFont font = w->font();
    font.setPixelSize(scale_.pixels(fontPixels_[i]));
    w->setFont(font);
    if (auto* label = qobject_cast<QLabel*>(w)) {
        label->move(scale_.point(place.topLeft()));
        label->adjustSize();
    } else if (qobject_cast<QLineEdit*>(w)) {
        w->setGeometry(scale_.rect(place));
        if (fontPixels_[i] != (row.fontPixels ? row.fontPixels : WindowFontPixels))
            growToFont(row.name);
        showWholeText(row.name);
    } else {
        w->setGeometry(scale_.rect(place));
    }
}

// An edit box grows to show its text whole, as a box that sizes itself to its font does.
void DrillWindow::growToFont(Control box)
{
    QWidget* w = widget(box);
    w->resize(w->width(), std::max(w->height(), w->sizeHint().height()));
}

// Shows an edit box's whole text and remembers in layout pixels how wide it has grown.
void DrillWindow::showWholeText(Control box)
{
    auto* edit = static_cast<QLineEdit*>(widget(box));
    const int before = edit->width();
    ::showWholeText(edit);
    const auto i = static_cast<std::size_t>(box);
    if (edit->width() > before)
        editWidth_[i] = std::max(editWidth_[i], static_cast<std::int32_t>(std::ceil(edit->width() / scale_.factor)));
}

// The large pictures where a screen pixel is smaller than half a small picture's pixel, and
// always on a screen that scales; each drawn smoothly at its size.
void DrillWindow::choosePictureSet()
{
    const bool large = wantsLargePictures(devicePixelRatioF(), scale_.factor);
    if (large == largePictures_)
        return;
    largePictures_ = large;
    for (const ControlRow& row : windowControls())
        if (row.picture)
            picture(row.name)->setPictureToDecode([&row, large] { return loadPicture(row, large); });
    for (const ControlRow& row : windowControls()) {
        const Control from = shownFrom_[static_cast<std::size_t>(row.name)];
        if (from != row.name)
            picture(row.name)->setPicture(picture(from)->picture());
    }
}
