// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

// The test's clock is Japan's, whatever the machine's.
class TokyoTime : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* tz = std::getenv("TZ");
        // Copied before setenv, which may invalidate the pointer.
        before_ = tz ? std::optional<std::string>(tz) : std::nullopt;
        ::setenv("TZ", "Asia/Tokyo", 1);
        ::tzset();
    }
    void TearDown() override
    {
        if (before_)
            ::setenv("TZ", before_->c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }

    // 2026-12-15 09:30:05 in Japan.
    static constexpr std::int64_t Morning = 1797294605000;
    // One day in milliseconds, exact on this clock because Japan keeps no daylight saving time.
    static constexpr std::int64_t Day = 86400000;

private:
    // Empty when TZ was unset, so that TearDown removes it instead of setting an empty one.
    std::optional<std::string> before_;
};
