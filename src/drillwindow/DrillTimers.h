// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

// The drill's two clocks, ticking every 100 ms from start-up: the feedback period's and the drill
// clock's (which also keeps a けんてい step's time left). Precise ticks, so that the drill clock
// keeps to the wall clock. Each is named for what it times, so that tests can find and hold it.
class DrillTimers : public QObject {
public:
    DrillTimers(QObject* window, std::function<void()> feedbackTick, std::function<void()> clockTick);

private:
    QTimer feedback_{this};
    QTimer clock_{this};
};
