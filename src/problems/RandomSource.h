// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <random>

// The one pseudo-random generator of a run.
//
// Randomize reseeds it. A source made without a seed reseeds from the clock, mixed with a count
// of reseeds, so that two reseeds within the same clock tick still give different sequences (the
// practice set reseeds twice in a row and must get two different orders). A source made with a
// seed reseeds from that seed and the same count: every run with the same seed draws the same
// numbers, which tests and repeatable worksheets rely on.
class RandomSource {
public:
    RandomSource();
    explicit RandomSource(std::uint32_t seed);

    void Randomize();

    // A uniform integer from 0 to n − 1; 0 when n is 0 or less.
    std::int32_t Random(std::int32_t n);

    // A uniform real in [0, 1).
    double Random();

private:
    std::optional<std::uint32_t> fixedSeed_;
    std::uint32_t reseedCount_ = 0;
    std::mt19937 generator_;
};
