// SPDX-License-Identifier: MIT
#include "worksheets/qt/KenteiCardPdf.h"

#include "output/PdfOutput.h"
#include "worksheets/qt/QtPrintCanvas.h"

#include <QBuffer>
#include <QPageSize>

#include <cmath>

namespace {

// The canvas lives only inside this call, so it is gone before the caller reads the buffer or
// commits the file. error is set only when drawing fails.
bool drawOnPdf(const KenteiCardData& card, QIODevice* device, std::string& error)
{
    QtPrintCanvas canvas;
    canvas.printToPdf({device});
    if (drawKenteiCard(canvas, card))
        return true;
    error = canvas.errorMessage();
    return false;
}

} // namespace

QByteArray kenteiCardPdf(const KenteiCardData& card, std::string& error)
{
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    if (!drawOnPdf(card, &pdf, error))
        return {};
    return pdf.data();
}

bool writeKenteiCardPdf(const KenteiCardData& card, const std::string& target, std::string& error)
{
    PdfOutput output;
    QIODevice* file = output.add(target, error);
    // The order matters: commit runs only after a complete drawing, so when add or the drawing
    // fails the target keeps what it had.
    return file && drawOnPdf(card, file, error) && output.commit(error);
}

QImage kenteiCardImage(const KenteiCardData& card, int widthPixels)
{
    if (widthPixels <= 0)
        return {};
    const QSizeF a4 = QPageSize(QPageSize::A4).size(QPageSize::Millimeter);
    // The height follows from A4's 210 by 297 mm: a width of 1000 gives 1414.29, rounded to 1414
    // pixels.
    QImage image(widthPixels, static_cast<int>(std::lround(widthPixels * a4.height() / a4.width())), QImage::Format_RGB32);
    if (image.isNull())
        return {};
    QtPrintCanvas canvas;
    canvas.paintOnImage(&image);
    if (!drawKenteiCard(canvas, card))
        return {};
    return image;
}
