// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

struct Color {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    friend bool operator==(const Color&, const Color&) = default;
};

// The colours the window uses: its green, and the white and yellow of its texts.
inline constexpr Color GreenColor{0, 128, 0};
inline constexpr Color WhiteColor{255, 255, 255};
inline constexpr Color YellowColor{255, 255, 0};
