// SPDX-License-Identifier: MIT
#include "sheetwindow/WorksheetWindow.h"

#include "qtsupport/FontSubstitutions.h"
#include "qtsupport/Text.h"
#include "qtsupport/Translations.h"
#include "sheetwindow/ClassListRow.h"
#include "sheetwindow/KukuChoices.h"
#include "sheetwindow/TableBoxes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QSpinBox>
#include <QStackedWidget>
#include <QThread>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The size the window opens at where the screen has room: a 1366 × 768 screen with the desktop's
// panels. A smaller screen gets the room it has, less what the window's frame takes.
constexpr QSize WantedSize(1200, 680);
constexpr QSize FrameAllowance(16, 48);

} // namespace

WorksheetWindow::WorksheetWindow(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("WorksheetWindow"));
    setWindowTitle(tr("Velmora　プリントをつくる"));
    QFont font = fontByName(QString::fromUtf8(WindowFace));
    font.setPixelSize(14);
    setFont(font);

    setup_.startWithEveryTable();
    // The choices scroll where the screen is short; printing, saving and the status stay in view.
    auto* scroll = new QScrollArea(this);
    scroll->setWidget(buildChoices());
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setMinimumWidth(scroll->widget()->sizeHint().width() +
                            scroll->verticalScrollBar()->sizeHint().width());
    auto* column = new QVBoxLayout;
    column->addWidget(scroll, 1);
    column->addWidget(buildActions());
    sheetPreview_ = std::make_unique<SheetPreview>(this, [this](QtPrintCanvas& canvas, QPrinter* printer) {
        paintPreview(canvas, printer);
    });
    auto* row = new QHBoxLayout(this);
    row->addLayout(column);
    auto* previewColumn = new QVBoxLayout;
    followers_ = new QLabel(this);
    followers_->setObjectName(QStringLiteral("Followers"));
    previewColumn->addWidget(followers_);
    previewColumn->addWidget(sheetPreview_->area(), 1);
    // Under the preview, where a long status takes room from the preview, not from the choices.
    previewColumn->addWidget(status_);
    row->addLayout(previewColumn, 1);
    makeAccessible();

    // The desktop's keys for printing and saving; Enter presses the focused button.
    connect(new QShortcut(QKeySequence::Print, this), &QShortcut::activated, this, [this] {
        if (printButton_->isEnabled())
            runPrinterSetup();
    });
    connect(new QShortcut(QKeySequence::Save, this), &QShortcut::activated, this, [this] {
        if (saveButton_->isEnabled())
            saveWithDialog();
    });
    for (QPushButton* button : findChildren<QPushButton*>())
        button->installEventFilter(this);

    fitIntoScreen();
    drawNewSeed();
    status_->clear();  // the status line is for what the user does
}

// Two columns, so that on a 1024 × 600 screen every choice is in view at once: the sheets and the
// print options on the left, the tables, the number and the class set on the right.
QWidget* WorksheetWindow::buildChoices()
{
    // Made inside the window, so that every choice is measured in the window's face from the start,
    // not first in the application's until the scroll area takes it.
    auto* choices = new QWidget(this);
    auto* columns = new QHBoxLayout(choices);
    auto* column = new QVBoxLayout;
    columns->addLayout(column);

    auto* sheets = new QGroupBox(tr("プリント"), choices);
    auto* sheetColumn = new QVBoxLayout(sheets);
    std::vector<const SheetKind*> kinds;
    // The presets, then the sheets of chosen tables that are sheets of their own, then the sheets
    // of 九九 as taught.
    const auto ofKuku = [](const SheetKind* sheet) {
        return std::find(std::begin(KukuSheets), std::end(KukuSheets), sheet) != std::end(KukuSheets);
    };
    for (const Preset& p : Presets)
        if (!ofKuku(p.sheet))
            kinds.push_back(p.sheet);
    for (const Preset& p : Presets)
        if (p.ofChosenTables && p.ofChosenTables != p.sheet)
            kinds.push_back(p.ofChosenTables);
    kinds.insert(kinds.end(), std::begin(KukuSheets), std::end(KukuSheets));
    for (const SheetKind* kind : kinds) {
        auto* choice = new QRadioButton(translatedText(kind->caption), sheets);
        sheetColumn->addWidget(choice);
        sheets_.emplace_back(choice, kind);
        connect(choice, &QRadioButton::toggled, this, [this, kind](bool on) {
            if (on && kind->tables == SheetTables::OfChild)
                child_.read();
            if (on)
                choiceChanged();
        });
    }
    sheets_.front().first->setChecked(true);
    sheetColumn->addWidget(child_.buildRow(sheets));
    column->addWidget(sheets);
    column->addWidget(addOptionBox(choices, NameFieldCaption, setup_.options().nameField, &WorksheetSetup::setNameField));
    answersBox_ = addOptionBox(choices, AnswerSheetCaption, setup_.options().answerSheet, &WorksheetSetup::setAnswerSheet);
    column->addWidget(answersBox_);
    column->addStretch();

    columns->addWidget(buildDetails(choices));
    return choices;
}

// "名前欄" or "答え": it shows the set-up's option, and a change goes to the set-up.
QCheckBox* WorksheetWindow::addOptionBox(QWidget* parent, const char* caption, bool ticked,
                                         void (WorksheetSetup::*set)(bool))
{
    auto* box = new QCheckBox(translatedText(caption), parent);
    box->setChecked(ticked);
    // Every change of the box, a click, a key or an assistive tool's toggle.
    connect(box, &QCheckBox::toggled, this, [this, set](bool ticked) {
        (setup_.*set)(ticked);
        choiceChanged();
    });
    return box;
}

