// SPDX-License-Identifier: MIT
#pragma once

#include "qtsupport/Text.h"

#include "qtsupport/FontSubstitutions.h"
#include "worksheets/Paper.h"
#include "worksheets/PrintCanvas.h"
#include "output/PrintService.h"

#include <QBuffer>
#include <QFont>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPoint>
#include <QPrinter>
#include <QStringList>

#include <map>
#include <memory>
#include <utility>
#include <vector>

// The print canvas on Qt's printer at high resolution: the system's default printer, a named
// printer, or PDF files. Each print job is one QPainter session on the printer.
class QtPrintCanvas : public PrintCanvas {
public:
    QtPrintCanvas();

    // The printer that later jobs go to; the printer set-up dialog works on it. It is made on
    // first use: making it loads the system's print support, which the window's start-up can do
    // without.
    QPrinter& printer();

    // Later jobs go to the named print queue (named as the print service matches names, without
    // regard to case). Returns false, with errorMessage() set, when the print service has no
    // queue of that name or does not answer.
    bool usePrinter(const QString& name);
    // Later jobs are laid out on this paper, portrait, with margins where most printers can print
    // (A4 until told otherwise): as PDF documents, for a named print queue and on images.
    void usePaper(Paper paper) { paper_ = paper; }
    static QPageLayout pageOf(Paper paper);
    // Later print jobs ask the printer to print on both sides, flipped on the long edge. A printer
    // that cannot still gets the jobs, and oneSidedNote() then says so in one line (empty
    // otherwise).
    void printTwoSided(bool twoSided) { twoSided_ = twoSided; }
    const std::string& oneSidedNote() const { return oneSidedNote_; }

    // Later jobs are written as PDF documents, on the paper chosen at 1200 dpi unless told otherwise: the
    // first to devices[0], the next to devices[1], and so on. Neither the printer nor the print
    // service is asked anything.
    void printToPdf(const QList<QIODevice*>& devices, int resolution = 1200, const QPageLayout& page = QPageLayout());
    // Later jobs are pages of one document on `device`, such as a print preview's printer: each
    // job after the first starts a new page. finishPages() ends the document; printToPdf() or
    // usePrinter() go back to printing jobs.
    void paintPagesOn(QPrinter* device);
    void finishPages();
    // Later jobs are painted on `image`, laid out exactly as on a PDF page of the paper chosen at 1200 dpi (or
    // the page and resolution given) and scaled down to fill the image's width, paper white
    // around the printable area: a picture of the page for a window. An image holds one page:
    // NewPage() fails. printToPdf(), paintPagesOn() or usePrinter() go back to other targets.
    void paintOnImage(QImage* image, int resolution = 1200, const QPageLayout& page = QPageLayout());

    // Names the print jobs that follow, as the print queue lists them: the first name for the first
    // job, the next for the next, the last serving again. Only the first job prints in the copies
    // set on the printer; every later one (the answer sheet) prints once.
    void nameJobs(const QStringList& names)
    {
        jobNames_ = names;
        jobsStarted_ = 0;
    }

    // Widens the printer's page margins to at least 8 mm, where most printers can print. Printing
    // to a printer or to PDF does this itself; call it again after a print dialog.
    void keepMinimumMargins();

    std::optional<PrintablePage> printablePage() override;
    bool BeginDoc() override;
    bool EndDoc() override;
    bool NewPage() override;
    std::string errorMessage() const override { return error_.toStdString(); }
    // In the language of the program's translations installed.
    std::string word(const char* text) const override { return translatedWord(text); }
    // The jobs this canvas has sent to a printer, first to last.
    const std::vector<PrintJob>& printJobs() const { return printJobs_; }
    // Jobs for a printer are held, laid out, instead of being sent as each ends: sendHeldJobs()
    // then sends them, first to last, on any thread, while the caller goes on answering its user.
    // False, with errorMessage() set, when one is refused (or none more is sent, the wait given up).
    void holdJobs(bool hold) { holdJobs_ = hold; }
    bool sendHeldJobs();
    void forgetPrintJobs()
    {
        printJobs_.clear();
        oneSidedNote_.clear();
    }

    void setFontName(std::string_view name) override;
    void setFontHeight(std::int32_t height) override;
    std::int32_t fontHeight() const override { return fontHeight_; }

    void textOut(std::int32_t x, std::int32_t y, std::string_view text) override;
    void rectangle(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) override;
    void moveTo(std::int32_t x, std::int32_t y) override;
    void lineTo(std::int32_t x, std::int32_t y) override;
    void setPen(std::uint32_t rgb, std::int32_t width) override;
    void setBrush(std::uint32_t rgb) override;

private:
    struct HeldJob {
        QByteArray pdf;
        QString title;
        int copies = 1;
        bool twoSided = false;
    };
    bool sendJob(const HeldJob& job);
    bool hasPrinter();
    void startJob();
    // Where jobs are painted: the pages' device, a PDF document, or the printer.
    QPagedPaintDevice& target();
    bool beginPdf(QIODevice* device, int resolution, const QPageLayout& page);
    void makeFont();

    std::unique_ptr<QPrinter> printer_;
    QPainter painter_;
    QPrinter* pagesDevice_ = nullptr;
    QImage* image_ = nullptr;
    QBuffer imagePageOnly_;  // the PDF page an image is laid out on; never written
    QList<QIODevice*> pdfDevices_;
    int pdfResolution_ = 0;
    QPageLayout pdfPage_;
    std::unique_ptr<QPdfWriter> pdf_;
    int jobsStarted_ = 0;
    QStringList jobNames_;
    QString queue_;     // the print queue jobs go to, as the print service spells it
    QBuffer jobPdf_;    // a job for a printer, laid out as a PDF
    std::vector<PrintJob> printJobs_;
    bool holdJobs_ = false;
    Paper paper_ = Paper::A4;
    bool twoSided_ = false;
    std::string oneSidedNote_;
    std::vector<HeldJob> heldJobs_;
    QString error_;
    QString fontName_ = QString::fromUtf8(SheetSignFace);
    std::int32_t fontHeight_ = 0;
    struct PrinterFont {
        QFont font;
        double ascent = 0;  // from the cell's top to the baseline
    };
    PrinterFont cellFont(const QString& face, std::int32_t height);
    PrinterFont digitFont(const QString& face, std::int32_t height);
    // Fonts worked out for the printer, by face name and height.
    std::map<std::pair<QString, std::int32_t>, PrinterFont> fonts_;
    PrinterFont font_;
    bool fontStale_ = true;
    QPoint penPosition_;
};
