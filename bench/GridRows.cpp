// SPDX-License-Identifier: MIT
// 100マス on the screen: its keys timed to the end of their repaint, as the drill's are.
#include "BenchSupport.h"
#include "drillwindow/DrillWindow.h"
#include "drillwindow/HundredGridWindow.h"

#include <QCoreApplication>
#include <QTest>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// One key event into the grid's window, then the repaint it causes.
double timedGridKey(QWindow* window, char key)
{
    const auto start = Clock::now();
    QTest::keyClick(window, key);
    QCoreApplication::processEvents();
    return millisecondsSince(start);
}

}  // namespace

// 1000 keys in grids of 100マス at the drill window's size: for each cell a first digit that cannot
// begin its product, the clear, then the product's digits; a new grid (Enter) once one is full.
int childGridLatency()
{
    DrillWindow form(2);
    showAndWait(form);
    HundredGridWindow* grid = form.showHundredGrid();
    if (!grid || !QTest::qWaitForWindowActive(grid))
        return 1;
    settle();
    std::vector<double> samples;
    while (samples.size() < 1000) {
        if (grid->run().finished()) {
            QTest::keyClick(grid->windowHandle(), Qt::Key_Return);
            settle();
        }
        const std::string right = std::to_string(grid->run().productOf(grid->run().cellToFill()));
        samples.push_back(timedGridKey(grid->windowHandle(), static_cast<char>('0' + (right[0] - '0' + 1) % 10)));
        samples.push_back(timedGridKey(grid->windowHandle(), 'c'));
        for (const char digit : right)
            samples.push_back(timedGridKey(grid->windowHandle(), digit));
        settle(1);
    }
    // The keys reached the grid: its wrong digits were counted.
    if (grid->run().mistakes() == 0) {
        std::fprintf(stderr, "velmora-bench: the keys never reached the grid\n");
        return 1;
    }
    std::printf("median-ms %.4f\np99-ms %.4f\n", median(samples), percentile(samples, 0.99));
    return 0;
}
