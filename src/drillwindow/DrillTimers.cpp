// SPDX-License-Identifier: MIT
#include "drillwindow/DrillTimers.h"

#include <utility>

namespace {

// Starts two repeating timers, each of which calls its own callback until this object is
// destroyed, at the latest with its parent.
constexpr int TickMilliseconds = 100;

} // namespace

DrillTimers::DrillTimers(QObject* window, std::function<void()> feedbackTick, std::function<void()> clockTick)
    : QObject(window)
{
    setObjectName(QStringLiteral("DrillTimers"));
    feedback_.setObjectName(QStringLiteral("FeedbackTimer"));
    clock_.setObjectName(QStringLiteral("ClockTimer"));
    for (auto [timer, tick] : {std::pair{&feedback_, std::move(feedbackTick)}, std::pair{&clock_, std::move(clockTick)}}) {
        timer->setTimerType(Qt::PreciseTimer);
        timer->setInterval(TickMilliseconds);
        // The connection keeps its own copy of the callback, since `tick` lives for only one turn
        // of the loop.
        connect(timer, &QTimer::timeout, this, tick);
        timer->start();
    }
}
