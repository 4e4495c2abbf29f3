// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

struct Color {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    friend bool operator==(const Color&, const Color&) = default;
};

// The colours the window uses, by their usual names.
inline constexpr Color clGreen{0, 128, 0};
inline constexpr Color clWhite{255, 255, 255};
inline constexpr Color clYellow{255, 255, 0};
