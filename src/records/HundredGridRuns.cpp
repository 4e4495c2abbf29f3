// SPDX-License-Identifier: MIT
#include "records/HundredGridRuns.h"

#include <algorithm>

// Seeds the best time with the first run's own, then copies runs from the back: seven runs give
// the 7th to the 3rd.
GridTimes gridTimesOf(const std::vector<GridRunRecord>& runs)
{
    GridTimes times;
    for (const GridRunRecord& run : runs)
        times.best = std::min(times.best.value_or(run.milliseconds), run.milliseconds);
    const std::size_t shown = std::min(runs.size(), GridTimesShown);
    times.lastFive.assign(runs.rbegin(), runs.rbegin() + static_cast<std::ptrdiff_t>(shown));
    return times;
}
