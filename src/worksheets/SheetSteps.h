// SPDX-License-Identifier: MIT
#pragma once

#include "problems/ProblemStores.h"
#include "problems/RandomSource.h"
#include "problems/TableChoice.h"
#include "worksheets/WorksheetPrinter.h"

#include <cstdint>
#include <string>

// The steps a sheet row names. A generator fills the stores (and shuffles them) from the tables
// it is given; false, with error set, when those tables give it nothing to draw from. A sheet of
// fixed problems is given the tables its row names (see SheetTables), and takes them as they are.
// A print step prints slots 1 to printCount (a 100マス sheet knows its own count) on the grid the
// page geometry holds; false when the printer fails (the printer's errorMessage() says why).
namespace sheetsteps {

bool blankTimesTables(ProblemStores& stores, RandomSource& random, const TableChoice& tables, std::string& error);
bool exactDivision(ProblemStores& stores, RandomSource& random, const TableChoice& tables, std::string& error);
bool remainderDivision(ProblemStores& stores, RandomSource& random, const TableChoice& tables, std::string& error);
bool hardDivision(ProblemStores& stores, RandomSource& random, const TableChoice& tables, std::string& error);
bool chosenTimesTables(ProblemStores& stores, RandomSource& random, const TableChoice& tables, std::string& error);
bool chosenDivision(ProblemStores& stores, RandomSource& random, const TableChoice& tables, std::string& error);
bool hundredGrid(ProblemStores& stores, RandomSource& random, const TableChoice& tables, std::string& error);

bool printMultiplications(WorksheetPrinter& printer, std::int32_t printCount, const SheetOptions& options);
bool printDivisions(WorksheetPrinter& printer, std::int32_t printCount, const SheetOptions& options);
bool printHardDivisions(WorksheetPrinter& printer, std::int32_t printCount, const SheetOptions& options);
bool printHundredGrid(WorksheetPrinter& printer, std::int32_t printCount, const SheetOptions& options);

} // namespace sheetsteps
