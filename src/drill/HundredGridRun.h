// SPDX-License-Identifier: MIT
#pragma once

#include "problems/DrillTables.h"
#include "problems/HundredGrid.h"
#include "problems/RandomSource.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// 100マス on the screen: a child fills the hundred cells of the grid in reading order (the top row
// left to right, then the next), each with the product of its row's number and its column's,
// typed tens first by the drill's rule (drill/ProductDigits.h): a first digit that cannot begin
// the product is wrong at once, a right first digit of a two-digit product waits for the second.
// A wrong entry stands, marked, until it is cleared, and the cell is filled again; digits typed
// meanwhile are not taken, as in the drill. The clock runs from the first digit typed to the last
// cell filled. Times are milliseconds on any clock that never goes back; the run keeps no clock.

inline constexpr std::int32_t HundredGridCells = HundredGridSize * HundredGridSize;

// What a cell shows.
enum class GridCellMark {
    Empty,   // not reached yet
    ToFill,  // the cell to fill now, empty or with a right first digit
    Wrong,   // the cell to fill, with a wrong entry standing in it
    Filled,  // filled right
};

// What a typed digit did.
enum class GridStep {
    Ignored,   // not taken: the run is over or stopped, or a wrong entry stands until cleared
    Waiting,   // a right first digit of a two-digit product
    Wrong,     // the entry cannot begin the product: marked and counted
    Filled,    // the cell is right, and the next one is to fill
    Finished,  // the last cell is right: the clock stops
};

class HundredGridRun {
public:
    // The numbers down the left (rows) and along the top (columns), HundredGridSize each.
    HundredGridRun(const std::array<std::int32_t, HundredGridSize>& rows, const std::array<std::int32_t, HundredGridSize>& columns);

    std::int32_t rowNumber(std::int32_t row) const { return rows_.at(static_cast<std::size_t>(row)); }
    std::int32_t columnNumber(std::int32_t column) const { return columns_.at(static_cast<std::size_t>(column)); }
    // A cell's numbers and product; cells are 0 to 99 in reading order.
    std::int32_t factorOf(std::int32_t cell) const { return rowNumber(cell / HundredGridSize); }
    std::int32_t multiplierOf(std::int32_t cell) const { return columnNumber(cell % HundredGridSize); }
    std::int32_t productOf(std::int32_t cell) const { return factorOf(cell) * multiplierOf(cell); }

    // A digit 0 to 9 typed at `now`; the run's first digit starts the clock.
    GridStep enterDigit(std::int32_t digit, std::int64_t now);
    // Takes back the last digit typed in the cell to fill; a wrong entry's mark goes with the
    // digit that made it wrong. Nothing once the run is over or stopped.
    void clearDigit();
    // Esc: the run ends without a result; nothing is taken after it.
    void stop() { stopped_ = true; }

    // The cell to fill, 0 to 99; HundredGridCells once every cell is filled.
    std::int32_t cellToFill() const { return cellToFill_; }
    bool finished() const { return cellToFill_ == HundredGridCells; }
    bool stopped() const { return stopped_; }
    GridCellMark mark(std::int32_t cell) const;
    // What the cell shows: its product once filled, the digits typed in the cell to fill ("", "4",
    // "45"), nothing in the cells after it.
    std::string shown(std::int32_t cell) const;
    // The wrong entries typed in a cell before its right one ("5", "45"), oldest first.
    const std::vector<std::string>& wrongEntries(std::int32_t cell) const { return wrong_.at(static_cast<std::size_t>(cell)); }

    // Wrong entries in all, and the cells filled without one.
    std::int32_t mistakes() const { return mistakes_; }
    std::int32_t rightFirstTime() const;

    // When the first digit was typed, if it was; and the time on the clock at `now`: 0 before the
    // first digit, standing still from the last cell filled on.
    std::optional<std::int64_t> started() const { return started_; }
    std::int64_t elapsed(std::int64_t now) const;

private:
    std::int32_t typedCount() const { return static_cast<std::int32_t>(typed_.size()); }
    bool entryWrong() const;

    std::array<std::int32_t, HundredGridSize> rows_;
    std::array<std::int32_t, HundredGridSize> columns_;
    std::array<std::vector<std::string>, HundredGridCells> wrong_{};
    std::int32_t cellToFill_ = 0;
    // The digits typed in the cell to fill, tens first.
    std::vector<std::int32_t> typed_;
    std::int32_t mistakes_ = 0;
    std::optional<std::int64_t> started_;
    std::optional<std::int64_t> stoppedAt_;
    bool stopped_ = false;
};

// The 段 of the drill's choice as the grid's rows take them: the chosen tables, or under ぜんぶ
// every table from 0 to 9, as the printed 100マス has them.
TableChoice hundredGridTables(const DrillTables& tables);

// A new grid of the chosen 段 (see BuildHundredGrid): the top in shuffled order, the left in
// shuffled rounds of the tables.
HundredGridRun newHundredGrid(const DrillTables& tables, RandomSource& random);
