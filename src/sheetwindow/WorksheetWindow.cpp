// SPDX-License-Identifier: MIT
#include "sheetwindow/WorksheetWindow.h"

#include "qtsupport/FontSubstitutions.h"
#include "qtsupport/Text.h"
#include "qtsupport/Translations.h"
#include "sheetwindow/SeedValidator.h"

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

    panel_.FormCreate();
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
    buildPreviewArea();
    auto* row = new QHBoxLayout(this);
    row->addLayout(column);
    auto* previewColumn = new QVBoxLayout;
    followers_ = new QLabel(this);
    followers_->setObjectName(QStringLiteral("Followers"));
    previewColumn->addWidget(followers_);
    previewColumn->addWidget(previewArea_, 1);
    // Under the preview, where a long status takes room from the preview, not from the choices.
    previewColumn->addWidget(status_);
    row->addLayout(previewColumn, 1);
    panel_.setView(this);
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
    auto* choices = new QWidget;
    auto* columns = new QHBoxLayout(choices);
    auto* column = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    columns->addLayout(column);
    columns->addLayout(right);

    auto* sheets = new QGroupBox(tr("プリント"), choices);
    auto* sheetColumn = new QVBoxLayout(sheets);
    std::vector<const SheetKind*> kinds;
    // The presets, then the sheets of chosen tables that are sheets of their own.
    for (const Preset& p : Presets)
        kinds.push_back(p.sheet);
    for (const Preset& p : Presets)
        if (p.ofChosenTables && p.ofChosenTables != p.sheet)
            kinds.push_back(p.ofChosenTables);
    for (const SheetKind* kind : kinds) {
        auto* choice = new QRadioButton(translatedText(kind->caption), sheets);
        sheetColumn->addWidget(choice);
        sheets_.emplace_back(choice, kind);
        connect(choice, &QRadioButton::toggled, this, [this, kind](bool on) {
            if (on && kind->tables == SheetTables::OfChild)
                readRecord();
            if (on)
                choiceChanged();
        });
    }
    sheets_.front().first->setChecked(true);
    sheetColumn->addWidget(buildChildRow(sheets));
    column->addWidget(sheets);
    column->addWidget(addBox(choices, NameFieldBox));
    column->addWidget(addBox(choices, AnswerSheetBox));
    column->addStretch();

    right->addWidget(buildTables(choices));
    right->addWidget(buildSeedRow(choices));
    right->addWidget(buildSheetCountRow(choices));
    classListRow_ = buildClassListRow(choices);
    right->addWidget(classListRow_);
    right->addStretch();
    return choices;
}

// One of the panel's boxes: it shows the panel's state, and a click goes to the panel's rules.
QCheckBox* WorksheetWindow::addBox(QWidget* parent, PanelControl control)
{
    // The table boxes say what the drill window's choice of tables says.
    const std::int32_t table = tableOfBox(control) % 10;  // the tenth box is the zero table
    auto* box = new QCheckBox(isTableBox(control) ? tableWord(table) : translatedText(boxCaption(control)), parent);
    box->setChecked(panel_.isTicked(control));
    boxes_[static_cast<std::size_t>(control)] = box;
    // Every change of the box, a click, a key or an assistive tool's toggle; the panel's own
    // changes are shown with the box's signals blocked.
    connect(box, &QCheckBox::toggled, this, [this, control](bool ticked) {
        panel_.setTicked(control, ticked);
        choiceChanged();
    });
    return box;
}

QWidget* WorksheetWindow::buildTables(QWidget* parent)
{
    auto* tables = new QGroupBox(tr("段"), parent);
    auto* grid = new QGridLayout(tables);
    holds_ = new QLabel(tables);
    holds_->setObjectName(QStringLiteral("SheetHolds"));
    holds_->setWordWrap(true);
    grid->addWidget(holds_, 0, 0, 1, 2);
    // Reading order, as Tab goes: 1 to 5 down the left column, then 6 to 9 and 0 down the right.
    for (int n = 1; n <= TableChoice::BoxCount; ++n)
        grid->addWidget(addBox(tables, tableBox(n)), 1 + (n - 1) % 5, (n - 1) / 5);
    grid->addWidget(addBox(tables, AllTablesBox), 6, 0);
    clearButton_ = new QPushButton(translatedText(ClearTablesCaption), tables);
    connect(clearButton_, &QPushButton::clicked, this, [this] {
        panel_.ClearTableChoice();
        choiceChanged();
    });
    grid->addWidget(clearButton_, 6, 1);
    return tables;
}

