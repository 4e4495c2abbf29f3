// SPDX-License-Identifier: MIT
#pragma once

#include "worksheets/qt/QtPrintCanvas.h"

#include <QCoreApplication>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>

class QLabel;
class QPrinter;
class QPrintPreviewWidget;
class QStackedWidget;
class QThread;
class QWidget;

// The worksheet window's preview area: the sheet and its answer sheet as they will print, side by
// side, or in their place a line of why there is no sheet ("段をえらんでください" when no table is
// ticked for a sheet of chosen tables, the reason when a にがてプリント cannot be made). The
// preview itself is made only once the print service has been asked, beside the window and
// bounded in time, whether it answers; until then the area stays empty. The texts are the window's.
class SheetPreview {
    Q_DECLARE_TR_FUNCTIONS(WorksheetWindow)
public:
    // paint draws the pages on the preview's canvas whenever the preview asks for them.
    SheetPreview(QWidget* window, std::function<void(QtPrintCanvas& canvas, QPrinter* printer)> paint);
    // Waits for the question to the print service, which is bounded, when it is still out.
    ~SheetPreview();

    QStackedWidget* area() const { return area_; }
    // Null until made.
    QPrintPreviewWidget* preview() const { return preview_; }
    // Asks the print service, then makes the preview; made runs once it is there.
    void make(std::function<void()> made);

    // The line shown in place of a child's sheet that cannot be made; empty when it can.
    void setWhyNoChildSheet(const QString& why);
    // What takes the area: the preview (an empty area until it is made) when the sheet can be
    // made; else why not, for a child's sheet that line, "段をえらんでください" for the others.
    void show(bool makeable, bool child);
    QString noTablesText() const;
    // What a screen reader hears of the preview, once there is one.
    void describe(const QString& description);
    // The paper the preview shows the sheet on (A4 at first); takes effect when it is drawn again.
    void setPaper(Paper paper);
    // Draws the preview again; a hidden preview is laid out when it is first shown.
    void update();

private:
    void makePreview();

    QWidget* window_;
    std::function<void(QtPrintCanvas&, QPrinter*)> paint_;
    QtPrintCanvas canvas_;
    QStackedWidget* area_ = nullptr;
    QLabel* noTables_ = nullptr;
    QLabel* noChildSheet_ = nullptr;
    QPrintPreviewWidget* preview_ = nullptr;
    // The question beside the window; Qt's printer would ask the service without a time limit.
    std::unique_ptr<QThread> question_;
    std::atomic<bool> answered_ = false;
    Paper paper_ = Paper::A4;
};
