// SPDX-License-Identifier: MIT
#include "drillwindow/ResultSurface.h"

#include "drillwindow/WindowStyle.h"
#include "drillwindow/WindowLayout.h"

#include <QPainter>

// Each drawing call adds a record to drawings_ and paints that record straight into image_, so the
// records and the image stay in step. A change of scale throws the image away and replays the
// records in their old order, later ones over earlier ones. Painting the window only copies from
// the image, while the lists of lines are read from the records and need no image at all.
ResultSurface::ResultSurface(std::function<QImage(Control)> picture) : picture_(std::move(picture)) {}

QRect ResultSurface::windowArea() const { return scale_.rect(resultRect()); }

void ResultSurface::setScale(const LayoutScale& scale, qreal deviceRatio)
{
    scale_ = scale;
    deviceRatio_ = deviceRatio;
    image_ = QImage();
    for (const Drawing& drawing : drawings_)
        draw(drawing);
}

QRect ResultSurface::rectangle(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom, Color pen)
{
    // QRect counts both corner points as inside, hence the - 1: left 10 and right 20 give columns
    // 10 to 19, a width of 10.
    const QRect area(QPoint(left, top), QPoint(right - 1, bottom - 1));
    // What the rectangle covers is gone for good.
    if (area.contains(resultRect()))
        drawings_.clear();
    // Added after the clearing, so a wipe is itself the first record and is replayed at the next
    // scale. A rectangle that covers only part of the area removes no record, and text under it
    // still counts in lines().
    drawings_.push_back(Rectangle{area, pen});
    return draw(drawings_.back());
}

QRect ResultSurface::text(std::int32_t x, std::int32_t y, const QString& text)
{
    drawings_.push_back(Text{QPoint(x, y), text});
    return draw(drawings_.back());
}

QRect ResultSurface::picture(std::int32_t x, std::int32_t y, Control source)
{
    drawings_.push_back(Picture{QPoint(x, y), source});
    return draw(drawings_.back());
}

QRect ResultSurface::draw(const Drawing& drawing)
{
    if (image_.isNull()) {
        // Kept at the screen's own resolution, so that the result list is as sharp as the rest.
        image_ = QImage(windowArea().size() * deviceRatio_, QImage::Format_RGB32);
        image_.setDevicePixelRatio(deviceRatio_);
        image_.fill(qColor(GreenColor));
    }
    QPainter painter(&image_);
    // Drawings are placed in window coordinates, but the image begins at the result area's corner.
    painter.translate(-windowArea().topLeft());
    if (const auto* r = std::get_if<Rectangle>(&drawing)) {
        const QRect area = scale_.rect(r->area);
        painter.setPen(QPen(qColor(r->pen), 0));
        painter.setBrush(qColor(GreenColor));
        // drawRect puts its right and bottom lines one pixel beyond the given size, so the
        // rectangle is made one smaller to stay inside area.
        painter.drawRect(area.adjusted(0, 0, -1, -1));
        return area;
    }
    if (const auto* t = std::get_if<Text>(&drawing)) {
        // The window font at the scaled size: the glyphs are drawn, not stretched.
        const QFont font = windowFont(scale_.pixels(WindowFontPixels));
        const QFontMetrics metrics(font);
        const QPoint at = scale_.point(t->at);
        painter.setFont(font);
        painter.setPen(qColor(WhiteColor));
        // The text brings its own green ground, which hides whatever stood under its glyphs.
        painter.setBackgroundMode(Qt::OpaqueMode);
        painter.setBackground(qColor(GreenColor));
        // drawText wants the baseline, while the record holds the top of the text, so the ascent
        // is added.
        painter.drawText(QPoint(at.x(), at.y() + metrics.ascent()), t->text);
        return QRect(at.x(), at.y(), metrics.horizontalAdvance(t->text) + 1, metrics.height());
    }
    const auto& p = std::get<Picture>(drawing);
    const QImage image = picture_(p.source);
    const QPoint at = scale_.point(p.at);
    if (scale_.factor == 1) {
        painter.drawImage(at, image);
        return QRect(at, image.size());
    }
    const QRect area(at, (image.deviceIndependentSize() * scale_.factor).toSize());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(area, image);
    return area;
}

void ResultSurface::paint(QPainter& painter, const QRect& area) const
{
    const QRect shown = area & windowArea();
    if (shown.isEmpty() || image_.isNull())
        return;
    const qreal ratio = image_.devicePixelRatio();
    const QRectF source = shown.translated(-windowArea().topLeft());
    // The source rectangle is in the image's own pixels: at a ratio of 2, a part 10 in from the
    // corner and 40 wide is read from 20, 80 wide.
    painter.drawImage(shown, image_, QRectF(source.topLeft() * ratio, source.size() * ratio));
}

QStringList ResultSurface::lines() const
{
    QStringList lines;
    for (const Drawing& drawing : drawings_)
        if (const auto* t = std::get_if<Text>(&drawing))
            lines << t->text;
    return lines;
}

std::vector<std::pair<QString, std::optional<Control>>> ResultSurface::markedLines() const
{
    std::vector<std::pair<QString, std::optional<Control>>> lines;
    for (const Drawing& drawing : drawings_) {
        // A picture marks the latest line only if that line has no mark yet: text, picture,
        // picture gives one line with the first picture. A picture before the first text is left
        // out, and rectangles are passed over.
        if (const auto* t = std::get_if<Text>(&drawing))
            lines.emplace_back(t->text, std::nullopt);
        else if (const auto* p = std::get_if<Picture>(&drawing); p && !lines.empty() && !lines.back().second)
            lines.back().second = p->source;
    }
    return lines;
}