namespace {

// A row of the choices: a caption, its field (named for screen readers as the caption says, with
// a description of what it does) and what else the row holds.
QWidget* labelledRow(QWidget* parent, const QString& caption, QWidget* field, const QString& description,
                     QWidget* beside = nullptr)
{
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(caption, row);
    label->setBuddy(field);
    field->setAccessibleName(caption);
    field->setAccessibleDescription(description);
    layout->addWidget(label);
    layout->addWidget(field, 1);
    if (beside)
        layout->addWidget(beside);
    return row;
}

} // namespace

QWidget* WorksheetWindow::buildSeedRow(QWidget* parent)
{
    seedEdit_ = new QLineEdit;
    seedEdit_->setObjectName(QStringLiteral("SeedEdit"));
    seedEdit_->setValidator(new SeedValidator(seedEdit_));
    // Typed, pasted or set by an assistive tool alike.
    connect(seedEdit_, &QLineEdit::textChanged, this, [this](const QString& text) {
        const std::optional<std::uint32_t> seed = seedOf(text.toStdString());
        if (seed && *seed != seed_) {
            seed_ = *seed;
            choiceChanged();
        }
    });
    auto* another = new QPushButton(tr("べつの問題"));
    connect(another, &QPushButton::clicked, this, &WorksheetWindow::drawNewSeed);
    return labelledRow(parent, tr("問題の番号"), seedEdit_,
                       tr("同じ番号なら同じ問題になります（0〜4294967295）"), another);
}

// にがてプリント's child, one of the names in the record; shown while that sheet is chosen.
QWidget* WorksheetWindow::buildChildRow(QWidget* parent)
{
    childChoice_ = new QComboBox;
    childChoice_->setObjectName(QStringLiteral("ChildChoice"));
    childChoice_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    connect(childChoice_, &QComboBox::currentIndexChanged, this, &WorksheetWindow::choiceChanged);
    childRow_ = labelledRow(parent, tr("だれのプリント"), childChoice_,
                            tr("きろくにある名前から、にがてプリントをつくる子をえらびます"));
    childRow_->hide();
    return childRow_;
}

// A class set: this many different sheets, from the problem number on, each with its answer sheet.
QWidget* WorksheetWindow::buildSheetCountRow(QWidget* parent)
{
    sheetCount_ = new QSpinBox;
    sheetCount_->setObjectName(QStringLiteral("SheetCount"));
    sheetCount_->setRange(1, MaxSheets);
    connect(sheetCount_, &QSpinBox::valueChanged, this, &WorksheetWindow::choiceChanged);
    return labelledRow(parent, tr("まい数"), sheetCount_,
                       tr("ちがう問題のプリントを、問題の番号から順につくります"));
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
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("Status"));
    status_->setWordWrap(true);
    cancelButton_ = new QPushButton(tr("やめる"), actions);
    cancelButton_->setObjectName(QStringLiteral("CancelWait"));
    cancelButton_->hide();
    row->addWidget(printButton_);
    row->addWidget(saveButton_);
    row->addWidget(cancelButton_);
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
    for (std::int32_t box = 1; box <= TableChoice::BoxCount; ++box)
        choice.tables.setChecked(box, panel_.isTicked(tableBox(box)));
    choice.nameField = panel_.isTicked(NameFieldBox);
    choice.answers = panel_.isTicked(AnswerSheetBox);
    choice.seed = seed_;
    choice.sheets = sheetCount_ ? sheetCount_->value() : 1;
    // にがてプリント is one child's: the child's name takes the class list's place.
    if (ofChild(choice)) {
        const int chosen = childChoice_->currentIndex();
        if (recordReading_ == RecordReading::Done && chosen >= 0 && chosen < static_cast<int>(children_.size()))
            choice.child = children_[static_cast<std::size_t>(chosen)];
    } else {
        choice.names = names_;
    }
    return choice;
}

bool WorksheetWindow::canMakeSheet() const
{
    const SheetChoice chosen = choice();
    if (ofChild(chosen))
        return whyNoChildSheet().isEmpty();
    return !ofChosenTables(chosen) || !chosenTablesText(chosen.tables).empty();
}

void WorksheetWindow::drawNewSeed()
{
    seed_ = QRandomGenerator::global()->generate();
    seedEdit_->setText(QString::number(seed_));
    choiceChanged();
}

