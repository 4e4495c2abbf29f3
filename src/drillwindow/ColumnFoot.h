// SPDX-License-Identifier: MIT
#pragma once

#include <QElapsedTimer>
#include <QRect>
#include <QString>

#include <cstdint>
#include <functional>

struct LayoutScale;
class QLabel;
class QProgressBar;
class QPushButton;
class QWidget;

// What stands in the column of choices while a drill runs: やめる at the foot, under it a けんてい
// step's time left for the problem on screen (measured from its showing), and at the column's
// top what to do after 「ちがうよ」 for as long as the verdict shows.
class ColumnFoot {
public:
    // Made on window, hidden; a click on やめる runs stop.
    ColumnFoot(QWidget* window, const std::function<void()>& stop);

    // The hint after 「ちがうよ」, which a screen reader says with the verdict.
    QString missHint() const;

    // While a drill runs, やめる shows, and for a けんてい step its time left.
    void showRunning(bool running, bool timed);
    void hideTimeLeft();
    // A new problem is shown: its time starts.
    void startProblem() { problemClock_.start(); }
    // The time left of secondsPerProblem, unless paused (the cheer after a right answer); only
    // while it shows.
    void showTimeLeft(std::int32_t secondsPerProblem, bool paused);
    void showMissHint(bool shown);
    // Places the parts in the column at the layout's scale, the foot from top down.
    void place(const QRect& column, int top, const LayoutScale& scale);

private:
    QPushButton* stop_;
    QProgressBar* timeLeft_;
    QLabel* missHint_;
    QElapsedTimer problemClock_;
};
