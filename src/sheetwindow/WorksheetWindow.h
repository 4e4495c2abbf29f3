// SPDX-License-Identifier: MIT
#pragma once

#include "sheetwindow/ChildChoice.h"
#include "sheetwindow/ClassListRow.h"
#include "sheetwindow/JobFollower.h"
#include "sheetwindow/SheetPreview.h"
#include "worksheets/SheetJob.h"
#include "worksheets/WorksheetSetup.h"
#include "worksheets/WorksheetState.h"
#include "worksheets/qt/QtPrintCanvas.h"

#include <QAbstractButton>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPrintPreviewWidget;
class QPrinter;
class QPushButton;
class QRadioButton;
class QSpinBox;
class KukuChoices;
class TableBoxes;

// The worksheet window for parents and teachers: the choice of sheet on the left (the presets,
// にがてプリント with its choice of child from the record or of a class's folder, and the two sheets of chosen tables), the table boxes with "全部" and "クリア" kept by
// the worksheet set-up's rules, the name field and answer sheet options, the number that makes
// a sheet again; on the right a live preview of the sheet and its answer sheet. Printing goes
// through the system's print dialog, saving writes the PDF pair as the command line does.
//
// The sheet chosen stays chosen: nothing but the user changes it. The table boxes belong to the
// sheets of chosen tables; for a sheet of fixed problems they are disabled and a line says what
// the sheet holds. A sheet of chosen tables with no table ticked can be neither printed nor saved,
// nor can a にがてプリント whose record shows no にがて: a line says why in place of the preview.
// The record is read, beside the window, each time にがてプリント is chosen; it is never changed.
class WorksheetWindow : public QWidget {
    Q_OBJECT
public:
    explicit WorksheetWindow(QWidget* parent = nullptr);
    // Waits for the question to the print service, which is bounded, when it is still out.
    ~WorksheetWindow() override;

    // What the window would print now.
    SheetChoice choice() const;
    // Whether the chosen sheet can be made now: a sheet of chosen tables needs a table from 1 to 9,
    // a にがてプリント a child whose record shows what the child finds hard.
    bool canMakeSheet() const;
    // Chooses a new problem number at random and shows it.
    void drawNewSeed();
    // Asks once before replacing files of the pair that exist, then saves; see savePdf.
    bool saveAfterAsking(const QString& path);
    // Writes the sheet (and answer sheet) to path as "PDFに保存…" does after its file dialog and
    // question; a failure is said in a message box. Returns whether the files were written.
    bool savePdf(const QString& path);
    // Prints on the printer as set up, as "印刷…" does after its print dialog: the sheet in the
    // copies set there, the answer sheet once, each job named by what it holds.
    bool printOn(QtPrintCanvas& canvas);
    // Reads a class list as "名簿…" does after its file dialog: a sheet for each name from then on.
    // A list that cannot be read is said in a message box and changes nothing.
    bool readClassListFile(const QString& path);

    // Reads a class's folder beside the window as 「クラスのフォルダー…」 does after its dialog, and
    // chooses it for にがてプリント: a sheet for each pupil whose record makes one, by name.
    void readClassFolder(const QString& folder) { child_.readClass(folder); }

    // The preview, made once the window's first frame is painted (null until then); see makePreview.
    QPrintPreviewWidget* preview() const { return sheetPreview_ ? sheetPreview_->preview() : nullptr; }

    // "印刷…": the system's print dialog, then printOn the printer chosen there.
    void runPrinterSetup();

signals:
    // The preview has been drawn again.
    void previewUpdated();
    // The window's first frame is painted: what start-up left for later may run now.
    void firstFramePainted();

protected:
    void paintEvent(QPaintEvent* event) override;
    // Coming back to the window (from the drill window, where a name may have been made) reads
    // the record again while a child's sheet is chosen.
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildChoices();
    QCheckBox* addOptionBox(QWidget* parent, const char* caption, bool ticked, void (WorksheetSetup::*set)(bool));
    QWidget* buildDetails(QWidget* choices);
    QWidget* buildSeedRow(QWidget* parent);
    QWidget* buildSheetCountRow(QWidget* parent);
    void chooseClassList();
    void useClassList(const std::vector<std::string>& names, const QString& file);
    void describeSheets(const SheetChoice& chosen);
    QWidget* buildActions();
    void fitIntoScreen();
    void choiceChanged();
    void paintPreview(QtPrintCanvas& canvas, QPrinter* printer);
    void describePreview();
    void announce(const QString& status);
    void makeAccessible();
    void sayStatus();
    // Says in a message box and in the status line what failed, and why.
    void fail(const QString& what, const std::string& why);
    void saveWithDialog();
    // Asks for a class's folder and opens the class window on it.
    // 「クラス…」: a teacher's class, from the folder of her pupils' files or from the school's
    // server, in a window of its own.
    QPushButton* makeClassButton(QWidget* parent);
    void openClassWindow();
    void openServerClassWindow();
    // Where the save and class list dialogs start: the folder last saved to while it is there,
    // else the user's documents folder, or home when there is none.
    QString dialogFolder() const;
    // Runs work on a thread of its own while the window goes on answering: the status line says
    // what it waits for until the wait is over, and "やめる" gives up the wait (the work then ends
    // within moments). Returns false when the user gave it up.
    bool waitFor(const QString& what, const std::function<void()>& work);

    // The table boxes and the print options, by the set-up's rules.
    WorksheetState state_;
    WorksheetSetup setup_{state_};
    TableBoxes* tables_ = nullptr;
    KukuChoices* kuku_ = nullptr;  // the order, the blank chart and the paper
    QCheckBox* answersBox_ = nullptr;
    QtPrintCanvas printCanvas_;
    std::uint32_t seed_ = 0;
    QString saveFolder_;  // the folder last saved to from the save dialog; empty until then

    std::vector<std::pair<QRadioButton*, const SheetKind*>> sheets_;
    QLineEdit* seedEdit_ = nullptr;
    QPushButton* printButton_ = nullptr;
    QPushButton* saveButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;  // shown while the window waits on the print service or a lock
    QLabel* status_ = nullptr;
    QWidget* details_ = nullptr;   // the right column of choices, shown after the first frame
    QLabel* followers_ = nullptr;  // above the preview: how many sheets follow the one shown
    QSpinBox* sheetCount_ = nullptr;
    std::unique_ptr<ClassListRow> classList_;

    // にがてプリント's child, from the record read beside the window.
    ChildChoice child_{this, [this] { choiceChanged(); }, [this] { return dialogFolder(); }};
    // The preview, or in its place why there is no sheet; made after the choices.
    std::unique_ptr<SheetPreview> sheetPreview_;
    bool firstFramePainted_ = false;
    // Jobs sent that had not ended, followed until they have; the status line then says so. The
    // next print, whatever becomes of it, stops the following.
    JobFollower jobs_{this, [this] { announce(tr("印刷がおわりました")); }};
    QPointer<QAbstractButton> announcedOn_;
};
