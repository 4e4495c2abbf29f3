// SPDX-License-Identifier: MIT
#include "qtsupport/FirstFrameReport.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <ctime>

namespace {

class FirstFrameWatcher : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            // The children paint, and the frame is flushed, in the same pass; report after it.
            QTimer::singleShot(0, [] {
                timespec now{}, cpu{};
                clock_gettime(CLOCK_MONOTONIC, &now);
                // The processor time of every thread so far: a figure a busy machine leaves alone.
                clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
                std::printf("first-frame-cpu-us %lld\n", static_cast<long long>(cpu.tv_sec) * 1000000LL + cpu.tv_nsec / 1000);
                std::printf("first-frame %lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return false;
    }

private:
    bool seen_ = false;
};

} // namespace

void reportFirstFrameIfAsked(QWidget& window)
{
    if (qEnvironmentVariableIsSet("VELMORA_REPORT_FIRST_FRAME"))
        window.installEventFilter(new FirstFrameWatcher(&window));
}
