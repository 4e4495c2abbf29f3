// SPDX-License-Identifier: MIT
#include "worksheets/qt/QtPrintCanvas.h"

#include "qtsupport/FontSubstitutions.h"
#include "qtsupport/Text.h"
#include "worksheets/qt/PrintService.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinterInfo>

#include <cmath>

QtPrintCanvas::QtPrintCanvas() = default;

QPrinter& QtPrintCanvas::printer()
{
    if (!printer_) {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        // The name a print queue shows for the jobs.
        printer_->setDocName(QStringLiteral("Velmora"));
    }
    return *printer_;
}

bool QtPrintCanvas::usePrinter(const QString& name)
{
    if (!QPrinterInfo::availablePrinterNames().contains(name)) {
        error_ = QStringLiteral("there is no printer named \"%1\"").arg(name);
        return false;
    }
    pdfFiles_.clear();
    printer().setOutputFormat(QPrinter::NativeFormat);
    printer().setPrinterName(name);
    return true;
}

void QtPrintCanvas::printToPdf(const QStringList& files)
{
    pdfFiles_ = files;
    jobsStarted_ = 0;
    printer().setOutputFormat(QPrinter::PdfFormat);
    printer().setPageSize(QPageSize(QPageSize::A4));
}

// Without a printer Qt quietly turns into a PDF printer with no file and fails later; ask first.
bool QtPrintCanvas::hasPrinter()
{
    // Qt's printer is a PDF printer by default when the system has none; it counts only with a
    // file to write.
    const bool toFile = printer().outputFormat() == QPrinter::PdfFormat &&
                        (!pdfFiles_.isEmpty() || !printer().outputFileName().isEmpty());
    if (toFile || !QPrinterInfo::availablePrinterNames().isEmpty())
        return true;
    error_ = QStringLiteral("no printer is installed");
    return false;
}

std::optional<PrintablePage> QtPrintCanvas::printablePage()
{
    if (!hasPrinter())
        return std::nullopt;
    return PrintablePage{printer().width(), printer().height(), printer().logicalDpiY()};
}

bool QtPrintCanvas::BeginDoc()
{
    if (!hasPrinter())
        return false;
    if (!pdfFiles_.isEmpty())
        printer().setOutputFileName(pdfFiles_.at(std::min<qsizetype>(jobsStarted_, pdfFiles_.size() - 1)));
    ++jobsStarted_;
    if (printer().outputFormat() == QPrinter::NativeFormat)
        newestJobBefore_ = newestJobId(printer().printerName());
    if (!painter_.begin(&printer())) {
        error_ = printer().outputFormat() == QPrinter::PdfFormat
                     ? QStringLiteral("cannot write \"%1\"").arg(printer().outputFileName())
                     : QStringLiteral("cannot print on \"%1\"").arg(printer().printerName());
        return false;
    }
    painter_.setPen(QPen(Qt::black, 1));
    painter_.setBrush(Qt::white);
    // The printer, and with it the resolution fonts are measured at, may have changed since.
    fonts_.clear();
    fontStale_ = true;
    return true;
}

bool QtPrintCanvas::EndDoc()
{
    if (!painter_.isActive())
        return true;
    if (!painter_.end()) {
        error_ = QStringLiteral("cannot finish the sheet");
        return false;
    }
    if (printer().outputFormat() != QPrinter::NativeFormat)
        return true;
    // Qt hands the job to the print service without saying whether it was taken: the job counts
    // as printed only when the queue has it.
    const std::string why = lastPrintServiceError();
    if (newestJobId(printer().printerName()) > newestJobBefore_)
        return true;
    error_ = QStringLiteral("the printer \"%1\" did not take the sheet: %2").arg(printer().printerName(), qText(why));
    return false;
}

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
// the whole cell, ascent plus descent, which needs a slightly smaller pixel size. A sheet switches
// between two faces for every problem, so each face and height is worked out once a job.
void QtPrintCanvas::makeFont()
{
    const auto key = std::make_pair(fontName_, fontHeight_);
    auto found = fonts_.find(key);
    if (found == fonts_.end()) {
        QFont font = fontByName(fontName_);
        const int height = std::max(1, std::abs(fontHeight_));
        font.setPixelSize(height);
        if (fontHeight_ > 0) {
            const QFontMetricsF metrics(font, &printer());
            const double cell = metrics.ascent() + metrics.descent();
            if (cell > 0)
                font.setPixelSize(std::max(1, static_cast<int>(std::lround(height * height / cell))));
        }
        found = fonts_.emplace(key, PrinterFont{font, QFontMetricsF(font, &printer()).ascent()}).first;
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
    // Qt places text on its baseline; the cell's top-left corner is an ascent above it.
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
