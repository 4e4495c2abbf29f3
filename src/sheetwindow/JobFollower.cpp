// SPDX-License-Identifier: MIT
#include "sheetwindow/JobFollower.h"

#include <QThread>
#include <QTimer>

namespace {

// Polls for the end of print jobs. A timer tick starts a thread that leaves its answer in
// jobsEnded_; its finished signal then stops the timer and calls ended_. A failed question counts
// as not ended, so the next tick asks again.
constexpr int FollowMilliseconds = 2000;

} // namespace

JobFollower::JobFollower(QObject* window, std::function<void()> ended) : window_(window), ended_(std::move(ended)) {}

JobFollower::~JobFollower()
{
    // The thread writes jobsEnded_, so it must finish before the members go.
    if (question_)
        question_->wait();
}

void JobFollower::follow(const std::vector<PrintJob>& jobs)
{
    followed_ = jobs;
    if (!timer_) {
        timer_ = new QTimer(window_);
        timer_->setInterval(FollowMilliseconds);
        QObject::connect(timer_, &QTimer::timeout, window_, [this] { ask(); });
    }
    if (followed_.empty())
        timer_->stop();
    else
        timer_->start();
}

void JobFollower::ask()
{
    // One question at a time, beside the window; each is bounded in time.
    if (question_ && question_->isRunning())
        return;
    // A copy, since follow() may replace followed_ while the thread reads.
    const std::vector<PrintJob> asked = followed_;
    question_.reset(QThread::create([this, asked] {
        bool ended = false;
        std::string ignored;
        jobsEnded_ = askJobsEnded(asked, ended, ignored) && ended;
    }));
    QObject::connect(question_.get(), &QThread::finished, window_, [this] {
        if (!jobsEnded_ || followed_.empty())
            return;
        // Cleared before ended_ runs, so jobs that it follows anew are kept.
        followed_.clear();
        timer_->stop();
        ended_();
    });
    question_->start();
}
