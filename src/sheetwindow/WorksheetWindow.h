// SPDX-License-Identifier: MIT
#pragma once

#include "problems/ProblemStores.h"
#include "problems/RandomSource.h"
#include "worksheets/PanelView.h"
#include "worksheets/SheetJob.h"
#include "worksheets/WorksheetPanel.h"
#include "worksheets/WorksheetState.h"
#include "worksheets/qt/QtPrintCanvas.h"

#include <QWidget>

#include <array>
#include <vector>

class QAbstractButton;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPrintPreviewWidget;
class QPrinter;
class QRadioButton;

// The worksheet window for parents and teachers: the choice of sheet on the left (the four
// presets and the two sheets of chosen tables), the table boxes with "全部" and "クリア" kept by
// the worksheet panel's own rules, the name field and answer sheet options, the seed that makes
// a sheet again; on the right a live preview of the sheet and its answer sheet. Printing goes
// through the system's print dialog, saving writes the PDF pair as the command line does.
class WorksheetWindow : public QWidget, public PanelView {
    Q_OBJECT
public:
    explicit WorksheetWindow(QWidget* parent = nullptr);

    // What the window would print now.
    SheetChoice choice() const;
    // Chooses a new seed at random and shows it.
    void drawNewSeed();
    // Writes the sheet (and answer sheet) to path as the "PDFに保存…" button does after its file
    // dialog; a failure is said in a message box. Returns whether the files were written.
    bool savePdf(const QString& path);
    // Prints on the printer as set up, as "印刷…" does after its print dialog.
    bool printOn(QtPrintCanvas& canvas);

    QPrintPreviewWidget* preview() const { return preview_; }

    // PanelView: the panel's bookkeeping shows itself here.
    void setTicked(PanelControl box, bool ticked) override;
    void setEnabled(PanelControl button, bool enabled) override;
    void setValue(PanelControl, std::int32_t) override {}
    void runPrinterSetup() override;

signals:
    // The preview has been drawn again.
    void previewUpdated();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void buildControls();
    void sheetsEnabledChanged();
    void paintPreview(QPrinter* printer);
    void updatePreview();
    // Says in a message box that `what` failed; `why` is a message of the layers below, shown in
    // the user's language.
    void fail(const QString& what, const std::string& why);
    void saveWithDialog();

    // The panel keeps the table boxes and options; its stores are not used for sheets.
    ProblemStores stores_;
    WorksheetState state_;
    RandomSource random_;
    QtPrintCanvas unusedCanvas_;
    WorksheetPanel panel_{stores_, state_, random_, unusedCanvas_};
    QtPrintCanvas previewCanvas_;
    QtPrintCanvas printCanvas_;
    std::uint32_t seed_ = 0;

    std::vector<std::pair<QRadioButton*, const SheetKind*>> sheets_;
    std::array<QCheckBox*, PanelControlCount> boxes_{};
    QLineEdit* seedEdit_ = nullptr;
    QLabel* status_ = nullptr;
    QPrintPreviewWidget* preview_ = nullptr;
    bool previewShown_ = false;
};
