// SPDX-License-Identifier: MIT
// The worksheet window's preview: the sheet and its answer sheet as they will print, drawn again
// on every change, and described for a screen reader.
#include "sheetwindow/WorksheetWindow.h"

#include "qtsupport/Text.h"
#include "qtsupport/Translations.h"

#include <QLabel>
#include <QPrintPreviewWidget>
#include <QStackedWidget>
#include <QTimer>

void WorksheetWindow::buildPreview()
{
    previewArea_ = new QStackedWidget(this);
    preview_ = new QPrintPreviewWidget(&previewCanvas_.printer(), previewArea_);
    preview_->setObjectName(QStringLiteral("Preview"));
    // The preview only shows: it is no stop of the Tab key, and a screen reader hears what it shows.
    preview_->setFocusPolicy(Qt::NoFocus);
    for (QWidget* inside : preview_->findChildren<QWidget*>())
        inside->setFocusPolicy(Qt::NoFocus);
    preview_->setAccessibleName(QStringLiteral("プレビュー"));
    // The sheet and its answer sheet side by side, the whole of both in view, however small.
    preview_->setViewMode(QPrintPreviewWidget::AllPagesView);
    preview_->setZoomMode(QPrintPreviewWidget::FitInView);
    preview_->setMinimumSize(160, 120);
    connect(preview_, &QPrintPreviewWidget::paintRequested, this, &WorksheetWindow::paintPreview);
    noTables_ = new QLabel(QStringLiteral("段をえらんでください"), previewArea_);
    noTables_->setObjectName(QStringLiteral("NoTables"));
    noTables_->setAlignment(Qt::AlignCenter);
    previewArea_->addWidget(preview_);
    previewArea_->addWidget(noTables_);
    // Laying out the sheets for the preview waits until the window's first frame is painted.
    preview_->hide();
}

void WorksheetWindow::paintEvent(QPaintEvent* event)
{
    if (preview_->isHidden() && !previewShown_) {
        previewShown_ = true;
        QTimer::singleShot(0, preview_, &QWidget::show);
    }
    QWidget::paintEvent(event);
}

void WorksheetWindow::describePreview()
{
    const SheetChoice chosen = choice();
    QString description = qText(chosen.sheet->caption) + QStringLiteral("、") + holds_->text();
    if (chosen.answers)
        description += QStringLiteral("、答えのプリントつき");
    description += QStringLiteral("、問題の番号 ") + QString::number(seed_);
    if (chosen.sheets > 1)
        description += QStringLiteral("、ほかに %1まい").arg(chosen.sheets - 1);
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
        announce(QStringLiteral("このプリントはつくれません：") + qText(translatedMessage(error)));
    emit previewUpdated();
}
