// SPDX-License-Identifier: MIT
#include "sheetwindow/TableBoxes.h"

#include "qtsupport/Text.h"
#include "qtsupport/Translations.h"
#include "worksheets/SheetJob.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

// The window's texts are the window's in the catalogues.
TableBoxes::TableBoxes(WorksheetSetup& setup, QWidget* parent)
    : QGroupBox(QCoreApplication::translate("WorksheetWindow", "段"), parent), setup_(setup)
{
    auto* grid = new QGridLayout(this);
    holds_ = new QLabel(this);
    holds_->setObjectName(QStringLiteral("SheetHolds"));
    holds_->setWordWrap(true);
    grid->addWidget(holds_, 0, 0, 1, 2);
    // The boxes say what the drill window's choice of tables says.
    for (std::int32_t n = 1; n <= TableChoice::BoxCount; ++n) {
        // The remainder gives the tenth box the word for 0, while 1 to 9 keep their own number.
        QCheckBox* box = addBox(tableWord(n % 10));
        tableBoxes_[static_cast<std::size_t>(n - 1)] = box;
        // Every change of the box, a click, a key or an assistive tool's toggle; the set-up's own
        // changes are shown with the boxes' signals blocked.
        connect(box, &QCheckBox::toggled, this, [this, n](bool ticked) {
            // The set-up must hold the new tick before changed() goes out, since the window's slot
            // reads the tables back from it.
            setup_.TableBoxChanged(n, ticked);
            emit changed();
        });
        // Row 0 is the line of text, so n = 5 lands in row 5, column 0, n = 6 in row 1, column 1,
        // and n = 10 in row 5, column 1.
        grid->addWidget(box, 1 + (n - 1) % 5, (n - 1) / 5);
    }
    allTables_ = addBox(translatedText(AllTablesCaption));
    connect(allTables_, &QCheckBox::toggled, this, [this](bool ticked) {
        setup_.SelectAllTables(ticked);
        emit changed();
    });
    grid->addWidget(allTables_, 6, 0);
    clear_ = new QPushButton(translatedText(ClearTablesCaption), this);
    // No box is touched here: the ticks go when the slot on changed() calls showSheet, which reads
    // the set-up again.
    connect(clear_, &QPushButton::clicked, this, [this] {
        setup_.ClearTableChoice();
        emit changed();
    });
    grid->addWidget(clear_, 6, 1);
}

// The tick is set before the caller connects toggled, so building the boxes changes nothing in the
// set-up.
QCheckBox* TableBoxes::addBox(const QString& caption)
{
    auto* box = new QCheckBox(caption, this);
    box->setChecked(true);
    return box;
}

void TableBoxes::showSheet(const SheetChoice& chosen)
{
    const bool ofTicked = ofChosenTables(chosen);
    for (QCheckBox* box : tableBoxes_)
        box->setEnabled(ofTicked);
    allTables_->setEnabled(ofTicked);
    clear_->setEnabled(ofTicked);

    std::array<bool, TableChoice::BoxCount> shown{};
    if (ofTicked) {
        for (std::int32_t n = 1; n <= TableChoice::BoxCount; ++n)
            shown[static_cast<std::size_t>(n - 1)] = setup_.isTableTicked(n);
        showTicks(shown, setup_.allTables());
        return;
    }
    // A sheet without tables, or a child's, leaves every box un-ticked; another fixed sheet ticks
    // all but the zero table.
    const bool ofTables = chosen.sheet->tables != SheetTables::None && chosen.sheet->tables != SheetTables::OfChild;
    for (std::int32_t n = 1; n <= TableChoice::BoxCount; ++n)
        shown[static_cast<std::size_t>(n - 1)] = ofTables && n != TableChoice::ZeroTableBox;
    showTicks(shown, false);
}

// Signals are blocked box by box, because setChecked would otherwise emit toggled, write a fixed
// sheet's ticks over the user's in the set-up, and call showSheet again through changed().
void TableBoxes::showTicks(const std::array<bool, TableChoice::BoxCount>& tables, bool all)
{
    for (std::size_t i = 0; i < tables.size(); ++i) {
        const QSignalBlocker quiet(tableBoxes_[i]);
        tableBoxes_[i]->setChecked(tables[i]);
    }
    const QSignalBlocker quiet(allTables_);
    allTables_->setChecked(all);
}

// The window calls this on every change of choice and announces the line only on true, so an
// unchanged text is not announced again.
bool TableBoxes::sayHolds(const QString& holds)
{
    if (holds_->text() == holds)
        return false;
    holds_->setText(holds);
    return true;
}

QString TableBoxes::holds() const { return holds_->text(); }
