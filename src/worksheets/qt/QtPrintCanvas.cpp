// SPDX-License-Identifier: MIT
#include "worksheets/qt/QtPrintCanvas.h"

#include "qtsupport/Text.h"
#include "output/PrintService.h"
#include "output/WaitCancel.h"

#include <QPageLayout>
#include <QPageSize>

#include <algorithm>

namespace {

// Most printers cannot print nearer to the paper's edge than this.
constexpr double MinimumMarginMillimetres = 8;

} // namespace

QPageLayout QtPrintCanvas::pageOf(Paper paper)
{
    const QMarginsF margins(MinimumMarginMillimetres, MinimumMarginMillimetres, MinimumMarginMillimetres,
                            MinimumMarginMillimetres);
    const PaperRow& row = paperRow(paper);
    // A size of a standard paper is taken as that paper (A4, JIS B4, A3), named as printers name it.
    return QPageLayout(QPageSize(QSizeF(row.widthMm, row.heightMm), QPageSize::Millimeter), QPageLayout::Portrait, margins,
                       QPageLayout::Millimeter);
}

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
    // A print service that does not run or answer has no queue of that name either.
    PrintQueues queues;
    std::string error;
    askPrintQueues(queues, error);
    queue_ = queues.find(name);
    if (queue_.isEmpty()) {
        error_ = qText(say(QT_TRANSLATE_NOOP("velmora", "there is no printer named \"%1\""), shown(name.toStdString())));
        return false;
    }
    finishPages();
    pdfDevices_.clear();
    image_ = nullptr;
    // The job is laid out as a PDF on A4; Qt's printer, which asks the print service without a
    // time limit when it is made, is not needed.
    beginPdf(&jobPdf_, 1200, pageOf(paper_));
    return true;
}

void QtPrintCanvas::keepMinimumMargins()
{
    const QMarginsF margins = printer().pageLayout().margins(QPageLayout::Millimeter);
    const auto atLeast = [](qreal margin) { return std::max(margin, MinimumMarginMillimetres); };
    printer().setPageMargins(QMarginsF(atLeast(margins.left()), atLeast(margins.top()), atLeast(margins.right()),
                                       atLeast(margins.bottom())),
                             QPageLayout::Millimeter);
}

void QtPrintCanvas::printToPdf(const QList<QIODevice*>& devices, int resolution, const QPageLayout& page)
{
    finishPages();
    image_ = nullptr;
    pdfDevices_ = devices;
    jobsStarted_ = 0;
    pdfResolution_ = resolution;
    pdfPage_ = page.isValid() ? page : pageOf(paper_);
    pdf_.reset();
    if (!devices.isEmpty())
        beginPdf(devices.front(), pdfResolution_, pdfPage_);
}

// A PDF document on the device, ready for a painter.
bool QtPrintCanvas::beginPdf(QIODevice* device, int resolution, const QPageLayout& page)
{
    pdf_ = std::make_unique<QPdfWriter>(device);
    pdf_->setResolution(resolution);
    pdf_->setPageLayout(page);
    // The name a viewer or a print queue shows for the document.
    pdf_->setTitle(QStringLiteral("Velmora"));
    pdf_->setCreator(QStringLiteral("Velmora"));
    return true;
}

QPagedPaintDevice& QtPrintCanvas::target()
{
    if (pagesDevice_)
        return *pagesDevice_;
    if (pdf_)
        return *pdf_;
    if (printer_)
        return *printer_;
    beginPdf(&jobPdf_, 1200, pageOf(paper_));
    return *pdf_;
}

void QtPrintCanvas::paintPagesOn(QPrinter* device)
{
    finishPages();
    image_ = nullptr;
    pagesDevice_ = device;
}

// The layout, the fonts and the lines' width come from a PDF page that is never painted, so that
// the image shows what the PDF prints.
void QtPrintCanvas::paintOnImage(QImage* image, int resolution, const QPageLayout& page)
{
    finishPages();
    pdfDevices_.clear();
    image_ = image;
    imagePageOnly_.close();
    imagePageOnly_.setData({});
    beginPdf(&imagePageOnly_, resolution, page.isValid() ? page : pageOf(paper_));
}

void QtPrintCanvas::finishPages()
{
    if (pagesDevice_ && painter_.isActive())
        painter_.end();
    pagesDevice_ = nullptr;
}

// Without a printer Qt quietly turns into a PDF printer with no file and fails later; ask first.
bool QtPrintCanvas::hasPrinter()
{
    // Qt's printer is a PDF printer by default when the system has none; it counts only with a
    // file to write.
    if (pagesDevice_ || image_ || !pdfDevices_.isEmpty())
        return true;
    // After a print dialog: the queue chosen there; else the one named, or the service's default.
    if (printer_ && printer_->outputFormat() == QPrinter::NativeFormat && !printer_->printerName().isEmpty()) {
        queue_ = printer_->printerName();
        return true;
    }
    if (!queue_.isEmpty())
        return true;
    PrintQueues queues;
    std::string error;
    askPrintQueues(queues, error);
    queue_ = queues.defaultName.isEmpty() && !queues.names.isEmpty() ? queues.names.front() : queues.defaultName;
    if (!queue_.isEmpty())
        return true;
    error_ = qText(say(QT_TRANSLATE_NOOP("velmora", "no printer is installed")));
    return false;
}

std::optional<PrintablePage> QtPrintCanvas::printablePage()
{
    if (!hasPrinter())
        return std::nullopt;
    return PrintablePage{target().width(), target().height(), target().logicalDpiY()};
}

