// SPDX-License-Identifier: MIT
#include "window/PictureBox.h"

#include <QMouseEvent>
#include <QPainter>

PictureBox::PictureBox(QWidget* parent, bool stretch) : QWidget(parent), stretch_(stretch)
{
    // Transparent where the picture does not reach.
    setAttribute(Qt::WA_NoSystemBackground);
}

void PictureBox::setPicture(const QImage& picture)
{
    picture_ = picture;
    update();
}

void PictureBox::setTakesInput(bool takesInput)
{
    setEnabled(takesInput);
    setAttribute(Qt::WA_TransparentForMouseEvents, !takesInput);
}

void PictureBox::paintEvent(QPaintEvent*)
{
    if (picture_.isNull())
        return;
    QPainter painter(this);
    if (stretch_) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(rect(), picture_);
    } else {
        painter.drawImage(0, 0, picture_);
    }
}

void PictureBox::mousePressEvent(QMouseEvent* event)
{
    buttonsDown_ |= event->button();
    if (event->button() == Qt::LeftButton)
        secondPressOfDoubleClick_ = false;
    emit pressed(event->button());
}

// The second press of a double click comes as this event, alone or after a press event. It is a
// press like any other, except that its release clicks nothing.
void PictureBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        secondPressOfDoubleClick_ = true;
    if (!(buttonsDown_ & event->button())) {
        buttonsDown_ |= event->button();
        emit pressed(event->button());
    }
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event)
{
    const Qt::MouseButton button = event->button();
    buttonsDown_ &= ~button;
    if (button == Qt::LeftButton && !secondPressOfDoubleClick_ && rect().contains(event->position().toPoint()))
        emit clicked();
    emit released(button);
}