QWidget* WorksheetWindow::buildActions()
{
    auto* actions = new QWidget(this);
    auto* row = new QHBoxLayout(actions);
    row->setContentsMargins(0, 0, 0, 0);
    printButton_ = new QPushButton(tr("印刷…"), actions);
    printButton_->setToolTip(QStringLiteral("Ctrl+P"));
    connect(printButton_, &QPushButton::clicked, this, &WorksheetWindow::runPrinterSetup);
    saveButton_ = new QPushButton(tr("PDFに保存…"), actions);
    saveButton_->setToolTip(QStringLiteral("Ctrl+S"));
    connect(saveButton_, &QPushButton::clicked, this, &WorksheetWindow::saveWithDialog);
    QPushButton* classButton = makeClassButton(actions);
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("Status"));
    status_->setWordWrap(true);
    cancelButton_ = new QPushButton(tr("やめる"), actions);
    cancelButton_->setObjectName(QStringLiteral("CancelWait"));
    cancelButton_->hide();
    row->addWidget(printButton_);
    row->addWidget(saveButton_);
    row->addWidget(cancelButton_);
    row->addStretch(1);
    row->addWidget(classButton);
    return actions;
}

void WorksheetWindow::fitIntoScreen()
{
    QSize size = WantedSize;
    if (const QScreen* screen = this->screen())
        size = size.boundedTo(screen->availableGeometry().size() - FrameAllowance);
    resize(size.expandedTo(minimumSizeHint()));
}

// Enter and Return press the focused push button, as Space does.
bool WorksheetWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        auto* button = qobject_cast<QPushButton*>(watched);
        if (button && button->isEnabled() && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
            button->click();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

SheetChoice WorksheetWindow::choice() const
{
    SheetChoice choice;
    for (const auto& [button, kind] : sheets_)
        if (button->isChecked())
            choice.sheet = kind;
    choice.tables = setup_.tables();
    choice.nameField = setup_.options().nameField;
    choice.answers = setup_.options().answerSheet;
    choice.seed = seed_;
    choice.sheets = sheetCount_ ? sheetCount_->value() : 1;
    kuku_->fill(choice);
    // にがてプリント is one child's, or a class's a sheet each: the names take the class list's place.
    if (ofChild(choice)) {
        choice.children = child_.chosen();
        if (child_.classChosen())
            choice.sheets = 1;
    } else {
        choice.names = classList_->names();
    }
    return choice;
}

bool WorksheetWindow::canMakeSheet() const
{
    const SheetChoice chosen = choice();
    if (ofChild(chosen))
        return child_.whyNoSheet().isEmpty();
    return !ofChosenTables(chosen) || !chosenTablesText(chosen.tables).empty();
}

void WorksheetWindow::drawNewSeed()
{
    seed_ = QRandomGenerator::global()->generate();
    seedEdit_->setText(QString::number(seed_));
    choiceChanged();
}

// The boxes, the line of what the sheet holds, printing and saving, and the preview follow the
// sheet and the tables chosen; the choice itself stays.
void WorksheetWindow::choiceChanged()
{
    // The first choice is made while the window is being built.
    if (!sheetPreview_)
        return;
    const SheetChoice chosen = choice();
    const bool tablesCount = ofChosenTables(chosen);
    tables_->showSheet(chosen);
    kuku_->showSheet(chosen);
    // The cards carry their answers on their backs.
    answersBox_->setEnabled(!printsTwoSided(chosen));
    sheetPreview_->setPaper(chosen.paper);
    describeSheets(chosen);

    const bool makeable = canMakeSheet();
    const bool child = ofChild(chosen);
    child_.setShown(child);
    // A class list is for the other sheets.
    classList_->widget()->setEnabled(!child);
    // A class list and a class's folder say how many sheets: one for each child.
    sheetCount_->setEnabled(child ? !child_.classChosen() : classList_->names().empty());
    const QString whyNoChildSheet = child && !makeable ? child_.whyNoSheet() : QString();
    sheetPreview_->setWhyNoChildSheet(whyNoChildSheet);
    const QString holds = child && !makeable ? whyNoChildSheet
                          : !tablesCount     ? translatedText(chosen.sheet->holds)
                          : makeable   ? tr("%1の問題").arg(qText(chosenTablesText(chosen.tables, translatedWord)))
                                       : sheetPreview_->noTablesText();
    if (tables_->sayHolds(holds))
        announce(holds);
    printButton_->setEnabled(makeable);
    saveButton_->setEnabled(makeable);
    sheetPreview_->show(makeable, child);
    const std::int32_t sheets = sheetCount(chosen);
    followers_->setText(sheets > 1 ? tr("1まいめ（番号 %1）。このあと %2まい、番号 %3 まで")
                                         .arg(seed_)
                                         .arg(sheets - 1)
                                         .arg(seed_ + static_cast<std::uint32_t>(sheets) - 1)
                                   : QString());
    followers_->setVisible(sheets > 1);
    describePreview();
    sheetPreview_->update();
}

// Coming back to the window (from the drill window, where a name may have been made) reads the
// record again while a child's sheet is chosen.
void WorksheetWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && choice().sheet->tables == SheetTables::OfChild)
        child_.read();
}
