// SPDX-License-Identifier: MIT
#pragma once

#include "records/PracticeDays.h"

#include <QDialog>

class ChildRecord;
class DaysChart;
class QLabel;
class QTableWidget;

// 「がんばったひ」: a child's last five weeks of practice. A calendar, Sunday to Saturday, each
// day's number in its cell, each day she practised stamped with a red はなまる and today outlined;
// a screen reader reads each cell as 「12月15日 れんしゅう 20もん 3ぷん」 or 「12月14日 おやすみ」.
// Beneath, the same 35 days as a picture (DaysChart). The days are read on the record's thread
// when the window opens; until they come it says 「よんでいます…」.
class DaysWindow : public QDialog {
    Q_OBJECT
public:
    // What a calendar cell holds besides its number and what is read of it.
    static constexpr int PractisedRole = Qt::UserRole;  // bool: stamped
    static constexpr int TodayRole = Qt::UserRole + 1;  // bool: outlined
    static constexpr int DayRole = Qt::UserRole + 2;    // int: the CalendarDay

    DaysWindow(ChildRecord& record, QWidget* parent);

    // Reads the chosen child's days anew; the window says 「よんでいます…」 until they come.
    void readDays();
    QTableWidget* calendar() const { return calendar_; }
    DaysChart* chart() const { return chart_; }
    // Whether the days have come.
    bool hasDays() const;

private:
    void showDays();

    ChildRecord& record_;
    QLabel* title_ = nullptr;
    QLabel* loading_ = nullptr;
    QTableWidget* calendar_ = nullptr;
    DaysChart* chart_ = nullptr;
};