bool QtPrintCanvas::BeginDoc()
{
    if (!hasPrinter())
        return false;
    if (pagesDevice_) {
        if (painter_.isActive())
            return pagesDevice_->newPage();
        if (!painter_.begin(pagesDevice_)) {
            error_ = qText(say(QT_TRANSLATE_NOOP("velmora", "cannot draw the sheet")));
            return false;
        }
        startJob();
        return true;
    }
    if (image_) {
        image_->fill(Qt::white);
        if (!painter_.begin(image_)) {
            error_ = qText(say(QT_TRANSLATE_NOOP("velmora", "cannot draw the sheet")));
            return false;
        }
        painter_.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
        const QPageLayout page = pdf_->pageLayout();
        const QRect paper = page.fullRectPixels(pdf_->resolution());
        const QRect printable = page.paintRectPixels(pdf_->resolution());
        const double scale = static_cast<double>(image_->width()) / paper.width();
        painter_.scale(scale, scale);
        painter_.translate(printable.topLeft());
        startJob();
        return true;
    }
    if (!pdfDevices_.isEmpty()) {
        if (jobsStarted_ > 0 && jobsStarted_ < pdfDevices_.size())
            beginPdf(pdfDevices_.at(jobsStarted_), pdfResolution_, pdfPage_);
        ++jobsStarted_;
        if (!painter_.begin(pdf_.get())) {
            error_ = qText(say(QT_TRANSLATE_NOOP("velmora", "cannot draw the sheet")));
            return false;
        }
        startJob();
        return true;
    }
    // A job for a printer is laid out as a PDF in memory, on the page the print dialog chose.
    ++jobsStarted_;
    jobPdf_.close();
    jobPdf_.setData({});
    jobPdf_.open(QIODevice::WriteOnly);
    if (printer_)
        beginPdf(&jobPdf_, printer_->resolution(), printer_->pageLayout());
    else
        beginPdf(&jobPdf_, 1200, pageOf(paper_));
    if (!painter_.begin(pdf_.get())) {
        error_ = qText(say(QT_TRANSLATE_NOOP("velmora", "cannot print on \"%1\""), queue_));
        return false;
    }
    startJob();
    return true;
}

void QtPrintCanvas::startJob()
{
    setPen(InkBlack, 0);
    setBrush(PaperWhite);
    // The printer, and with it the resolution fonts are measured at, may have changed since.
    fonts_.clear();
    fontStale_ = true;
}

bool QtPrintCanvas::EndDoc()
{
    if (!painter_.isActive() || pagesDevice_)
        return true;
    if (!painter_.end()) {
        error_ = qText(say(QT_TRANSLATE_NOOP("velmora", "cannot finish the sheet")));
        return false;
    }
    if (!pdfDevices_.isEmpty() || image_)
        return true;
    // The next job's page is read again from the printer, which a print dialog may change.
    if (printer_)
        pdf_.reset();
    const int copies = printer_ && jobsStarted_ == 1 ? printer_->copyCount() : 1;
    const QString title = jobNames_.isEmpty() ? QStringLiteral("Velmora")
                                              : jobNames_.at(std::min<qsizetype>(jobsStarted_ - 1, jobNames_.size() - 1));
    const bool twoSided = twoSided_ || (printer_ && printer_->duplex() != QPrinter::DuplexNone);
    HeldJob job{jobPdf_.data(), title, copies, twoSided};
    if (holdJobs_) {
        heldJobs_.push_back(job);
        return true;
    }
    return sendJob(job);
}

bool QtPrintCanvas::sendHeldJobs()
{
    const std::vector<HeldJob> jobs = std::move(heldJobs_);
    heldJobs_.clear();
    for (const HeldJob& job : jobs) {
        // A user who gave up waiting gets no further job.
        if (waitsCancelled)
            return false;
        if (!sendJob(job))
            return false;
    }
    return true;
}

bool QtPrintCanvas::sendJob(const HeldJob& held)
{
    // Our own job, known by the id the print service gives it.
    PrintJob job;
    std::string why;
    bool bothSides = true;
    if (twoSided_ && askTwoSided(queue_, bothSides, why) && !bothSides)
        oneSidedNote_ = say(QT_TRANSLATE_NOOP("velmora", "the printer \"%1\" prints on one side only: each page of backs "
                                                         "comes out on a sheet of its own; put it back in turned over on "
                                                         "the long edge, or glue the backs on"),
                            shown(queue_.toStdString()));
    why.clear();
    if (printPdf(queue_, held.pdf, held.title, held.copies, held.twoSided, job, why)) {
        printJobs_.push_back(job);
        return true;
    }
    const std::string queue = shown(queue_.toStdString());
    // A queue removed while the sheets were sent is said to be gone, whatever the job's fate said.
    PrintQueues queues;
    std::string unasked;
    if (askPrintQueues(queues, unasked) && queues.find(queue_).isEmpty())
        error_ = qText(say(QT_TRANSLATE_NOOP("velmora", "the printer \"%1\" is gone: its queue was removed while the sheets were sent"),
                           queue));
    else if (job.id > 0)
        error_ = qText(say(QT_TRANSLATE_NOOP("velmora", "the printer \"%1\" did not print job %2: %3"), queue,
                           std::to_string(job.id), why));
    else if (!printJobs_.empty())
        error_ = qText(say(QT_TRANSLATE_NOOP("velmora", "the printer \"%1\" took the worksheet as job %2 but not the answer sheet: %3"),
                           queue, std::to_string(printJobs_.front().id), why));
    else
        error_ = qText(say(QT_TRANSLATE_NOOP("velmora", "the printer \"%1\" did not take the sheet: %2"), queue, why));
    return false;
}

bool QtPrintCanvas::NewPage()
{
    if (painter_.isActive() && !image_ && target().newPage())
        return true;
    error_ = qText(say(QT_TRANSLATE_NOOP("velmora", "cannot draw the sheet")));
    return false;
}