void WorksheetWindow::setTicked(PanelControl box, bool ticked)
{
    if (QCheckBox* b = boxes_[static_cast<std::size_t>(box)]) {
        const QSignalBlocker quiet(b);
        b->setChecked(ticked);
    }
}

// The boxes, the line of what the sheet holds, printing and saving, and the preview follow the
// sheet and the tables chosen; the choice itself stays.
void WorksheetWindow::choiceChanged()
{
    // The first choice is made while the window is being built.
    if (!previewArea_)
        return;
    const SheetChoice chosen = choice();
    const bool tablesCount = ofChosenTables(chosen);
    for (std::int32_t box = 1; box <= TableChoice::BoxCount; ++box)
        boxes_[static_cast<std::size_t>(tableBox(box))]->setEnabled(tablesCount);
    boxes_[static_cast<std::size_t>(AllTablesBox)]->setEnabled(tablesCount);
    clearButton_->setEnabled(tablesCount);
    showTablesOfSheet(chosen);

    const bool makeable = canMakeSheet();
    const bool child = ofChild(chosen);
    childRow_->setVisible(child);
    // A class list is for the other sheets.
    classListRow_->setEnabled(!child);
    sheetCount_->setEnabled(names_.empty() || child);
    noChildSheet_->setText(child && !makeable ? whyNoChildSheet() : QString());
    const QString holds = child && !makeable ? noChildSheet_->text()
                          : !tablesCount     ? translatedText(chosen.sheet->holds)
                          : makeable   ? tr("%1の問題").arg(qText(chosenTablesText(chosen.tables, translatedWord)))
                                       : noTables_->text();
    if (holds_->text() != holds) {
        holds_->setText(holds);
        announce(holds);
    }
    printButton_->setEnabled(makeable);
    saveButton_->setEnabled(makeable);
    previewArea_->setCurrentWidget(!makeable ? static_cast<QWidget*>(child ? noChildSheet_ : noTables_)
                                 : preview_ ? static_cast<QWidget*>(preview_)
                                            : previewArea_->widget(0));
    const std::int32_t sheets = sheetCount(chosen);
    followers_->setText(sheets > 1 ? tr("1まいめ（番号 %1）。このあと %2まい、番号 %3 まで")
                                         .arg(seed_)
                                         .arg(sheets - 1)
                                         .arg(seed_ + static_cast<std::uint32_t>(sheets) - 1)
                                   : QString());
    followers_->setVisible(sheets > 1);
    describePreview();
    updatePreview();
}

// The table boxes show the tables the sheet holds: the ticked ones for a sheet of chosen tables,
// the sheet's own for a fixed one (1 to 9 for the sheets of the tables, none for the divisions
// with a remainder), while the ticks stay the panel's for the next sheet of chosen tables. Each
// sheet's choice carries what that sheet holds as its description.
void WorksheetWindow::showTablesOfSheet(const SheetChoice& chosen)
{
    const bool fixed = !ofChosenTables(chosen);
    const auto shows = [&](PanelControl box) {
        if (!fixed)
            return panel_.isTicked(box);
        if (chosen.sheet->tables == SheetTables::None || chosen.sheet->tables == SheetTables::OfChild)
            return false;
        return box == AllTablesBox ? false : box != tableBox(TableChoice::ZeroTableBox);
    };
    for (std::int32_t n = 1; n <= TableChoice::BoxCount; ++n)
        setTicked(tableBox(n), shows(tableBox(n)));
    setTicked(AllTablesBox, shows(AllTablesBox));
    const QString tables = qText(chosenTablesText(chosen.tables, translatedWord));
    for (const auto& [button, kind] : sheets_)
        button->setAccessibleDescription(kind->holds ? translatedText(kind->holds)
                                         : tables.isEmpty() ? noTables_->text()
                                                            : tr("%1の問題").arg(tables));
}

// A change the user should hear of: shown in the status line, and given for the while to the
// push button or box that has the focus as its description, which a screen reader speaks when it
// changes (the status line itself is not where the reader is).
void WorksheetWindow::announce(const QString& status)
{
    status_->setText(status);
    sayStatus();
    if (announcedOn_)
        announcedOn_->setAccessibleDescription(QString());
    // A sheet's choice keeps its own description, what that sheet holds.
    announcedOn_ = qobject_cast<QRadioButton*>(focusWidget()) ? nullptr : qobject_cast<QAbstractButton*>(focusWidget());
    if (announcedOn_)
        announcedOn_->setAccessibleDescription(status);
}
