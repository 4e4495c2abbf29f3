// SPDX-License-Identifier: MIT
#include "drill/HundredGridRun.h"

#include "drill/ProductDigits.h"
#include "problems/ProblemStores.h"

#include <algorithm>
#include <memory>

HundredGridRun::HundredGridRun(const std::array<std::int32_t, HundredGridSize>& rows,
                               const std::array<std::int32_t, HundredGridSize>& columns)
    : rows_(rows), columns_(columns)
{
}

// Digits not yet typed are passed as 0, and the typed count keeps them from being compared. An
// empty entry is therefore never wrong. Needs a cell left to fill, as productOf looks up its row
// and column.
bool HundredGridRun::entryWrong() const
{
    const std::int32_t first = typed_.empty() ? 0 : typed_[0];
    const std::int32_t second = typed_.size() < 2 ? 0 : typed_[1];
    return !productDigitsBegin(productOf(cellToFill_), typedCount(), first, second);
}

GridStep HundredGridRun::enterDigit(std::int32_t digit, std::int64_t now)
{
    if (stopped_ || finished())
        return GridStep::Ignored;
    const std::int32_t product = productOf(cellToFill_);
    const std::int32_t first = typed_.empty() ? 0 : typed_[0];
    // Refuses digits while a wrong entry stands. The second digit can be passed as 0, because an
    // entry that already has two digits is refused by its count.
    if (!productTakesDigit(product, typedCount(), first, 0))
        return GridStep::Ignored;
    // Set only once a digit is taken, so an ignored one does not start the clock, while a wrong
    // one does.
    if (!started_)
        started_ = now;
    typed_.push_back(digit);
    // For 45, a 5 is wrong at once, a 4 waits, and 4 then 6 is recorded as "46".
    if (entryWrong()) {
        ++mistakes_;
        std::string entry;
        for (std::int32_t d : typed_)
            entry += static_cast<char>('0' + d);
        wrong_[static_cast<std::size_t>(cellToFill_)].push_back(entry);
        return GridStep::Wrong;
    }
    if (typedCount() < productDigitCount(product))
        return GridStep::Waiting;
    // The digits belong to the cell to fill, so they go before the next cell takes its place.
    typed_.clear();
    ++cellToFill_;
    if (!finished())
        return GridStep::Filled;
    stoppedAt_ = now;
    return GridStep::Finished;
}

// Takes back one digit only: "46" for 45 becomes "4", which waits for its second digit again. The
// mistake stays counted and recorded.
void HundredGridRun::clearDigit()
{
    if (stopped_ || finished() || typed_.empty())
        return;
    typed_.pop_back();
}

// Once the run is finished every cell lies before cellToFill_, so entryWrong is not asked about a
// cell past the end.
GridCellMark HundredGridRun::mark(std::int32_t cell) const
{
    if (cell < cellToFill_)
        return GridCellMark::Filled;
    if (cell > cellToFill_)
        return GridCellMark::Empty;
    return entryWrong() ? GridCellMark::Wrong : GridCellMark::ToFill;
}

std::string HundredGridRun::shown(std::int32_t cell) const
{
    if (cell < cellToFill_)
        return std::to_string(productOf(cell));
    std::string typed;
    if (cell == cellToFill_)
        for (std::int32_t d : typed_)
            typed += static_cast<char>('0' + d);
    return typed;
}

std::int32_t HundredGridRun::rightFirstTime() const
{
    std::int32_t right = 0;
    // Only filled cells count; the cell to fill is left out even while it has no wrong entry.
    for (std::int32_t cell = 0; cell < cellToFill_; ++cell)
        right += wrong_[static_cast<std::size_t>(cell)].empty() ? 1 : 0;
    return right;
}

std::int64_t HundredGridRun::elapsed(std::int64_t now) const
{
    if (!started_)
        return 0;
    // Until the last cell is filled the time runs to now; a now before the start gives 0.
    return std::max<std::int64_t>(0, stoppedAt_.value_or(now) - *started_);
}

TableChoice hundredGridTables(const DrillTables& tables)
{
    TableChoice choice;
    for (std::int32_t t = 1; t <= 9; ++t)
        choice.setChecked(t, tables.has(t));
    // The table of 0 is no 段 of the drill's choice, so it comes in only with ぜんぶ.
    choice.setChecked(TableChoice::ZeroTableBox, tables.isAll());
    return choice;
}

HundredGridRun newHundredGrid(const DrillTables& tables, RandomSource& random)
{
    // The printed sheet's own builder lays the grid out; its stores are a scratch copy here, so
    // that the drill's problems stay as they are.
    const auto stores = std::make_unique<ProblemStores>();
    BuildHundredGrid(*stores, random, hundredGridTables(tables));
    std::array<std::int32_t, HundredGridSize> rows{};
    std::array<std::int32_t, HundredGridSize> columns{};
    // The first slots serve both edges: slot 1 gives the top row's number and the left column's.
    // Slots count from 1, the arrays from 0.
    for (std::int32_t slot = 1; slot <= HundredGridSize; ++slot) {
        rows[static_cast<std::size_t>(slot - 1)] = stores->ProblemStore(slot).Factor;
        columns[static_cast<std::size_t>(slot - 1)] = stores->ProblemStore(slot).Multiplier;
    }
    return HundredGridRun(rows, columns);
}
