// SPDX-License-Identifier: MIT
#pragma once

#include "records/PracticeDays.h"

#include <QWidget>

#include <optional>
#include <vector>

// One day of the picture under the calendar of 「がんばったひ」.
struct ChartDay {
    CalendarDay day = 0;
    // Minutes practised; 0 on a day off and on the days still to come.
    double minutes = 0;
    // Of the day's answers, the share right at the first try, 0 to 100; only on a day of practice.
    std::optional<double> firstTryShare;
    // できた facts at the day's end, from the first day of practice on up to today (a day off
    // keeps the day before's count); nothing before it and after today.
    std::optional<std::int32_t> learnt;
    // The day's best time of 100マス in seconds; only on a day with a run played to its end.
    std::optional<double> gridSeconds;
    bool operator==(const ChartDay&) const = default;
};

// The days from `first` on, as many as `count`, each from the child's days of practice (oldest
// first) and today.
std::vector<ChartDay> chartDays(const std::vector<PracticeDay>& days, CalendarDay first, std::int32_t count, CalendarDay today);

// The picture of a child's days: minutes practised as bars (the axis on the left, in ふん), the
// share right at the first try as a line (0 to 100 %, on the right), the できた facts as a
// second line (0 to 81, further right) and the day's best time of 100マス as a third (in びょう,
// furthest right), a legend on top and the dates beneath.
//
// Drawn with QPainter rather than with a charting module: the program needs no further package,
// and the picture scales with the window and prints as sharply as the rest of it.
class DaysChart : public QWidget {
    Q_OBJECT
public:
    explicit DaysChart(QWidget* parent);

    void setDays(std::vector<ChartDay> days);
    // What the picture is drawn from, a day a slot.
    const std::vector<ChartDay>& series() const { return days_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<ChartDay> days_;
};
