// SPDX-License-Identifier: MIT
#pragma once

#include <QGroupBox>

class QComboBox;
class QLabel;
class QPushButton;

// 「だれがやる？」 under the drill's choices: the child who plays (「なまえなし」 first, the names of
// the record, 「なまえをつくる…」 last), and what a named child can open: the 九九 map, a drill of
// their にがて, the けんてい card. One line under them says what the record cannot keep.
class RecordPanel : public QGroupBox {
    Q_OBJECT
public:
    explicit RecordPanel(QWidget* parent);

    // Lists the names, with `chosen` selected (「なまえなし」 when empty or not among them); emits nothing.
    void showNames(const QStringList& names, const QString& chosen);
    QString chosen() const;
    // A line under the buttons, broken to the column's width (two lines at most, the rest cut
    // short); empty: none.
    void showNotice(const QString& notice);
    // What the last drill changed in the child's map, above the buttons that open it, wrapped
    // to the column; empty: none.
    void showChange(const QString& change);
    QString change() const;
    // Beside it, the line on the child's days of practice in a row; empty: none.
    void showDaysInARow(const QString& line);
    QString daysInARow() const;
    QString notice() const;
    // Its controls in the order Tab reaches them.
    QList<QWidget*> focusOrder() const;

signals:
    void childChosen(const QString& name);  // empty: 「なまえなし」
    void makeNameAsked();
    void mapAsked();
    void weakPracticeAsked();
    void kenteiAsked();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitNotice();
    void itemChosen(int index);
    void enableForChild();

    QComboBox* names_ = nullptr;
    QPushButton* map_ = nullptr;
    QPushButton* weak_ = nullptr;
    QPushButton* kentei_ = nullptr;
    QLabel* notice_ = nullptr;
    QLabel* change_ = nullptr;
    QLabel* inARow_ = nullptr;
    int shown_ = 0;  // the item chosen before 「なまえをつくる…」
};
