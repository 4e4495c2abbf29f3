// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <string>

// What the system's print service (CUPS) says, asked directly, for what Qt's printer does not
// tell: whether the service runs and answers at all, and whether a job it was sent exists.

// True when the print service runs and answers within a few seconds (ten at the most). False,
// with a one-line reason, when it does not run or does not answer.
bool printServiceAnswers(std::string& error);

// The highest id of the jobs of the queue, done or not; 0 when it has none or cannot be asked.
int newestJobId(const QString& queue);

// The print service's own word on the last request made to it in this thread.
std::string lastPrintServiceError();
