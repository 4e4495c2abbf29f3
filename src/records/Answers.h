// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>

// One answered problem of a named child's drill, as the record keeps it.
struct RecordedAnswer {
    std::int64_t when = 0;          // milliseconds since 1970, UTC, when the answer was right
    std::int32_t factor = 0;        // the fact factor × multiplier: factor is its 段
    std::int32_t multiplier = 0;
    std::string form;               // how it was asked: "factor", "product", "quotient"
    std::string order;              // in which order: "shuffled", "rising", "falling"
    bool firstTry = false;          // right at the first try
    std::string wrongEntries;       // the wrong entries before the right one, comma-separated
    std::int32_t milliseconds = 0;  // from showing the problem to the right answer
    // The drill it was part of: the record's number for it (0 for answers kept before drills were
    // numbered), what that drill was (drillPartKey: "drill", "weak", "kentei-3-rising"; empty
    // then too), and whether it was played to its end (false while it runs, and when stopped).
    std::int64_t drill = 0;
    std::string part;
    bool drillFinished = false;
};

// The facts 1 × 1 to 9 × 9, each once, numbered 0 to 80 row by row (段 by 段).
inline constexpr std::int32_t FactCount = 81;
constexpr std::int32_t factIndex(std::int32_t factor, std::int32_t multiplier) { return (factor - 1) * 9 + multiplier - 1; }
constexpr bool isFact(std::int32_t factor, std::int32_t multiplier)
{
    return factor >= 1 && factor <= 9 && multiplier >= 1 && multiplier <= 9;
}
