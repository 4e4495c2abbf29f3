// SPDX-License-Identifier: MIT
#include "problems/HundredGrid.h"

#include "problems/Shuffle.h"

#include <utility>
#include <vector>

// Draws the headings of a ten by ten grid into slots 1 to 10 of ProblemStore. The ticked tables
// are collected first, then one column order and as many row rounds as needed are shuffled, and
// finally the two are paired slot by slot. Slots past 10 keep their old contents.
void BuildHundredGrid(ProblemStores& stores, RandomSource& random, const TableChoice& tables)
{
    random.Randomize();
    std::vector<std::int32_t> chosen;
    bool anyFromOneToNine = false;
    for (std::int32_t box = 1; box <= TableChoice::BoxCount; ++box) {
        if (tables.isChecked(box)) {
            chosen.push_back(box == TableChoice::ZeroTableBox ? 0 : box);
            anyFromOneToNine = anyFromOneToNine || box != TableChoice::ZeroTableBox;
        }
    }
    // Set before the early return, so that a choice without any table from 1 to 9 leaves an empty
    // set.
    stores.ProblemCount = 0;
    if (!anyFromOneToNine)
        return;

    std::vector<std::int32_t> columns{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    ShuffleFairly(columns, random);
    std::vector<std::int32_t> rows;
    // Three ticked tables take four rounds, 12 rows, of which the last two go unused.
    while (rows.size() < static_cast<std::size_t>(HundredGridSize)) {
        std::vector<std::int32_t> round = chosen;
        ShuffleFairly(round, random);
        // A round that would start with the table the last one ended on starts with another.
        if (!rows.empty() && round.size() > 1 && round.front() == rows.back())
            std::swap(round.front(), round[1 + static_cast<std::size_t>(random.Random(static_cast<std::int32_t>(round.size()) - 1))]);
        rows.insert(rows.end(), round.begin(), round.end());
    }
    for (std::int32_t slot = 1; slot <= HundredGridSize; ++slot) {
        Problem& p = stores.ProblemStore(slot);
        // Resets the Remainder an earlier set may have left, and Mark with it.
        p = Problem{};
        p.Factor = rows[static_cast<std::size_t>(slot - 1)];
        p.Multiplier = columns[static_cast<std::size_t>(slot - 1)];
        p.Product = p.Factor * p.Multiplier;
    }
    stores.ProblemCount = HundredGridSize;
}
