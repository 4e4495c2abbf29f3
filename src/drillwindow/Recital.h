// SPDX-License-Identifier: MIT
#pragma once

#include "drill/DrillChoice.h"

#include <QList>
#include <QObject>
#include <QTimer>

#include <cstdint>
#include <utility>
#include <vector>

class DrillWindow;
class QCheckBox;
class QPushButton;
class QWidget;

// 「きく」: the chosen 段 recited for the child to listen to and say after, 上がり (× 1 … × 9) or,
// when ぎゃく is chosen, 下がり (× 9 … × 1); ぜんぶ is 1 to 9. Each fact stands whole in the problem
// row with its reading, is said (with 「こえ」) and then waits for the child to say it after, as
// long as the pace under the button (ゆっくり, or ふつう when unticked). Space pauses and goes on, Esc stops. Nothing is
// scored or answered; a 段 listened to its end is kept in a named child's record.
//
// The pace is kept by a timer of 100 ms ticks, named RecitalTimer; tests hold it and call tick().
class Recital : public QObject {
    Q_OBJECT
public:
    explicit Recital(DrillWindow& window);

    // The button and the pace, for the column of choices; where Tab reaches them.
    QWidget* part() const { return part_; }
    QList<QWidget*> focusOrder() const;

    // ゆっくり ticked: a longer pause after each fact.
    bool slow() const;
    void setSlow(bool slow);

    bool running() const { return running_; }
    bool paused() const { return paused_; }
    // The facts of the choice in the order recited, as (段, multiplier).
    static std::vector<std::pair<std::int32_t, std::int32_t>> factsOf(const DrillChoice& choice);

    // 「きく」: the facts of the window's choice, from the first.
    void start();
    // Space: pauses, or goes on.
    void pauseOrGoOn();
    // Esc or やめる: stops at once; the window is as before.
    void stop();
    // One tick of 100 ms.
    void tick();

signals:
    // The pace was chosen by the child.
    void paceChosen(bool slow);

private:
    void showFact();
    void finish(bool toTheEnd);
    std::int32_t ticksPerFact() const;

    DrillWindow& window_;
    QWidget* part_;
    QPushButton* button_;
    QCheckBox* pace_;
    QTimer timer_{this};
    std::vector<std::pair<std::int32_t, std::int32_t>> facts_;
    DrillChoice choice_;
    std::size_t next_ = 0;
    std::int32_t ticks_ = 0;
    bool running_ = false;
    bool paused_ = false;
};
