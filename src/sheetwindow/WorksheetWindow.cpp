// SPDX-License-Identifier: MIT
#include "sheetwindow/WorksheetWindow.h"

#include "qtsupport/AppIdentity.h"
#include "qtsupport/FontSubstitutions.h"
#include "qtsupport/Text.h"
#include "qtsupport/Translations.h"
#include "worksheets/qt/PrintService.h"
#include "worksheets/qt/SheetPdfs.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QRegularExpressionValidator>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Which preset each of the panel's enabled buttons stands for.
struct PresetButton {
    PanelControl button;
    std::size_t preset;
};
constexpr PresetButton PresetButtons[]{{Button4, 0}, {Button9, 1}, {Button7, 2}};

} // namespace

WorksheetWindow::WorksheetWindow(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("WorksheetWindow"));
    setWindowTitle(QStringLiteral("Velmora　プリントをつくる"));
    setWindowIcon(programIcon());
    QFont font = fontByName(QString::fromUtf8(WindowFace));
    font.setPixelSize(14);
    setFont(font);

    previewCanvas_.printer().setOutputFormat(QPrinter::PdfFormat);
    previewCanvas_.printer().setPageSize(QPageSize(QPageSize::A4));
    previewCanvas_.keepMinimumMargins();

    panel_.FormCreate();
    buildControls();
    panel_.setView(this);
    // A fits a 1366 × 768 screen with room for the desktop's panels.
    resize(1200, 680);
    drawNewSeed();
}

void WorksheetWindow::buildControls()
{
    auto* controls = new QWidget(this);
    controls->setFixedWidth(330);
    auto* column = new QVBoxLayout(controls);

    auto* sheets = new QGroupBox(QStringLiteral("プリント"), controls);
    auto* sheetColumn = new QVBoxLayout(sheets);
    std::vector<const SheetKind*> kinds;
    for (const Preset& p : Presets)
        kinds.push_back(p.sheet);
    kinds.push_back(&ChosenTimesTablesSheet);
    kinds.push_back(&ChosenDivisionSheet);
    for (const SheetKind* kind : kinds) {
        auto* choice = new QRadioButton(qText(kind->caption), sheets);
        sheetColumn->addWidget(choice);
        sheets_.emplace_back(choice, kind);
        connect(choice, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                updatePreview();
        });
    }
    sheets_.front().first->setChecked(true);
    column->addWidget(sheets);

    auto* tables = new QGroupBox(QStringLiteral("段"), controls);
    auto* grid = new QGridLayout(tables);
    const auto addBox = [this](QWidget* parent, PanelControl control) {
        auto* box = new QCheckBox(qText(boxCaption(control)), parent);
        box->setChecked(panel_.isTicked(control));
        boxes_[static_cast<std::size_t>(control)] = box;
        connect(box, &QCheckBox::clicked, this, [this, control](bool ticked) {
            panel_.setTicked(control, ticked);
            updatePreview();
        });
        return box;
    };
    for (int n = 0; n < 10; ++n)
        grid->addWidget(addBox(tables, tableBox(n + 1)), n % 5, n / 5);
    grid->addWidget(addBox(tables, CheckBox11), 5, 0);
    auto* clear = new QPushButton(qText(ClearTablesCaption), tables);
    connect(clear, &QPushButton::clicked, this, [this] {
        panel_.ClearTableChoice();
        updatePreview();
    });
    grid->addWidget(clear, 5, 1);
    column->addWidget(tables);

    column->addWidget(addBox(controls, CheckBox12));
    column->addWidget(addBox(controls, CheckBox13));

    auto* seedRow = new QHBoxLayout;
    seedRow->addWidget(new QLabel(QStringLiteral("問題の番号"), controls));
    seedEdit_ = new QLineEdit(controls);
    seedEdit_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{1,10}")), seedEdit_));
    connect(seedEdit_, &QLineEdit::textEdited, this, [this](const QString& text) {
        bool ok = false;
        const qulonglong value = text.toULongLong(&ok);
        if (ok && value <= 0xFFFFFFFFull) {
            seed_ = static_cast<std::uint32_t>(value);
            updatePreview();
        }
    });
    seedRow->addWidget(seedEdit_);
    auto* another = new QPushButton(QStringLiteral("べつの問題"), controls);
    connect(another, &QPushButton::clicked, this, &WorksheetWindow::drawNewSeed);
    seedRow->addWidget(another);
    column->addLayout(seedRow);

    auto* print = new QPushButton(QStringLiteral("印刷…"), controls);
    connect(print, &QPushButton::clicked, this, &WorksheetWindow::runPrinterSetup);
    auto* save = new QPushButton(QStringLiteral("PDFに保存…"), controls);
    connect(save, &QPushButton::clicked, this, &WorksheetWindow::saveWithDialog);
    column->addWidget(print);
    column->addWidget(save);
    status_ = new QLabel(controls);
    status_->setWordWrap(true);
    column->addWidget(status_);
    column->addStretch();

    preview_ = new QPrintPreviewWidget(&previewCanvas_.printer(), this);
    // The sheet and its answer sheet side by side, the whole of both in view.
    preview_->setViewMode(QPrintPreviewWidget::AllPagesView);
    preview_->setZoomMode(QPrintPreviewWidget::FitInView);
    connect(preview_, &QPrintPreviewWidget::paintRequested, this, &WorksheetWindow::paintPreview);

    auto* row = new QHBoxLayout(this);
    row->addWidget(controls);
    row->addWidget(preview_, 1);
    // Laying out the sheets for the preview waits until the window's first frame is painted.
    preview_->hide();
    sheetsEnabledChanged();
}

