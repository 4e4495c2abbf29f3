// SPDX-License-Identifier: MIT
#include "drillwindow/PictureBox.h"

#include <QMouseEvent>
#include <QPainter>

// Draws a picture that may be decoded late, and turns mouse events into the signals of a key.
// Setters store state and ask for a repaint; painting then fetches the picture, running a waiting
// decoder. The mouse handlers and letGo() share the set of held buttons: leaving empty emits
// pressed(), becoming empty again emits released().
PictureBox::PictureBox(QWidget* parent, bool stretch) : QWidget(parent), stretch_(stretch)
{
    // Transparent where the picture does not reach.
    setAttribute(Qt::WA_NoSystemBackground);
}

const QImage& PictureBox::picture() const
{
    if (decode_) {
        picture_ = decode_();
        // Dropped after one run, so even a null result is kept and not decoded again.
        decode_ = nullptr;
    }
    return picture_;
}

void PictureBox::setPicture(const QImage& picture)
{
    // A decoder still waiting would replace this picture at the next picture() call.
    decode_ = nullptr;
    picture_ = picture;
    update();
}

void PictureBox::setPictureToDecode(std::function<QImage()> decode)
{
    decode_ = std::move(decode);
    update();
}

void PictureBox::setScale(double factor)
{
    scale_ = factor;
    update();
}

void PictureBox::setTakesInput(bool takesInput)
{
    setEnabled(takesInput);
    setAttribute(Qt::WA_TransparentForMouseEvents, !takesInput);
    // A picture that stops taking input gets no more releases.
    if (!takesInput)
        letGo();
}

void PictureBox::letGo()
{
    // KeyInput::letGoOfKeys calls this on every key; without this check, keys not held would emit
    // released() and take on the shared scratch look.
    if (buttonsDown_ == Qt::NoButton)
        return;
    buttonsDown_ = Qt::NoButton;
    emit released();
}

void PictureBox::paintEvent(QPaintEvent*)
{
    const QImage& image = picture();
    if (image.isNull())
        return;
    QPainter painter(this);
    if (stretch_) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(rect(), image);
    } else if (scale_ == 1) {
        painter.drawImage(0, 0, image);
    } else {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRectF(QPointF(0, 0), image.deviceIndependentSize() * scale_), image);
    }
}

void PictureBox::press(Qt::MouseButton button)
{
    const bool first = buttonsDown_ == Qt::NoButton;
    buttonsDown_ |= button;
    if (first)
        emit pressed();
}

void PictureBox::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        secondPressOfDoubleClick_ = false;
    press(event->button());
}

// The second press of a double click comes as this event, alone or after a press event. It is a
// press like any other, except that its release clicks nothing.
void PictureBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        secondPressOfDoubleClick_ = true;
    if (!(buttonsDown_ & event->button()))
        press(event->button());
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event)
{
    const Qt::MouseButton button = event->button();
    // The press never came here, or letGo() has already ended it: no second released().
    if (!(buttonsDown_ & button))
        return;
    buttonsDown_ &= ~button;
    if (button == Qt::LeftButton && !secondPressOfDoubleClick_ && rect().contains(event->position().toPoint()))
        emit clicked();
    // With left and right held, letting go of left may click, but released() waits for right.
    if (buttonsDown_ == Qt::NoButton)
        emit released();
}
