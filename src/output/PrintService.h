// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <string>
#include <vector>

// What the system's print service (CUPS) says, asked directly, for what Qt's printer does not
// tell: whether the service runs and answers at all, and whether a job it was sent exists.

// True when the print service runs and answers within a few seconds (ten at the most). False,
// with a one-line reason, when it does not run or does not answer.
bool printServiceAnswers(std::string& error);

// Runs `work` with the print service out of the calling thread's reach: whatever Qt's printer asks
// it meanwhile fails at once, as with no print service at all (Qt's printer then prints to PDF).
// For a printer made only as a page device while the service does not answer.
void withoutPrintService(const std::function<void()>& work);

// The queues the print service knows, and its default one (LPDEST or PRINTER first, as the print
// service's own tools do); empty when there is none.
struct PrintQueues {
    QStringList names;
    QString defaultName;
    // The queue's name as the print service spells it, matched as the service matches names
    // (without regard to case); empty when there is no such queue.
    QString find(const QString& name) const;
};
// False, with a one-line reason, when the service does not run or answer in a few seconds.
bool askPrintQueues(PrintQueues& queues, std::string& error);

// Whether the queue prints on both sides, flipped on the long edge, as its printer tells the print
// service (sides-supported). False, with a one-line reason, when the service does not answer.
bool askTwoSided(const QString& queue, bool& twoSided, std::string& error);

// A job of our own, as the print service knows it.
struct PrintJob {
    QString queue;
    int id = 0;
    bool waits = false;  // the printer is stopped or the job is held
    bool unknown = false;  // the service took the job but could not be asked how it goes
    std::string why;     // what the printer or the job says when it waits
};

// Sends a PDF to the queue as a job of our own and watches it for a moment: true when the
// service took it (job.waits says whether it waits, and why); false, with the service's reason,
// when the queue refused it or the job was stopped. Every question is bounded in time.
bool printPdf(const QString& queue, const QByteArray& pdf, const QString& title, int copies, bool twoSided, PrintJob& job,
              std::string& error);

// One line for each job, the worksheet's first: its queue and id, and whether it waits, and why.
std::vector<std::string> describeJobs(const std::vector<PrintJob>& jobs);

// Whether every one of the jobs has ended (printed, cancelled or stopped for good), asked of the
// print service in a few seconds at most. False, with a one-line reason, when it does not answer.
bool askJobsEnded(const std::vector<PrintJob>& jobs, bool& ended, std::string& error);