void WorksheetWindow::paintEvent(QPaintEvent* event)
{
    if (preview_->isHidden() && !previewShown_) {
        previewShown_ = true;
        QTimer::singleShot(0, preview_, &QWidget::show);
    }
    QWidget::paintEvent(event);
}

SheetChoice WorksheetWindow::choice() const
{
    SheetChoice choice;
    for (const auto& [button, kind] : sheets_)
        if (button->isChecked())
            choice.sheet = kind;
    for (std::int32_t box = 1; box <= TableChoice::BoxCount; ++box)
        choice.tables.setChecked(box, panel_.isTicked(tableBox(box)));
    choice.nameField = panel_.isTicked(CheckBox12);
    choice.answers = panel_.isTicked(CheckBox13);
    choice.seed = seed_;
    return choice;
}

void WorksheetWindow::drawNewSeed()
{
    seed_ = QRandomGenerator::global()->generate();
    seedEdit_->setText(QString::number(seed_));
    updatePreview();
}

void WorksheetWindow::setTicked(PanelControl box, bool ticked)
{
    if (QCheckBox* b = boxes_[static_cast<std::size_t>(box)]) {
        const QSignalBlocker quiet(b);
        b->setChecked(ticked);
    }
    sheetsEnabledChanged();
}

void WorksheetWindow::setEnabled(PanelControl, bool) { sheetsEnabledChanged(); }

// The presets follow the panel's enabling; a sheet of chosen tables needs a table from 1 to 9.
// A chosen sheet that can no longer be made gives way to one that can.
void WorksheetWindow::sheetsEnabledChanged()
{
    if (sheets_.empty())
        return;
    for (const PresetButton& p : PresetButtons)
        sheets_[p.preset].first->setEnabled(panel_.isEnabled(p.button));
    bool anyTable = false;
    for (std::int32_t box = 1; box <= 9; ++box)
        anyTable = anyTable || panel_.isTicked(tableBox(box));
    for (std::size_t i = std::size(Presets); i < sheets_.size(); ++i)
        sheets_[i].first->setEnabled(anyTable);
    for (std::size_t i = 0; i < sheets_.size(); ++i) {
        if (sheets_[i].first->isChecked() && !sheets_[i].first->isEnabled()) {
            // The times tables give way to the chosen times tables, the divisions to the chosen
            // divisions, or to the hard divisions, which need no table.
            const std::size_t instead = !anyTable ? 3 : i == 0 ? std::size(Presets) : std::size(Presets) + 1;
            sheets_[instead].first->setChecked(true);
        }
    }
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
    const bool made = makeSheet(choice(), previewCanvas_, error);
    previewCanvas_.finishPages();
    status_->setText(made ? QString() : QStringLiteral("このプリントはつくれません：") + qText(translatedMessage(error)));
    emit previewUpdated();
}

void WorksheetWindow::fail(const QString& what, const std::string& why)
{
    auto* box = new QMessageBox(QMessageBox::Warning, windowTitle(), what, QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("Failure"));
    box->setInformativeText(qText(translatedMessage(why)));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

void WorksheetWindow::saveWithDialog()
{
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("PDFに保存"),
                                                      QDir::home().filePath(QStringLiteral("プリント.pdf")),
                                                      QStringLiteral("PDF (*.pdf)"));
    if (!path.isEmpty())
        savePdf(path);
}

bool WorksheetWindow::savePdf(const QString& path)
{
    std::string error;
    if (!writeSheetPdfs(choice(), QFile::encodeName(path).toStdString(), error)) {
        fail(QStringLiteral("PDFを保存できませんでした。"), error);
        return false;
    }
    status_->setText(QStringLiteral("保存しました：") + path);
    return true;
}

void WorksheetWindow::runPrinterSetup()
{
    std::string error;
    if (!printServiceAnswers(error)) {
        fail(QStringLiteral("印刷できませんでした。"), error);
        return;
    }
    if (QPrinterInfo::availablePrinterNames().isEmpty()) {
        fail(QStringLiteral("印刷できませんでした。"), QT_TRANSLATE_NOOP("velmora", "no printer is installed; save a PDF instead"));
        return;
    }
    QPrintDialog dialog(&printCanvas_.printer(), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Printing to a file from the dialog writes the PDFs as saving does.
    if (printCanvas_.printer().outputFormat() == QPrinter::PdfFormat) {
        savePdf(printCanvas_.printer().outputFileName());
        return;
    }
    printCanvas_.keepMinimumMargins();
    printOn(printCanvas_);
}

bool WorksheetWindow::printOn(QtPrintCanvas& canvas)
{
    std::string error;
    canvas.forgetPrintJobs();
    if (!makeSheet(choice(), canvas, error)) {
        fail(QStringLiteral("印刷できませんでした。"), error);
        return false;
    }
    // Sent is not printed: the queue, the job and whether it waits.
    QStringList jobs;
    for (const std::string& line : describeJobs(canvas.printJobs()))
        jobs << qText(line);
    status_->setText(jobs.join(QStringLiteral("\n")));
    return true;
}
