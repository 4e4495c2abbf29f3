// SPDX-License-Identifier: MIT
// The drill's view of the window: what the drill shows, hides, moves, writes and draws.
#include "window/Unit1.h"
#include "drill/ControlRoles.h"

#include "qtsupport/Text.h"
#include "window/Accessibility.h"
#include "window/PictureBox.h"
#include "window/WindowLayout.h"
#include "window/WindowStyle.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>

#include <stdexcept>

namespace {

// An edit box shows its whole text from its left edge: a box too narrow for its text grows to
// the right just enough (nothing stands to the right of the boxes that can grow).
void showWholeText(QLineEdit* edit)
{
    const int frame = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit) : 0;
    const QMargins margins = edit->textMargins();
    // Qt keeps two pixels each side of the text, and one for the cursor.
    const int needed = edit->fontMetrics().horizontalAdvance(edit->text()) + 2 * frame + margins.left() +
                       margins.right() + 2 * 2 + 1;
    if (edit->width() < needed)
        edit->resize(needed, edit->height());
    edit->setCursorPosition(0);
}

void setTextColor(QWidget* w, QPalette::ColorRole role, const QColor& color)
{
    QPalette palette = w->palette();
    palette.setColor(role, color);
    w->setPalette(palette);
}

} // namespace

PictureBox* TForm1::picture(Control control) const
{
    auto* box = qobject_cast<PictureBox*>(widget(control));
    if (!box)
        throw std::logic_error(std::string(controlName(control)) + " is not a picture control");
    return box;
}

void TForm1::show(Control control)
{
    widget(control)->setVisible(true);
    describeProblemRow(control);
}

void TForm1::hide(Control control)
{
    widget(control)->setVisible(false);
    describeProblemRow(control);
}

// The window's accessible description reads the problem row as it stands.
void TForm1::describeProblemRow(Control changed)
{
    if (isInProblemRow(changed))
        setAccessibleDescription(problemRowText(widgets_));
}

void TForm1::enable(Control control)
{
    if (auto* box = qobject_cast<PictureBox*>(widget(control)))
        box->setTakesInput(true);
    else
        widget(control)->setEnabled(true);
}

void TForm1::disable(Control control)
{
    if (auto* box = qobject_cast<PictureBox*>(widget(control)))
        box->setTakesInput(false);
    else
        widget(control)->setEnabled(false);
}

void TForm1::setLeft(Control control, std::int32_t left)
{
    QWidget* w = widget(control);
    w->move(left, w->y());
    describeProblemRow(control);
}

void TForm1::setText(Control control, std::string_view text)
{
    QWidget* w = widget(control);
    if (auto* label = qobject_cast<QLabel*>(w)) {
        label->setText(qText(text));
        label->adjustSize();
    } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        edit->setText(qText(text));
        showWholeText(edit);
    }
    describeProblemRow(control);
}

void TForm1::setFontSize(Control control, std::int32_t points)
{
    QWidget* w = widget(control);
    QFont font = w->font();
    font.setPixelSize(pointsToPixels(points));
    w->setFont(font);
    if (auto* label = qobject_cast<QLabel*>(w)) {
        label->adjustSize();
    } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        // An edit box grows to show its text whole, as a box that sizes itself to its font does.
        w->resize(w->width(), std::max(w->height(), w->sizeHint().height()));
        showWholeText(edit);
    }
}

void TForm1::setFontColor(Control control, Color color)
{
    QWidget* w = widget(control);
    setTextColor(w, qobject_cast<QLineEdit*>(w) ? QPalette::Text : QPalette::WindowText, qColor(color));
}

void TForm1::copyPicture(Control target, Control source)
{
    picture(target)->setPicture(picture(source)->picture());
    describeProblemRow(target);
}

void TForm1::bringToFront(Control control)
{
    widget(control)->raise();
    raiseWindowedControls();
}

// Edit boxes, buttons and the radio group always lie above every picture and label.
void TForm1::raiseWindowedControls()
{
    for (const ControlRow& row : windowControls()) {
        if (row.kind == ControlKind::Edit || row.kind == ControlKind::Button || row.kind == ControlKind::RadioGroup)
            widget(row.name)->raise();
    }
}

std::int32_t TForm1::itemIndex(Control radioGroup)
{
    const auto* group = qobject_cast<QGroupBox*>(widget(radioGroup));
    const auto* items = group ? group->findChild<QButtonGroup*>() : nullptr;
    return items ? items->checkedId() : -1;
}

void TForm1::setPenColor(Color color) { pen_ = color; }

void TForm1::drawRectangle(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom)
{
    // Right and bottom are exclusive: the outline runs along left … right − 1, top … bottom − 1.
    const QRect area(QPoint(left, top), QPoint(right - 1, bottom - 1));
    QPainter painter(&surface_);
    painter.translate(-resultRect().topLeft());
    painter.setPen(QPen(qColor(pen_), 0));
    painter.setBrush(qColor(clGreen));
    painter.drawRect(area.adjusted(0, 0, -1, -1));
    update(area);
}

void TForm1::textOut(std::int32_t x, std::int32_t y, std::string_view text)
{
    QPainter painter(&surface_);
    painter.translate(-resultRect().topLeft());
    painter.setFont(font());
    painter.setPen(qColor(clWhite));
    painter.setBackgroundMode(Qt::OpaqueMode);
    painter.setBackground(qColor(clGreen));
    const QFontMetrics metrics(font());
    painter.drawText(QPoint(x, y + metrics.ascent()), qText(text));
    // The newest line of the result list, for screen readers, with the cheer that comes with it.
    widget(OkText)->setAccessibleDescription(qText(text));
    update(QRect(x, y, metrics.horizontalAdvance(qText(text)) + 1, metrics.height()));
}

void TForm1::drawPicture(std::int32_t x, std::int32_t y, Control source)
{
    const QImage& image = picture(source)->picture();
    QPainter painter(&surface_);
    painter.translate(-resultRect().topLeft());
    painter.drawImage(x, y, image);
    update(QRect(QPoint(x, y), image.size()));
}
