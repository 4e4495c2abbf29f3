// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>

// Which times tables the table generators take: the ten table boxes of a worksheet's choice.
// Boxes 1 to 9 ("１の段" to "９の段") select the tables 1 to 9, box 10 ("０の段") the zero table.
// All are checked at start.
class TableChoice {
public:
    static constexpr std::int32_t BoxCount = 10;
    static constexpr std::int32_t ZeroTableBox = 10;

    // box is 1 to 10; throws std::out_of_range otherwise.
    bool isChecked(std::int32_t box) const { return checked_.at(index(box)); }
    void setChecked(std::int32_t box, bool checked) { checked_.at(index(box)) = checked; }

private:
    static std::size_t index(std::int32_t box)
    {
        if (box < 1 || box > BoxCount)
            throw std::out_of_range("times-table box out of range");
        return static_cast<std::size_t>(box - 1);
    }

    std::array<bool, BoxCount> checked_{true, true, true, true, true, true, true, true, true, true};
};
