// SPDX-License-Identifier: MIT
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// One factor over the whole layout: every place, size and font of the layout table is multiplied
// by it, and the scaled layout stands centred in the window with green around it. The factor is
// the largest at which the layout fits the window; at the layout's own size it is exactly 1 and
// every pixel stands where the table puts it.
struct LayoutScale {
    double factor = 1;
    QPoint origin;  // where the layout's top-left corner lies in the window

    // The scale of a window whose client area has this size.
    static LayoutScale forWindow(QSize client);

    int x(double layoutX) const;
    int y(double layoutY) const;
    QPoint point(QPoint layout) const { return {x(layout.x()), y(layout.y())}; }
    // A rectangle by its scaled corners, so that neighbours stay neighbours.
    QRect rect(const QRect& layout) const;
    // A font's pixel height, at least 1.
    int pixels(int layoutPixels) const;

    bool operator==(const LayoutScale&) const = default;
};

// The client size a window opens at: the layout's own where the available area (less the
// window's frame) has room, else the largest size that fits it.
QSize openingClientSize(QSize available, QSize frame);
