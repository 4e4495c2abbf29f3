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
// Mouse input comes out as signals in the order a key needs: pressed on any button going down;
// on the left button coming up, clicked() first when the pointer is still over the control and the
// press was not the second of a double click, then released().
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

    // A disabled picture takes no mouse input: it goes to whatever lies beneath.
    void setTakesInput(bool takesInput);

signals:
    void pressed(Qt::MouseButton button);
    void clicked();
    void released(Qt::MouseButton button);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    mutable QImage picture_;
    mutable std::function<QImage()> decode_;
    bool stretch_;
    Qt::MouseButtons buttonsDown_;
    bool secondPressOfDoubleClick_ = false;
};
