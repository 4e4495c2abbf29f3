// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string_view>

// How wide a UTF-8 text stands, in columns of half a character's height: two for a wide
// (Japanese) character, one for others. On a terminal it is the columns the text takes; on a
// sheet an estimate for placing texts beside each other, on the wide side.
constexpr std::int32_t columnsOf(std::string_view text)
{
    std::int32_t columns = 0;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        columns += length >= 3 ? 2 : 1;
        i += length;
    }
    return columns;
}
