// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

// A run of 100マス played to its end, as a named child's record keeps it (a run stopped with Esc
// keeps its answers, but no run).
struct GridRunRecord {
    std::int64_t started = 0;         // milliseconds since 1970, UTC, when its first digit was typed
    std::int32_t milliseconds = 0;    // the time on its clock, from the first digit to the last cell
    std::int32_t mistakes = 0;        // wrong entries
    std::int32_t rightFirstTime = 0;  // cells right at the first try, 0 to 100
    std::uint32_t tables = 0;         // the chosen 段 as DrillTables' bits, 0 for ぜんぶ
    bool operator==(const GridRunRecord&) const = default;
};

// What the end of a run shows of the runs before it and with it.
inline constexpr std::size_t GridTimesShown = 5;
struct GridTimes {
    std::optional<std::int32_t> best;     // the shortest time, in ms; nothing before the first run
    std::vector<GridRunRecord> lastFive;  // the last GridTimesShown runs, the newest first
    bool operator==(const GridTimes&) const = default;
};

// The best time and the last runs of these runs, given in the order they were played.
GridTimes gridTimesOf(const std::vector<GridRunRecord>& runs);
