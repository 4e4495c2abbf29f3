// SPDX-License-Identifier: MIT
#include "problems/RandomSource.h"

#include <chrono>

// Wraps a Mersenne Twister that both constructors seed through Randomize, so a new source can draw
// at once.
RandomSource::RandomSource() { Randomize(); }

RandomSource::RandomSource(std::uint32_t seed) : fixedSeed_(seed) { Randomize(); }

void RandomSource::Randomize()
{
    ++reseedCount_;
    std::uint64_t base = fixedSeed_.value_or(0);
    if (!fixedSeed_) {
        base = static_cast<std::uint64_t>(
            std::chrono::high_resolution_clock::now().time_since_epoch().count());
    }
    // The base goes in as two halves because seed_seq keeps only 32 bits of each value.
    std::seed_seq seeds{static_cast<std::uint32_t>(base), static_cast<std::uint32_t>(base >> 32),
                        reseedCount_};
    generator_.seed(seeds);
}

std::int32_t RandomSource::Random(std::int32_t n)
{
    // The distribution needs a lower bound no higher than its upper; n = 0 would ask for 0 to -1.
    if (n <= 0)
        return 0;
    return std::uniform_int_distribution<std::int32_t>(0, n - 1)(generator_);
}

double RandomSource::Random()
{
    // 53 random bits over 2^53: exactly representable, never 1.0.
    const std::uint64_t high = generator_() >> 5;  // 27 bits
    // A separate statement from the first draw, which fixes the order of the two.
    const std::uint64_t low = generator_() >> 6;   // 26 bits
    return static_cast<double>((high << 26) | low) / 9007199254740992.0;
}
