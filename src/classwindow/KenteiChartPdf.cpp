// SPDX-License-Identifier: MIT
#include "classwindow/KenteiChartPdf.h"

#include "output/PdfOutput.h"
#include "worksheets/qt/QtPrintCanvas.h"

#include <QBuffer>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>

namespace {

// Landscape, with the margins most printers can print within.
QPageLayout chartPage(ChartPaper paper)
{
    const PaperRow& row = paperRow(paper);
    // Qt's Landscape orientation swaps the sides of the page size, so the size is given upright:
    // 210 by 297 mm becomes 297 by 210.
    return QPageLayout(QPageSize(QSizeF(row.widthMm, row.heightMm), QPageSize::Millimeter), QPageLayout::Landscape,
                       QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
}

bool drawChartOnPdf(const KenteiChartData& chart, ChartPaper paper, QIODevice* device, std::string& error)
{
    QtPrintCanvas canvas;
    // The target must be set before drawing, since drawKenteiChart asks the canvas for its
    // printable page first.
    canvas.printToPdf({device}, 600, chartPage(paper));
    if (drawKenteiChart(canvas, chart))
        return true;
    error = canvas.errorMessage();
    return false;
}

}  // namespace

QByteArray kenteiChartPdf(const KenteiChartData& chart, ChartPaper paper, std::string& error)
{
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    // A failed drawing returns an empty array, so a partly written buffer never reaches the
    // caller.
    if (!drawChartOnPdf(chart, paper, &pdf, error))
        return {};
    return pdf.data();
}

bool writeKenteiChartPdf(const KenteiChartData& chart, ChartPaper paper, const std::string& target, std::string& error)
{
    PdfOutput output;
    QIODevice* file = output.add(target, error);
    // The && chain stops at the first failure: a null file is not drawn on, and commit runs only
    // after the whole chart is drawn.
    return file && drawChartOnPdf(chart, paper, file, error) && output.commit(error);
}
