// SPDX-License-Identifier: MIT
#pragma once

#include "drill/Color.h"
#include "drill/Controls.h"
#include "drillwindow/LayoutScale.h"

#include <QImage>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

class QPainter;

// What the drill draws in the result area: kept as a record of its drawings since the last wipe,
// and as an image of them at the window's scale, which a change of scale draws anew (text at the
// scaled size, pictures from the set the scale wants), so the list stays sharp at any size.
// Places are layout pixels; right and bottom of a rectangle are exclusive.
class ResultSurface {
public:
    // picture gives the picture a control holds now.
    explicit ResultSurface(std::function<QImage(Control)> picture);

    void setScale(const LayoutScale& scale, qreal deviceRatio);

    // Each returns the window's area it changed.
    QRect rectangle(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom, Color pen);
    QRect text(std::int32_t x, std::int32_t y, const QString& text);
    QRect picture(std::int32_t x, std::int32_t y, Control source);

    // Paints the part of the window's area that the result area covers.
    void paint(QPainter& painter, const QRect& area) const;

    // The text lines written since the last wipe, in the order written.
    QStringList lines() const;
    // The same, each with the picture drawn after it (before the next line), if any: its mark.
    std::vector<std::pair<QString, std::optional<Control>>> markedLines() const;

private:
    struct Rectangle {
        QRect area;
        Color pen;
    };
    struct Text {
        QPoint at;
        QString text;
    };
    struct Picture {
        QPoint at;
        Control source;
    };
    using Drawing = std::variant<Rectangle, Text, Picture>;

    QRect draw(const Drawing& drawing);
    QRect windowArea() const;

    std::function<QImage(Control)> picture_;
    std::vector<Drawing> drawings_;
    LayoutScale scale_;
    qreal deviceRatio_ = 1;
    // Made at the first drawing: until then the window's own green shows through, pixel for
    // pixel the same, and the window's first frame waits for no image of its size.
    QImage image_;
};
