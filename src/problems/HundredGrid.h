// SPDX-License-Identifier: MIT
#pragma once

#include "problems/ProblemStores.h"
#include "problems/RandomSource.h"
#include "problems/TableChoice.h"

#include <cstdint>

// 100マス計算: a grid of ten rows by ten columns, the product of its row's number and its column's
// in every cell.
inline constexpr std::int32_t HundredGridSize = 10;

// Along the top the numbers 0 to 9 in shuffled order; down the left the ticked tables 0 to 9 (box
// 10 is the zero table) in shuffled rounds, each round holding every ticked table once, the last
// cut short, never one table in two rows one after the other where more than one is ticked. With
// every table ticked the left is 0 to 9 once each. Slot r (1 to 10) of ProblemStore holds row r's
// number as Factor, column r's as Multiplier and their product. Reseeds the generator first.
// ProblemCount: 10, or 0 when no table from 1 to 9 is ticked.
void BuildHundredGrid(ProblemStores& stores, RandomSource& random, const TableChoice& tables);
