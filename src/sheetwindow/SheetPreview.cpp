// SPDX-License-Identifier: MIT
#include "sheetwindow/SheetPreview.h"

#include "output/PrintService.h"

#include <QLabel>
#include <QPageSize>
#include <QPrintPreviewWidget>
#include <QStackedWidget>
#include <QThread>

SheetPreview::SheetPreview(QWidget* window, std::function<void(QtPrintCanvas&, QPrinter*)> paint)
    : window_(window), paint_(std::move(paint))
{
    area_ = new QStackedWidget(window);
    area_->addWidget(new QWidget(area_));
    noTables_ = new QLabel(tr("段をえらんでください"), area_);
    noTables_->setObjectName(QStringLiteral("NoTables"));
    noTables_->setAlignment(Qt::AlignCenter);
    area_->addWidget(noTables_);
    noChildSheet_ = new QLabel(area_);
    noChildSheet_->setObjectName(QStringLiteral("NoChildSheet"));
    noChildSheet_->setAlignment(Qt::AlignCenter);
    noChildSheet_->setWordWrap(true);
    area_->addWidget(noChildSheet_);
}

SheetPreview::~SheetPreview()
{
    if (question_)
        question_->wait();
}

void SheetPreview::make(std::function<void()> made)
{
    question_.reset(QThread::create([this] {
        std::string ignored;
        answered_ = printServiceAnswers(ignored);
    }));
    QObject::connect(question_.get(), &QThread::finished, window_, [this, made = std::move(made)] {
        makePreview();
        made();
    });
    question_->start();
}

// The preview's printer is a PDF printer on A4 and needs nothing of the print service, which is
// left out while it is made: Qt's printer would ask the service on the window's thread without a
// time limit, and a service that answered the first question may stall on the next.
void SheetPreview::makePreview()
{
    const auto makePrinter = [this] {
        canvas_.printer().setOutputFormat(QPrinter::PdfFormat);
        canvas_.printer().setPageLayout(QtPrintCanvas::pageOf(paper_));
        canvas_.keepMinimumMargins();
    };
    withoutPrintService(makePrinter);
    preview_ = new QPrintPreviewWidget(&canvas_.printer(), area_);
    preview_->setObjectName(QStringLiteral("Preview"));
    // The preview only shows: it is no stop of the Tab key, and a screen reader hears what it shows.
    preview_->setFocusPolicy(Qt::NoFocus);
    for (QWidget* inside : preview_->findChildren<QWidget*>())
        inside->setFocusPolicy(Qt::NoFocus);
    preview_->setAccessibleName(tr("プレビュー"));
    // The sheet and its answer sheet side by side, the whole of both in view, however small.
    preview_->setViewMode(QPrintPreviewWidget::AllPagesView);
    preview_->setZoomMode(QPrintPreviewWidget::FitInView);
    preview_->setMinimumSize(160, 120);
    QObject::connect(preview_, &QPrintPreviewWidget::paintRequested, window_,
                     [this](QPrinter* printer) { paint_(canvas_, printer); });
    area_->addWidget(preview_);
}

void SheetPreview::setPaper(Paper paper)
{
    if (paper == paper_)
        return;
    paper_ = paper;
    // The preview's printer is a PDF printer, made already: setting its page asks no print service.
    if (preview_)
        canvas_.printer().setPageLayout(QtPrintCanvas::pageOf(paper_));
}

void SheetPreview::setWhyNoChildSheet(const QString& why) { noChildSheet_->setText(why); }

void SheetPreview::show(bool makeable, bool child)
{
    area_->setCurrentWidget(!makeable ? static_cast<QWidget*>(child ? noChildSheet_ : noTables_)
                            : preview_ ? static_cast<QWidget*>(preview_)
                                       : area_->widget(0));
}

QString SheetPreview::noTablesText() const { return noTables_->text(); }

void SheetPreview::describe(const QString& description)
{
    if (preview_)
        preview_->setAccessibleDescription(description);
}

void SheetPreview::update()
{
    if (preview_ && preview_->isVisible())
        preview_->updatePreview();
}
