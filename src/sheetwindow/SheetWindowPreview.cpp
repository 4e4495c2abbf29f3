// SPDX-License-Identifier: MIT
// The worksheet window's preview: the sheet and its answer sheet as they will print, drawn again
// on every change, and described for a screen reader.
#include "sheetwindow/WorksheetWindow.h"

#include "qtsupport/AppIdentity.h"
#include "qtsupport/Text.h"
#include "qtsupport/Translations.h"
#include "sheetwindow/TableBoxes.h"
#include "output/PrintService.h"

#include <QLabel>
#include <QPageSize>
#include <QPrintPreviewWidget>
#include <QStackedWidget>
#include <QThread>
#include <QTimer>

// Until the preview is made the area stays empty; "段をえらんでください" takes it when no table is
// ticked for a sheet of chosen tables, and a line of why not when a にがてプリント cannot be made.
void WorksheetWindow::buildPreviewArea()
{
    previewArea_ = new QStackedWidget(this);
    previewArea_->addWidget(new QWidget(previewArea_));
    noTables_ = new QLabel(tr("段をえらんでください"), previewArea_);
    noTables_->setObjectName(QStringLiteral("NoTables"));
    noTables_->setAlignment(Qt::AlignCenter);
    previewArea_->addWidget(noTables_);
    noChildSheet_ = new QLabel(previewArea_);
    noChildSheet_->setObjectName(QStringLiteral("NoChildSheet"));
    noChildSheet_->setAlignment(Qt::AlignCenter);
    noChildSheet_->setWordWrap(true);
    previewArea_->addWidget(noChildSheet_);
}

WorksheetWindow::~WorksheetWindow()
{
    if (printServiceQuestion_)
        printServiceQuestion_->wait();
}

// The preview waits for the window's first frame, and its printer for the print service's answer:
// Qt's printer asks the service for its printers when it is made, without a time limit.
void WorksheetWindow::paintEvent(QPaintEvent* event)
{
    if (!firstFramePainted_) {
        firstFramePainted_ = true;
        QTimer::singleShot(0, this, [this] {
            askPrintServiceForPreview();
            // Decoding the icon's sizes can wait until the window is on the screen.
            setWindowIcon(programIcon());
            emit firstFramePainted();
        });
    }
    QWidget::paintEvent(event);
}

void WorksheetWindow::askPrintServiceForPreview()
{
    printServiceQuestion_.reset(QThread::create([this] {
        std::string ignored;
        printServiceAnswered_ = printServiceAnswers(ignored);
    }));
    connect(printServiceQuestion_.get(), &QThread::finished, this, [this] { makePreview(printServiceAnswered_); });
    printServiceQuestion_->start();
}

// The preview's printer is a PDF printer on A4 and needs nothing of the print service, which is
// left out while it is made: Qt's printer would ask the service on the window's thread without a
// time limit, and a service that answered the first question may stall on the next.
void WorksheetWindow::makePreview(bool)
{
    const auto makePrinter = [this] {
        previewCanvas_.printer().setOutputFormat(QPrinter::PdfFormat);
        previewCanvas_.printer().setPageSize(QPageSize(QPageSize::A4));
        previewCanvas_.keepMinimumMargins();
    };
    withoutPrintService(makePrinter);
    preview_ = new QPrintPreviewWidget(&previewCanvas_.printer(), previewArea_);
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
    connect(preview_, &QPrintPreviewWidget::paintRequested, this, &WorksheetWindow::paintPreview);
    previewArea_->addWidget(preview_);
    choiceChanged();
}

void WorksheetWindow::describePreview()
{
    if (!preview_)
        return;
    const SheetChoice chosen = choice();
    QString description = translatedText(chosen.sheet->caption) + tr("、") + tables_->holds();
    if (chosen.answers)
        description += tr("、答えのプリントつき");
    description += tr("、問題の番号 ") + QString::number(seed_);
    if (sheetCount(chosen) > 1)
        description += tr("、ほかに %1まい").arg(sheetCount(chosen) - 1);
    preview_->setAccessibleDescription(description);
}

void WorksheetWindow::updatePreview()
{
    // A hidden preview is laid out when it is first shown.
    if (preview_ && preview_->isVisible())
        preview_->updatePreview();
}

void WorksheetWindow::paintPreview(QPrinter* printer)
{
    std::string error;
    previewCanvas_.paintPagesOn(printer);
    const bool made = canMakeSheet() && makeSheet(choice(), previewCanvas_, error);
    previewCanvas_.finishPages();
    if (!made && !error.empty())
        announce(tr("このプリントはつくれません：") + qText(translatedMessage(error)));
    emit previewUpdated();
}
