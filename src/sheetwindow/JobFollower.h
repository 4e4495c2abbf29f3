// SPDX-License-Identifier: MIT
#pragma once

#include "output/PrintService.h"

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

class QObject;
class QThread;
class QTimer;

// The worksheet window follows the jobs it sent until they have ended, so that its status line
// does not go on saying that they wait: the print service is asked every few seconds, beside the
// window, one question at a time, each bounded in time.
class JobFollower {
public:
    // ended runs on the window's thread once every job followed has ended.
    JobFollower(QObject* window, std::function<void()> ended);
    // Waits for a question still out, which is bounded.
    ~JobFollower();

    // Follows these jobs from now on, instead of any followed before; none stops following.
    void follow(const std::vector<PrintJob>& jobs);

private:
    void ask();

    QObject* window_;
    std::function<void()> ended_;
    std::vector<PrintJob> followed_;
    QTimer* timer_ = nullptr;
    std::unique_ptr<QThread> question_;
    std::atomic<bool> jobsEnded_ = false;
};
