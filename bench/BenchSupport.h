// SPDX-License-Identifier: MIT
// What the benchmarks share: clocks, medians, the table of rows and running a measurement in a
// child process of the benchmark itself.
#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

class QWidget;

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start);
double median(std::vector<double> v);
double percentile(std::vector<double> v, double p);
// The process's peak resident memory so far.
long peakKilobytes();
void settle(int rounds = 5);
// Shows the window and waits until it is exposed and active; ends the process when it never is.
void showAndWait(QWidget& window);

std::string fixed(double v, int decimals);

struct Row {
    std::string measure, value, baseline, ratio, target;
    std::optional<bool> met;  // none for a figure that has no target of its own
};
void printTable(const std::vector<Row>& rows);

// Runs the program and reads the "name value" lines it prints.
std::map<std::string, double> runChild(const QString& program, const QStringList& arguments,
                                       const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment());

// The measurements run in a child process ("--child MODE"); 2 for an unknown mode.
int runBenchChild(const QString& mode);
// Keys into 100マス to the end of their repaint (in a child: "grid-latency").
int childGridLatency();

// Milliseconds from starting the program to its first painted frame, as it reports it when env
// holds VELMORA_REPORT_FIRST_FRAME; none when it reported none.
// The processor time it took (every thread's, to the same moment) in cpuMs when asked: a figure
// that a machine busy with other work disturbs far less than the time on the clock.
std::optional<double> firstFrame(const QString& program, const QStringList& arguments, const QProcessEnvironment& env,
                                 double* cpuMs = nullptr);

// The start-up rows: each window against the bare window and the Japanese-label floor, all three
// started alternately in the same run; then the floor itself against the bare window.
struct StartUpPrograms {
    QString velmora, bare, label;
};
std::vector<Row> startUpRows(const StartUpPrograms& programs, int runs);

// A child's record: writing an answer, the 九九 map over a long record, start-up beside it.
std::vector<Row> recordRows(const QString& velmora, int runs);
// Of them, the days of practice of the last five weeks over two years of answers.
std::vector<Row> daysRows();

// A class's folder read: a class, a school, the memory it takes (in a child: childClassMemory).
std::vector<Row> classRows(const QString& self);
int childClassMemory();
