// SPDX-License-Identifier: MIT
#include "sheetwindow/KukuChoices.h"

#include "drill/DrillModes.h"
#include "sheetwindow/LabelledRow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

// Builds the controls and carries their state into a SheetChoice. The widgets belong to parent,
// not to this object, which keeps pointers to them. A change emits changed() without a value; the
// state is read by fill(), while showSheet() goes the other way and only enables or disables.
KukuChoices::KukuChoices(QWidget* parent) : QObject(parent)
{
    auto* group = new QGroupBox(tr("九九のならべかた"), parent);
    group->setObjectName(QStringLiteral("KukuWays"));
    auto* column = new QVBoxLayout(group);
    auto* orderRow = new QHBoxLayout;
    column->addLayout(orderRow);
    // In order first: a sheet of the 段 as they are recited.
    for (const DrillOrder order : {DrillOrder::Rising, DrillOrder::Falling, DrillOrder::Shuffled}) {
        const DrillOrderRow& row = drillOrderRow(order);
        auto* button = new QRadioButton(QCoreApplication::translate("DrillChoicePanel", row.caption), group);
        button->setObjectName(QString::fromUtf8(row.key));
        orderRow->addWidget(button);
        orders_.emplace_back(button, order);
        connect(button, &QRadioButton::toggled, this, [this](bool on) {
            // Choosing another order toggles two buttons, one off and one on; only the one going
            // on signals, so a change is told once.
            if (on)
                emit changed();
        });
    }
    orders_.front().first->setChecked(true);
    blank_ = new QCheckBox(tr("九九ひょうのこたえをかかない"), group);
    blank_->setObjectName(QStringLiteral("ChartBlank"));
    connect(blank_, &QCheckBox::toggled, this, &KukuChoices::changed);
    column->addWidget(blank_);
    ways_ = group;

    paper_ = new QComboBox(parent);
    paper_->setObjectName(QStringLiteral("SheetPaper"));
    for (const PaperRow& row : Papers)
        paper_->addItem(QString::fromUtf8(row.name));
    connect(paper_, &QComboBox::currentIndexChanged, this, &KukuChoices::changed);
    paperRow_ = labelledRow(parent, tr("用紙"), paper_, tr("大きい用紙では、問題のあいだが広くなります"));
}

void KukuChoices::fill(SheetChoice& choice) const
{
    for (const auto& [button, order] : orders_)
        if (button->isChecked())
            choice.order = order;
    // The box keeps its tick while disabled, so the sheet is asked too. The caller must have set
    // the sheet in choice before this.
    choice.blank = takesBlank(choice) && blank_->isChecked();
    // The box was filled in the order of Papers, so its index is the paper's. With nothing
    // selected the index is -1, which becomes 0, the first paper.
    choice.paper = Papers.at(static_cast<std::size_t>(std::max(0, paper_->currentIndex()))).paper;
    if (printsTwoSided(choice))
        choice.answers = false;
}

void KukuChoices::showSheet(const SheetChoice& choice)
{
    // Disabling leaves the checked order as it is, so it is still there when a sheet takes it
    // again.
    for (const auto& [button, order] : orders_)
        button->setEnabled(takesOrder(choice));
    blank_->setEnabled(takesBlank(choice));
}
