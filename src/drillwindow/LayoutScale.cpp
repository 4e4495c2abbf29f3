// SPDX-License-Identifier: MIT
#include "drillwindow/LayoutScale.h"

#include "drillwindow/WindowLayout.h"

#include <algorithm>
#include <cmath>

// Fits the layout table into a window and turns its coordinates into window pixels. The smaller of
// the width and height ratios becomes the factor, half of the leftover space becomes the origin,
// and the conversions use both.
LayoutScale LayoutScale::forWindow(QSize client)
{
    LayoutScale scale;
    scale.factor = std::min(client.width() / double(LayoutWidth), client.height() / double(ClientHeight));
    if (scale.factor <= 0)
        return LayoutScale{};
    scale.origin = QPoint(static_cast<int>((client.width() - LayoutWidth * scale.factor) / 2),
                          static_cast<int>((client.height() - ClientHeight * scale.factor) / 2));
    return scale;
}

int LayoutScale::x(double layoutX) const { return origin.x() + static_cast<int>(std::lround(layoutX * factor)); }

int LayoutScale::y(double layoutY) const { return origin.y() + static_cast<int>(std::lround(layoutY * factor)); }

QRect LayoutScale::rect(const QRect& layout) const
{
    // The far edge is scaled as a position, less one because QRect corners are inclusive. At
    // factor 1.5 a 5 wide part at 0 ends at 7, and its neighbour at 5 begins at 8.
    return QRect(point(layout.topLeft()),
                 QPoint(x(layout.x() + layout.width()) - 1, y(layout.y() + layout.height()) - 1));
}

int LayoutScale::pixels(int layoutPixels) const
{
    return std::max(1, static_cast<int>(std::lround(layoutPixels * factor)));
}

QSize openingClientSize(QSize available, QSize frame)
{
    const QSize room = available - frame;
    return {std::clamp(room.width(), 1, static_cast<int>(LayoutWidth)), std::clamp(room.height(), 1, static_cast<int>(ClientHeight))};
}
