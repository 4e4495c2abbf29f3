// SPDX-License-Identifier: MIT
#include "drillwindow/DrillChoicePanel.h"

#include "drill/DrillModes.h"
#include "drillwindow/WindowStyle.h"
#include "qtsupport/Translations.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>
#include <span>

namespace {

// The panel's own measures in layout pixels, scaled with the window.
constexpr int FontPixels = 19;  // the size of the drill-length choice: no font of a size of its own
constexpr int Spacing = 4;
constexpr int Margin = 6;

// An item for each row of a choice's table (the answer forms, the orders), in the table's order;
// an item's id is its row's place in the table.
template <typename Row>
QButtonGroup* radioItems(QGroupBox* group, std::span<const Row> rows)
{
    auto* column = new QVBoxLayout(group);
    auto* buttons = new QButtonGroup(group);
    int id = 0;
    for (const Row& row : rows) {
        auto* item = new QRadioButton(QCoreApplication::translate("DrillChoicePanel", row.caption), group);
        item->setObjectName(QString::fromLatin1(row.key));
        buttons->addButton(item, id++);
        column->addWidget(item);
    }
    buttons->button(0)->setChecked(true);
    return buttons;
}

} // namespace

DrillChoicePanel::DrillChoicePanel(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("DrillChoices"));
    setAccessibleName(tr("れんしゅうのえらびかた"));
    auto* column = new QVBoxLayout(this);

    // The 段: 「ぜんぶ」 on top, then 1 to 9 in three columns, as a 段 table reads.
    groups_[0] = new QGroupBox(tr("れんしゅうする段"), this);
    auto* grid = tablesGrid_ = new QGridLayout(groups_[0]);
    tableBoxes_[0] = new QCheckBox(tr("ぜんぶ"), groups_[0]);
    tableBoxes_[0]->setObjectName(QStringLiteral("TableAll"));
    grid->addWidget(tableBoxes_[0], 0, 0, 1, 3);
    for (int t = 1; t <= 9; ++t) {
        // Three stand in a row at every size, so a box has a short caption of its own (「2の段」,
        // "2×"); a screen reader says the 段's whole name.
        tableBoxes_[t] = new QCheckBox(tr("%1の段", "a box of the tables to practise, three in a row").arg(t), groups_[0]);
        tableBoxes_[t]->setAccessibleName(tableWord(t));
        tableBoxes_[t]->setObjectName(QStringLiteral("Table%1").arg(t));
        grid->addWidget(tableBoxes_[t], 1 + (t - 1) / 3, (t - 1) % 3);
    }
    for (int t = 0; t <= 9; ++t)
        connect(tableBoxes_[t], &QCheckBox::clicked, this, [this, t] { tableClicked(t); });

    groups_[1] = new QGroupBox(tr("もとめるもの"), this);
    forms_ = radioItems(groups_[1], answerForms());
    groups_[2] = new QGroupBox(tr("ならべかた"), this);
    orders_ = radioItems(groups_[2], drillOrders());
    connect(forms_, &QButtonGroup::idClicked, this, [this](int id) {
        choice_.form = answerForms()[static_cast<std::size_t>(id)].form;
        emit changed(choice_);
    });
    connect(orders_, &QButtonGroup::idClicked, this, [this](int id) {
        choice_.order = drillOrders()[static_cast<std::size_t>(id)].order;
        emit changed(choice_);
    });

    column->addWidget(groups_[0]);
    column->addWidget(groups_[1]);
    // The orders' captions are short: the row beside them has room for a part (addBesideOrders).
    ordersRow_ = new QHBoxLayout;
    ordersRow_->addWidget(groups_[2], 1);
    column->addLayout(ordersRow_);
    column->addStretch();
    useChoiceStyle(this);
    showChoice();
}

void DrillChoicePanel::setChoice(const DrillChoice& choice)
{
    choice_ = choice;
    showChoice();
}

void DrillChoicePanel::tableClicked(int table)
{
    // 「ぜんぶ」 clicked: all nine, whether it was ticked or not.
    choice_.tables = table == 0 ? DrillTables() : choice_.tables.with(table, tableBoxes_[table]->isChecked());
    showChoice();
    emit changed(choice_);
}

void DrillChoicePanel::showChoice()
{
    tableBoxes_[0]->setChecked(choice_.tables.isAll());
    for (int t = 1; t <= 9; ++t)
        tableBoxes_[t]->setChecked(!choice_.tables.isAll() && choice_.tables.has(t));
    forms_->button(static_cast<int>(choice_.form))->setChecked(true);
    orders_->button(static_cast<int>(choice_.order))->setChecked(true);
}

QList<QWidget*> DrillChoicePanel::focusOrder() const
{
    QList<QWidget*> order(tableBoxes_.begin(), tableBoxes_.end());
    if (besideAll_)
        order << besideAll_;
    for (const QButtonGroup* group : {forms_, orders_})
        for (QAbstractButton* item : group->buttons())
            order << item;
    return order;
}

void DrillChoicePanel::addBelow(QWidget* part)
{
    auto* column = static_cast<QVBoxLayout*>(layout());
    // Above the stretch that keeps the column at the top.
    column->insertWidget(column->count() - 1, part);
    useChoiceStyle(part);
}

void DrillChoicePanel::addBesideOrders(QWidget* part)
{
    part->setParent(this);
    ordersRow_->addWidget(part, 1, Qt::AlignTop);
    useChoiceStyle(part);
}

void DrillChoicePanel::addBesideAll(QWidget* part)
{
    part->setParent(groups_[0]);
    tablesGrid_->removeWidget(tableBoxes_[0]);
    tablesGrid_->addWidget(tableBoxes_[0], 0, 0);
    tablesGrid_->addWidget(part, 0, 1, 1, 2);
    besideAll_ = part;
    useChoiceStyle(part);
}

void DrillChoicePanel::place(const QRect& geometry, double factor)
{
    const auto scaled = [factor](int pixels) { return std::max(1, static_cast<int>(std::lround(pixels * factor))); };
    setFont(windowFont(scaled(FontPixels)));
    for (QLayout* layout : findChildren<QLayout*>()) {
        // Only the column's own: a list's popup is a window of its own, laid out by its box.
        if (layout->parentWidget() && layout->parentWidget()->window() != window())
            continue;
        layout->setSpacing(scaled(Spacing));
        layout->setContentsMargins(scaled(Margin), scaled(Margin), scaled(Margin), scaled(Margin));
    }
    // The row beside the orders adds no margin of its own to the column's.
    ordersRow_->setContentsMargins(0, 0, 0, 0);
    setGeometry(geometry);
}
