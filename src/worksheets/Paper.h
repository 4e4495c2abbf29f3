// SPDX-License-Identifier: MIT
#pragma once

#include "common/OneRowPerValue.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

// The paper a sheet is printed on: A4, or the larger B4 (as Japanese schools cut it) and A3 of a
// classroom's copier. The one table of papers: the worksheets, the cards, the 九九ひょう and the
// class window's 検定表 all take their paper from it.
enum class Paper {
    A4,
    B4,
    A3,
};

struct PaperRow {
    Paper paper;
    const char* name;      // on the command line and in the windows: "A4", "B4", "A3"
    std::int32_t widthMm;  // portrait
    std::int32_t heightMm;
};

inline constexpr std::array<PaperRow, 3> Papers{{
    {Paper::A4, "A4", 210, 297},
    {Paper::B4, "B4", 257, 364},
    {Paper::A3, "A3", 297, 420},
}};
static_assert(oneRowPerValue(Papers, &PaperRow::paper), "one row per paper, in its order");

inline const PaperRow& paperRow(Paper paper) { return Papers.at(static_cast<std::size_t>(paper)); }

// The paper of that name, without regard to case ("a3" is A3); nothing for any other.
inline std::optional<Paper> paperNamed(std::string_view name)
{
    const auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
    for (const PaperRow& row : Papers) {
        const std::string_view wanted(row.name);
        bool same = wanted.size() == name.size();
        for (std::size_t i = 0; same && i < name.size(); ++i)
            same = upper(name[i]) == wanted[i];
        if (same)
            return row.paper;
    }
    return std::nullopt;
}
