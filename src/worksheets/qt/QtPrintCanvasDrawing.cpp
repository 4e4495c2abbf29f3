// SPDX-License-Identifier: MIT
// The canvas's fonts and drawing operations, on whatever target the job paints.
#include "worksheets/qt/QtPrintCanvas.h"

#include "qtsupport/FontSubstitutions.h"
#include "qtsupport/Text.h"

#include <QFontMetricsF>
#include <QRawFont>

#include <algorithm>
#include <cmath>

namespace {

// A digit face's digits fill this share of the character cell's height, as the digits of a
// typeface made for digits do; a school hand with tall line spacing would otherwise print them
// small.
constexpr double DigitInkShare = 0.75;
const QString Digits = QStringLiteral("0123456789");
// Lines a photocopier keeps, on any printer.
constexpr double LineMillimetres = 0.3;

// The ink of a text's glyphs in the font's own face, relative to the baseline. (The font metrics'
// tight bounding rectangle ends at the baseline for signs that stand above it.)
QRectF inkOf(const QFont& font, const QString& text)
{
    const QRawFont raw = QRawFont::fromFont(font);
    QRectF ink;
    for (quint32 glyph : raw.glyphIndexesForString(text))
        ink |= raw.boundingRect(glyph);
    return ink;
}

} // namespace

void QtPrintCanvas::setFontName(std::string_view name)
{
    const QString face = qText(name);
    if (face != fontName_) {
        fontName_ = face;
        fontStale_ = true;
    }
}

void QtPrintCanvas::setFontHeight(std::int32_t height)
{
    if (height != fontHeight_) {
        fontHeight_ = height;
        fontStale_ = true;
    }
}

// A negative height is the characters' own height, the font's pixel size; a positive height is
// the whole cell, ascent plus descent, which needs a slightly smaller pixel size.
QtPrintCanvas::PrinterFont QtPrintCanvas::cellFont(const QString& face, std::int32_t height)
{
    QFont font = fontByName(face);
    const int size = std::max(1, std::abs(height));
    font.setPixelSize(size);
    if (height > 0) {
        const QFontMetricsF metrics(font, &target());
        const double cell = metrics.ascent() + metrics.descent();
        if (cell > 0)
            font.setPixelSize(std::max(1, static_cast<int>(std::lround(size * size / cell))));
    }
    return {font, QFontMetricsF(font, &target()).ascent()};
}

// The digit face in a cell `height` high: its digits' ink fills most of the cell, and their
// middle is level with the middle of the signs' face's "＝" in the same cell.
QtPrintCanvas::PrinterFont QtPrintCanvas::digitFont(const QString& face, std::int32_t height)
{
    QFont font = fontByName(face);
    font.setPixelSize(1000);
    const double inkPerThousand = inkOf(font, Digits).height();
    if (inkPerThousand <= 0)
        return cellFont(face, height);
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(DigitInkShare * height * 1000 / inkPerThousand))));
    const PrinterFont sign = cellFont(QString::fromUtf8(SheetSignFace), height);
    const double signMiddle = sign.ascent + inkOf(sign.font, QStringLiteral("＝")).center().y();
    return {font, signMiddle - inkOf(font, Digits).center().y()};
}

// A sheet switches between two faces for every problem, so each face and height is worked out
// once a job.
void QtPrintCanvas::makeFont()
{
    const auto key = std::make_pair(fontName_, fontHeight_);
    auto found = fonts_.find(key);
    if (found == fonts_.end()) {
        const bool digits = fontHeight_ > 0 && fontName_ == QString::fromUtf8(SheetDigitFace);
        found = fonts_.emplace(key, digits ? digitFont(fontName_, fontHeight_) : cellFont(fontName_, fontHeight_)).first;
    }
    font_ = found->second;
    painter_.setFont(font_.font);
    fontStale_ = false;
}

void QtPrintCanvas::textOut(std::int32_t x, std::int32_t y, std::string_view text)
{
    if (!painter_.isActive())
        return;
    if (fontStale_)
        makeFont();
    // Qt places text on its baseline; the cell's top-left corner is the font's offset above it.
    painter_.drawText(QPointF(x, y + font_.ascent), qText(text));
}

void QtPrintCanvas::rectangle(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom)
{
    if (painter_.isActive())
        painter_.drawRect(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)).adjusted(0, 0, -1, -1));
}

void QtPrintCanvas::moveTo(std::int32_t x, std::int32_t y) { penPosition_ = QPoint(x, y); }

void QtPrintCanvas::lineTo(std::int32_t x, std::int32_t y)
{
    if (painter_.isActive())
        painter_.drawLine(penPosition_, QPoint(x, y));
    penPosition_ = QPoint(x, y);
}

void QtPrintCanvas::setPen(std::uint32_t rgb, std::int32_t width)
{
    const QColor color = QColor::fromRgb(static_cast<QRgb>(rgb));
    if (width > 0) {
        painter_.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        return;
    }
    const int lineWidth = std::max(1, static_cast<int>(std::lround(LineMillimetres * target().logicalDpiY() / 25.4)));
    painter_.setPen(QPen(color, lineWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
}

void QtPrintCanvas::setBrush(std::uint32_t rgb) { painter_.setBrush(QColor::fromRgb(static_cast<QRgb>(rgb))); }
