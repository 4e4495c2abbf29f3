// SPDX-License-Identifier: MIT
#include "problems/RandomSource.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

// Checks the range, spread and repeatability of RandomSource's draws, with fixed seeds in most
// tests so that a failure comes back on the next run. This helper takes a run of draws from a
// source and moves it on, so two runs compare equal only if both sources stood at the same state.
// The range of a million makes a match by chance over 8 or 20 draws negligible.
std::vector<std::int32_t> draw(RandomSource& r, int count)
{
    std::vector<std::int32_t> out;
    for (int i = 0; i < count; ++i)
        out.push_back(r.Random(1'000'000));
    return out;
}

} // namespace

TEST(RandomSource, IntegerDrawsCoverExactlyZeroToNMinusOne)
{
    RandomSource r(7);
    for (std::int32_t n : {1, 2, 9, 80}) {
        std::set<std::int32_t> seen;
        for (int i = 0; i < 4000; ++i)
            seen.insert(r.Random(n));
        // With n different values, the least 0 and the greatest n - 1, no value is left out. For n
        // = 80 each is expected about 50 times in 4000 draws.
        EXPECT_EQ(seen.size(), static_cast<std::size_t>(n)) << "n = " << n;
        EXPECT_EQ(*seen.begin(), 0);
        EXPECT_EQ(*seen.rbegin(), n - 1);
    }
}

TEST(RandomSource, IntegerDrawFromNothingIsZero)
{
    RandomSource r;
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(r.Random(0), 0);
        EXPECT_EQ(r.Random(-5), 0);
    }
}

TEST(RandomSource, RealDrawsLieInHalfOpenUnitIntervalAndSpreadEvenly)
{
    RandomSource r(3);
    double sum = 0;
    int low = 0;
    constexpr int Draws = 20000;
    for (int i = 0; i < Draws; ++i) {
        const double x = r.Random();
        ASSERT_GE(x, 0.0);
        ASSERT_LT(x, 1.0);
        sum += x;
        low += x < 0.5;
    }
    // The mean of 20000 even draws strays by about 0.002, so 0.02 leaves ample room.
    EXPECT_NEAR(sum / Draws, 0.5, 0.02);
    EXPECT_NEAR(static_cast<double>(low) / Draws, 0.5, 0.02);
}

TEST(RandomSource, SameSeedGivesSameDrawsAcrossReseeds)
{
    RandomSource a(2012), b(2012);
    EXPECT_EQ(draw(a, 20), draw(b, 20));
    // Equal sources must stay equal after a reseed, which a reseed from the clock alone would not
    // give.
    a.Randomize();
    b.Randomize();
    EXPECT_EQ(draw(a, 20), draw(b, 20));
    RandomSource c(2012), d(2013);
    EXPECT_NE(draw(c, 20), draw(d, 20));
}

// Two reseeds in quick succession must not repeat a sequence: the practice set reseeds twice
// within microseconds and its two blocks must come out in different orders.
TEST(RandomSource, BackToBackReseedsGiveDifferentDraws)
{
    for (RandomSource r : {RandomSource(), RandomSource(99)}) {
        r.Randomize();
        const auto first = draw(r, 8);
        r.Randomize();
        EXPECT_NE(first, draw(r, 8));
    }
}
