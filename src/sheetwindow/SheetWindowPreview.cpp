// SPDX-License-Identifier: MIT
// The worksheet window's preview: made once the window's first frame is painted, drawn with the
// choice on every change, and described for a screen reader.
#include "sheetwindow/WorksheetWindow.h"

#include "qtsupport/AppIdentity.h"
#include "qtsupport/Text.h"
#include "qtsupport/Translations.h"
#include "sheetwindow/TableBoxes.h"

#include <QPrintPreviewWidget>
#include <QTimer>

// The window's question to the print service, when it is still out, is waited for by the
// preview's part, which asked it.
WorksheetWindow::~WorksheetWindow() = default;

// The right column of choices and the preview wait for the window's first frame, and the preview's
// printer for the print service's answer: Qt's printer asks the service for its printers when it
// is made, without a time limit.
void WorksheetWindow::paintEvent(QPaintEvent* event)
{
    if (!firstFramePainted_) {
        firstFramePainted_ = true;
        QTimer::singleShot(0, this, [this] {
            details_->show();
            sheetPreview_->make([this] { choiceChanged(); });
            // Decoding the icon's sizes can wait until the window is on the screen.
            setWindowIcon(programIcon());
            emit firstFramePainted();
        });
    }
    QWidget::paintEvent(event);
}

void WorksheetWindow::describePreview()
{
    if (!preview())
        return;
    const SheetChoice chosen = choice();
    QString description = translatedText(chosen.sheet->caption) + tr("、") + tables_->holds();
    if (chosen.answers)
        description += tr("、答えのプリントつき");
    description += tr("、問題の番号 ") + QString::number(seed_);
    if (sheetCount(chosen) > 1)
        description += tr("、ほかに %1まい").arg(sheetCount(chosen) - 1);
    sheetPreview_->describe(description);
}

void WorksheetWindow::paintPreview(QtPrintCanvas& canvas, QPrinter* printer)
{
    std::string error;
    canvas.paintPagesOn(printer);
    const bool made = canMakeSheet() && makeSheet(choice(), canvas, error);
    canvas.finishPages();
    if (!made && !error.empty())
        announce(tr("このプリントはつくれません：") + qText(translatedMessage(error)));
    emit previewUpdated();
}
