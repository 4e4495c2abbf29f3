// SPDX-License-Identifier: MIT
// The worksheet window's right column of choices: the tables, the problem number, how many sheets,
// the class list, and the orders and paper of the sheets of the tables as taught.
#include "sheetwindow/WorksheetWindow.h"

#include "sheetwindow/ClassListRow.h"
#include "sheetwindow/KukuChoices.h"
#include "sheetwindow/LabelledRow.h"
#include "sheetwindow/SeedValidator.h"
#include "sheetwindow/TableBoxes.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

QWidget* WorksheetWindow::buildDetails(QWidget* choices)
{
    // The right column, what the chosen sheet holds and how many, is drawn right after the window's
    // first frame, which shows the sheets and the buttons: its place is kept from the start, so
    // nothing moves when it comes.
    details_ = new QWidget(choices);
    details_->setObjectName(QStringLiteral("ChoiceDetails"));
    auto* right = new QVBoxLayout(details_);
    right->setContentsMargins(0, 0, 0, 0);
    QSizePolicy placeKept = details_->sizePolicy();
    placeKept.setRetainSizeWhenHidden(true);
    details_->setSizePolicy(placeKept);
    details_->hide();
    tables_ = new TableBoxes(setup_, choices);
    connect(tables_, &TableBoxes::changed, this, &WorksheetWindow::choiceChanged);
    right->addWidget(tables_);
    right->addWidget(buildSeedRow(choices));
    right->addWidget(buildSheetCountRow(choices));
    classList_ = std::make_unique<ClassListRow>(
        choices, [this] { chooseClassList(); }, [this] { useClassList({}, {}); });
    right->addWidget(classList_->widget());
    kuku_ = new KukuChoices(choices);
    connect(kuku_, &KukuChoices::changed, this, &WorksheetWindow::choiceChanged);
    right->addWidget(kuku_->sheetWays());
    right->addWidget(kuku_->paperRow());
    right->addStretch();
    return details_;
}

QWidget* WorksheetWindow::buildSeedRow(QWidget* parent)
{
    seedEdit_ = new QLineEdit(parent);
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
    auto* another = new QPushButton(tr("べつの問題"), parent);
    connect(another, &QPushButton::clicked, this, &WorksheetWindow::drawNewSeed);
    return labelledRow(parent, tr("問題の番号"), seedEdit_,
                       tr("同じ番号なら同じ問題になります（0〜4294967295）"), another);
}

// A class set: this many different sheets, from the problem number on, each with its answer sheet.
QWidget* WorksheetWindow::buildSheetCountRow(QWidget* parent)
{
    sheetCount_ = new QSpinBox(parent);
    sheetCount_->setObjectName(QStringLiteral("SheetCount"));
    sheetCount_->setRange(1, MaxSheets);
    connect(sheetCount_, &QSpinBox::valueChanged, this, &WorksheetWindow::choiceChanged);
    return labelledRow(parent, tr("まい数"), sheetCount_,
                       tr("ちがう問題のプリントを、問題の番号から順につくります"));
}
