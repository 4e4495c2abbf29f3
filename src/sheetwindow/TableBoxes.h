// SPDX-License-Identifier: MIT
#pragma once

#include "worksheets/WorksheetSetup.h"

#include <QGroupBox>

#include <array>

class QCheckBox;
class QLabel;
class QPushButton;
struct SheetChoice;

// The worksheet window's group "段": the line of what the chosen sheet holds, the ten table boxes
// (1 to 5 down the left column, 6 to 9 and 0 down the right, as Tab goes), "全部" and "クリア".
// A click goes to the set-up's rules and the boxes then show the set-up as it is; the set-up is
// the truth, the boxes only show it.
class TableBoxes : public QGroupBox {
    Q_OBJECT
public:
    TableBoxes(WorksheetSetup& setup, QWidget* parent);

    // Shows the tables the chosen sheet holds: the set-up's ticks for a sheet of chosen tables,
    // the boxes enabled; the sheet's own for a fixed one (1 to 9 for the sheets of the tables,
    // none for the divisions with a remainder), the boxes disabled, while the set-up's ticks
    // stay for the next sheet of chosen tables.
    void showSheet(const SheetChoice& chosen);
    // Puts the line above the boxes; false when it said that already.
    bool sayHolds(const QString& holds);
    QString holds() const;

signals:
    // The user ticked, un-ticked or cleared; the set-up has followed.
    void changed();

private:
    QCheckBox* addBox(const QString& caption);
    void showTicks(const std::array<bool, TableChoice::BoxCount>& tables, bool all);

    WorksheetSetup& setup_;
    QLabel* holds_ = nullptr;
    std::array<QCheckBox*, TableChoice::BoxCount> tableBoxes_{};  // the tenth is the zero table
    QCheckBox* allTables_ = nullptr;
    QPushButton* clear_ = nullptr;
};
