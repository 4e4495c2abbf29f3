// SPDX-License-Identifier: MIT
#pragma once

#include "worksheets/SheetJob.h"

#include <QObject>

#include <utility>
#include <vector>

class QCheckBox;
class QComboBox;
class QRadioButton;
class QWidget;

// The worksheet window's choices for the sheets of 九九 as taught, and the paper of every sheet: the
// 九九プリント's order (the drill's orders, じゅんばん first), 「こたえをかかない」 for the 九九ひょう,
// and the paper (A4 unless chosen). The order and the blank chart are offered only while their
// sheet is chosen. Each change is signalled.
class KukuChoices : public QObject {
    Q_OBJECT
public:
    explicit KukuChoices(QWidget* parent);

    // The group of order and blank chart, and the row of the paper.
    QWidget* sheetWays() const { return ways_; }
    QWidget* paperRow() const { return paperRow_; }

    // Writes the order, the blank chart and the paper into the choice; the cards, whose backs are
    // their answers, have no answer sheet.
    void fill(SheetChoice& choice) const;
    // Offers the order and the blank chart where the chosen sheet takes them.
    void showSheet(const SheetChoice& choice);

signals:
    void changed();

private:
    QWidget* ways_ = nullptr;
    QWidget* paperRow_ = nullptr;
    std::vector<std::pair<QRadioButton*, DrillOrder>> orders_;
    QCheckBox* blank_ = nullptr;
    QComboBox* paper_ = nullptr;
};
