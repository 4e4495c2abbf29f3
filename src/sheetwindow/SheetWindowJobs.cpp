// SPDX-License-Identifier: MIT
// The worksheet window follows the jobs it sent until they have ended, so that its status line
// does not go on saying that they wait.
#include "sheetwindow/WorksheetWindow.h"

#include "worksheets/qt/PrintService.h"

#include <QLabel>
#include <QThread>
#include <QTimer>

namespace {

constexpr int FollowMilliseconds = 2000;

} // namespace

void WorksheetWindow::followJobs(const std::vector<PrintJob>& jobs)
{
    followedJobs_ = jobs;
    if (!jobsTimer_) {
        jobsTimer_ = new QTimer(this);
        jobsTimer_->setInterval(FollowMilliseconds);
        connect(jobsTimer_, &QTimer::timeout, this, [this] {
            // One question at a time, beside the window; each is bounded in time.
            if (jobsQuestion_ && jobsQuestion_->isRunning())
                return;
            const std::vector<PrintJob> asked = followedJobs_;
            jobsQuestion_.reset(QThread::create([this, asked] {
                bool ended = false;
                std::string ignored;
                jobsEnded_ = askJobsEnded(asked, ended, ignored) && ended;
            }));
            connect(jobsQuestion_.get(), &QThread::finished, this, [this] {
                if (!jobsEnded_ || followedJobs_.empty())
                    return;
                followedJobs_.clear();
                jobsTimer_->stop();
                announce(tr("印刷がおわりました"));
            });
            jobsQuestion_->start();
        });
    }
    if (followedJobs_.empty())
        jobsTimer_->stop();
    else
        jobsTimer_->start();
}
