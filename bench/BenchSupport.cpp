// SPDX-License-Identifier: MIT
#include "BenchSupport.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>

// Gathers the benchmarks' figures and passes them between processes: a child shows its window,
// drains its events and prints what it measured, and the parent reads those lines into a map and
// prints rows as a Markdown table. No state is kept between calls.
double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Sorts its own copy, so the caller's samples keep their order. An even count gives the upper
// middle value: of 4 samples, the third smallest.
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

double percentile(std::vector<double> v, double p)
{
    std::sort(v.begin(), v.end());
    // The cap keeps p = 1 in range: with 1000 samples, index 1000 becomes 999.
    return v.empty() ? 0 : v[std::min(v.size() - 1, static_cast<std::size_t>(p * static_cast<double>(v.size())))];
}

long peakKilobytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stol(line.substr(6));
    return 0;
}

void settle(int rounds)
{
    // Only events already pending are handled; a timer not yet due is not waited for.
    for (int i = 0; i < rounds; ++i)
        QCoreApplication::processEvents();
}

void showAndWait(QWidget& window)
{
    window.show();
    window.activateWindow();
    // Keys go to the active window only.
    if (!QTest::qWaitForWindowExposed(&window) || !QTest::qWaitForWindowActive(&window)) {
        std::fprintf(stderr, "velmora-bench: the window was never shown and active\n");
        std::exit(1);
    }
}

std::string fixed(double v, int decimals)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, v);
    return text;
}

void printTable(const std::vector<Row>& rows)
{
    std::cout << "| measure | Velmora | baseline | ratio | target | met |\n|---|---|---|---|---|---|\n";
    for (const Row& r : rows)
        std::cout << "| " << r.measure << " | " << r.value << " | " << r.baseline << " | " << r.ratio << " | " << r.target
                  << " | " << (!r.met ? "—" : *r.met ? "yes" : "NO") << " |\n";
}

std::map<std::string, double> runChild(const QString& program, const QStringList& arguments, const QProcessEnvironment& env)
{
    QProcess child;
    child.setProcessEnvironment(env);
    child.start(program, arguments);
    child.waitForFinished(180000);
    std::map<std::string, double> values;
    for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> parts = line.split(' ');
        // Other lines, such as the empty piece after the last newline, are skipped; a repeated
        // name keeps its last value.
        if (parts.size() == 2)
            values[parts[0].toStdString()] = parts[1].toDouble();
    }
    return values;
}
