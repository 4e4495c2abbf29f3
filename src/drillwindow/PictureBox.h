// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QWidget>

#include <functional>

// A picture control. It holds its own copy of a picture (QImage shares pixel data until either
// side changes, so a copy is cheap and later changes of the source never reach it) and draws it
// at its own size from the top-left corner, or stretched over the control. Where the picture
// does not cover the control, what lies beneath shows through.
//
// Mouse input comes out as signals in the order a key needs: pressed() when a first button goes
// down on the control; clicked() when the left button comes up over the control and its press was
// not the second of a double click; released() when the last button held comes up, after any
// click, or when the control stops taking input. Between pressed() and released() at least one
// button that went down on the control is held.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    PictureBox(QWidget* parent, bool stretch);

    // The picture, decoded now if it was still waiting.
    const QImage& picture() const;
    void setPicture(const QImage& picture);
    // The picture is decoded by `decode` when first needed, or by decodeNow(). The window's
    // first frame thus waits only for the pictures it shows.
    void setPictureToDecode(std::function<QImage()> decode);
    void decodeNow() const { picture(); }

    // Lets go of every button held on the picture, as if all had come up away from it: for a
    // release that never reached it.
    void letGo();

    // The factor of the window's layout: the picture is drawn at its own size times it, smoothly.
    void setScale(double factor);

    // A disabled picture takes no mouse input: it goes to whatever lies beneath.
    void setTakesInput(bool takesInput);

signals:
    void pressed();
    void clicked();
    void released();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void press(Qt::MouseButton button);

    mutable QImage picture_;
    mutable std::function<QImage()> decode_;
    bool stretch_;
    double scale_ = 1;
    Qt::MouseButtons buttonsDown_;
    bool secondPressOfDoubleClick_ = false;
};
