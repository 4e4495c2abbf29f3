// SPDX-License-Identifier: MIT
#pragma once

#include "drill/DrillChoice.h"

#include <QWidget>

#include <array>

class QButtonGroup;
class QCheckBox;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;

// The choices of a drill beside the window's layout: the 段 (「1の段」 … 「9の段」 and 「ぜんぶ」), the
// answer to find and the order. Each control is a tab stop or a radio item reached by the arrows,
// and changed with Space. 「ぜんぶ」 is ticked exactly when no 段 is: ticking it un-ticks them all,
// un-ticking the last 段 ticks it again.
class DrillChoicePanel : public QWidget {
    Q_OBJECT
public:
    explicit DrillChoicePanel(QWidget* parent);

    DrillChoice choice() const { return choice_; }
    // Shows the choice; emits nothing.
    void setChoice(const DrillChoice& choice);
    // Its controls in the order Tab reaches them: the 段 (and the part beside 「ぜんぶ」), then the
    // answer forms, then the orders.
    QList<QWidget*> focusOrder() const;
    // Puts a part under the choices, in the same column; it rests while a drill runs as they do.
    void addBelow(QWidget* part);
    // Puts a part beside the orders, at their top; it rests while a drill runs as they do.
    void addBesideOrders(QWidget* part);
    // Puts a part on the row of 「ぜんぶ」, over the 段's second and third columns: a choice made of
    // the 段.
    void addBesideAll(QWidget* part);
    // Places the panel and scales its fonts and spacing by the layout's factor.
    void place(const QRect& geometry, double factor);

signals:
    void changed(const DrillChoice& choice);

private:
    void tableClicked(int table);
    void showChoice();

    DrillChoice choice_;
    // [0] is 「ぜんぶ」, [t] the box of table t.
    std::array<QCheckBox*, 10> tableBoxes_{};
    QButtonGroup* forms_ = nullptr;
    QButtonGroup* orders_ = nullptr;
    std::array<QGroupBox*, 3> groups_{};
    QHBoxLayout* ordersRow_ = nullptr;
    QGridLayout* tablesGrid_ = nullptr;
    QWidget* besideAll_ = nullptr;
};
