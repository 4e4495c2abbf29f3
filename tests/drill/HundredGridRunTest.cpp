// SPDX-License-Identifier: MIT
#include "drill/HundredGridRun.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// Row 0 is the 6 table and starts 6×7＝42, 6×2＝12, 6×0＝0, 6×9＝54; row 1 is the zero table.
constexpr std::array<std::int32_t, HundredGridSize> GridRows{6, 0, 3, 9, 1, 7, 2, 8, 4, 5};
// The top numbers, each of 0 to 9 once. Expected keys and products below are worked out from these
// two orders, so a change here means recomputing them.
constexpr std::array<std::int32_t, HundredGridSize> GridColumns{7, 2, 0, 9, 5, 1, 8, 3, 6, 4};

constexpr std::int64_t FirstKeyAt = 5000;
constexpr std::int64_t KeyPitch = 700;

// Types the keys (digits, C to clear) one every KeyPitch ms from FirstKeyAt; the last step.
GridStep typeKeys(HundredGridRun& run, const std::string& keys)
{
    // Stays Ignored when no digit is typed. A clear does not change it, so after 45C the result is
    // still the Wrong of the 5.
    GridStep last = GridStep::Ignored;
    std::int64_t now = FirstKeyAt;
    for (char key : keys) {
        if (key == 'C')
            run.clearDigit();
        else
            last = run.enterDigit(key - '0', now);
        // A clear takes a place in time too: key i, counted from 0, comes at 5000 + 700 × i ms.
        now += KeyPitch;
    }
    return last;
}

// One key sequence with the state it must leave. Cells count from 0; mistakes counts wrong
// entries, rightFirstTime counts cells filled without one.
struct TypedCase {
    const char* name;
    const char* keys;
    // What holds afterwards:
    GridStep lastStep;
    std::int32_t cellToFill;
    GridCellMark markToFill;
    const char* shownToFill;
    std::int32_t mistakes, rightFirstTime;
    // The whole entry as it stood when judged wrong, right tens included: 45, not 5.
    std::vector<std::string> wrongInFirstCell;
};

// A digit is judged at once, without a confirm key. In 421200 the keys 42, 12 and 0 fill cells 0
// to 2; the last 0 falls to cell 3, whose 54 cannot begin with 0, so it is wrong there. After a
// wrong entry digits are ignored until a clear.
const TypedCase TypedCases[]{
    {"nothing typed", "", GridStep::Ignored, 0, GridCellMark::ToFill, "", 0, 0, {}},
    {"clear with nothing typed", "C", GridStep::Ignored, 0, GridCellMark::ToFill, "", 0, 0, {}},
    {"right tens wait for the ones", "4", GridStep::Waiting, 0, GridCellMark::ToFill, "4", 0, 0, {}},
    {"right product fills the cell", "42", GridStep::Filled, 1, GridCellMark::ToFill, "", 0, 1, {}},
    {"wrong first digit at once", "5", GridStep::Wrong, 0, GridCellMark::Wrong, "5", 1, 0, {"5"}},
    {"no digit after a wrong one", "57", GridStep::Ignored, 0, GridCellMark::Wrong, "5", 1, 0, {"5"}},
    {"wrong ones digit", "45", GridStep::Wrong, 0, GridCellMark::Wrong, "45", 1, 0, {"45"}},
    {"no third digit", "453", GridStep::Ignored, 0, GridCellMark::Wrong, "45", 1, 0, {"45"}},
    {"clear takes the wrong digit and its mark", "45C", GridStep::Wrong, 0, GridCellMark::ToFill, "4", 1, 0, {"45"}},
    {"filled again after a wrong entry", "5C42", GridStep::Filled, 1, GridCellMark::ToFill, "", 1, 0, {"5"}},
    {"each wrong entry counts", "5C3C42", GridStep::Filled, 1, GridCellMark::ToFill, "", 2, 0, {"5", "3"}},
    {"a clear never reaches a filled cell", "42C", GridStep::Filled, 1, GridCellMark::ToFill, "", 0, 1, {}},
    {"a product of 0 is one digit", "42120", GridStep::Filled, 3, GridCellMark::ToFill, "", 0, 3, {}},
    {"0 begins no two-digit product", "421200", GridStep::Wrong, 3, GridCellMark::Wrong, "0", 1, 3, {}},
    {"a one-digit product takes no second digit", "4212", GridStep::Filled, 2, GridCellMark::ToFill, "", 0, 2, {}},
    {"a wrong cell after right ones", "4213", GridStep::Wrong, 1, GridCellMark::Wrong, "13", 1, 1, {}},
};

}  // namespace

TEST(HundredGridRunTest, TypedKeysFillCellsInReadingOrder)
{
    for (const TypedCase& c : TypedCases) {
        SCOPED_TRACE(c.name);
        HundredGridRun run(GridRows, GridColumns);
        EXPECT_EQ(typeKeys(run, c.keys), c.lastStep);
        EXPECT_EQ(run.cellToFill(), c.cellToFill);
        EXPECT_EQ(run.mark(c.cellToFill), c.markToFill);
        EXPECT_EQ(run.shown(c.cellToFill), c.shownToFill);
        EXPECT_EQ(run.mistakes(), c.mistakes);
        EXPECT_EQ(run.rightFirstTime(), c.rightFirstTime);
        // Asks for cell 0 whatever cell is being filled, so 4213 expects an empty list though cell
        // 1 has a wrong entry.
        EXPECT_EQ(run.wrongEntries(0), c.wrongInFirstCell);
        // Every cell before the one to fill shows its product, every one after it nothing.
        for (std::int32_t cell = 0; cell < HundredGridCells; ++cell) {
            if (cell < c.cellToFill) {
                EXPECT_EQ(run.mark(cell), GridCellMark::Filled) << cell;
                EXPECT_EQ(run.shown(cell), std::to_string(run.productOf(cell))) << cell;
            } else if (cell > c.cellToFill) {
                EXPECT_EQ(run.mark(cell), GridCellMark::Empty) << cell;
                EXPECT_EQ(run.shown(cell), "") << cell;
            }
        }
    }
}

TEST(HundredGridRunTest, CellsAreRowTimesColumnInReadingOrder)
{
    const HundredGridRun run(GridRows, GridColumns);
    struct Cell {
        std::int32_t cell, factor, multiplier, product;
    };
    // The tens of a cell number give the row and the ones the column: cell 37 is row 3, a 9, times
    // column 7, a 3, so 27.
    for (const Cell& c : {Cell{0, 6, 7, 42}, Cell{3, 6, 9, 54}, Cell{9, 6, 4, 24}, Cell{10, 0, 7, 0}, Cell{37, 9, 3, 27}, Cell{99, 5, 4, 20}}) {
        SCOPED_TRACE(c.cell);
        EXPECT_EQ(run.factorOf(c.cell), c.factor);
        EXPECT_EQ(run.multiplierOf(c.cell), c.multiplier);
        EXPECT_EQ(run.productOf(c.cell), c.product);
    }
}

namespace {

// The answers of every cell, each as its digits; `wrongAt` cells get a wrong first digit first,
// cleared again.
std::string wholeRun(const HundredGridRun& run, const std::set<std::int32_t>& wrongAt = {})
{
    std::string keys;
    for (std::int32_t cell = 0; cell < HundredGridCells; ++cell) {
        const std::string product = std::to_string(run.productOf(cell));
        // One more than the first digit, with 9 going to 0, can never begin the right product, so
        // it is judged wrong at once: cell 0 gets 5C42.
        if (wrongAt.count(cell))
            keys += std::string(1, static_cast<char>('0' + (product[0] - '0' + 1) % 10)) + "C";
        keys += product;
    }
    return keys;
}

}  // namespace

TEST(HundredGridRunTest, ClockRunsFromFirstDigitToLastCell)
{
    HundredGridRun run(GridRows, GridColumns);
    EXPECT_EQ(run.elapsed(FirstKeyAt + 99999), 0) << "no clock before the first digit";
    // The wrong entry in cell 99, the last one, must not end the run. Three cells with one wrong
    // entry each make 3 mistakes and leave 97 cells right first time.
    const std::string keys = wholeRun(run, {0, 55, 99});
    EXPECT_EQ(typeKeys(run, keys), GridStep::Finished);
    ASSERT_TRUE(run.finished());
    EXPECT_EQ(run.started(), FirstKeyAt);
    // The last key came at the last place of the keys; clears take their place too.
    const std::int64_t lastKeyAt = FirstKeyAt + KeyPitch * static_cast<std::int64_t>(keys.size() - 1);
    // Asked a minute late, elapsed still gives the span from first to last key, 700 ms for each
    // key after the first.
    EXPECT_EQ(run.elapsed(lastKeyAt + 60000), lastKeyAt - FirstKeyAt) << "the clock stands still at the end";
    EXPECT_EQ(run.mistakes(), 3);
    EXPECT_EQ(run.rightFirstTime(), 97);
    // Nothing is taken after the end.
    EXPECT_EQ(run.enterDigit(4, lastKeyAt + 1000), GridStep::Ignored);
    EXPECT_EQ(run.mistakes(), 3);
}

TEST(HundredGridRunTest, ClockRunsWhileFilling)
{
    HundredGridRun run(GridRows, GridColumns);
    // Half an entry is enough: the clock starts at the first digit, not at the first filled cell.
    typeKeys(run, "4");
    EXPECT_EQ(run.elapsed(FirstKeyAt + 12345), 12345);
}

TEST(HundredGridRunTest, StoppedRunTakesNoMoreDigits)
{
    HundredGridRun run(GridRows, GridColumns);
    typeKeys(run, "42");
    run.stop();
    // Cell 1 wants 12, so this 1 would be taken as its right tens digit if the run had not been
    // stopped.
    EXPECT_EQ(run.enterDigit(1, FirstKeyAt + 9000), GridStep::Ignored);
    EXPECT_EQ(run.cellToFill(), 1);
    EXPECT_TRUE(run.stopped());
}

// The rows take the chosen 段 and nothing else; under ぜんぶ each of 0 to 9 once, as on the printed
// sheet. The top is always 0 to 9 once each.
TEST(HundredGridRunTest, NewGridTakesTheChosenTables)
{
    // One choice of tables and the rows it allows; an empty rowsIfFixed means the choice alone
    // does not settle how often each table comes.
    struct TablesCase {
        const char* name;
        DrillTables tables;
        std::multiset<std::int32_t> rowsIfFixed;  // the rows as a set, when the choice fixes it
        std::set<std::int32_t> allowed;
    };
    const std::multiset<std::int32_t> zeroToNine{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    // Ten rows split evenly over two tables, five each, but not over three, so that case checks
    // only which numbers occur.
    const TablesCase cases[]{
        {"ぜんぶ", DrillTables(), zeroToNine, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"one table", DrillTables::of({7}), {7, 7, 7, 7, 7, 7, 7, 7, 7, 7}, {7}},
        {"two tables", DrillTables::of({2, 5}), {2, 2, 2, 2, 2, 5, 5, 5, 5, 5}, {2, 5}},
        {"three tables", DrillTables::of({3, 4, 8}), {}, {3, 4, 8}},
    };
    for (const TablesCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (std::uint32_t seed : {1u, 2u, 3u, 77u}) {
            RandomSource random(seed);
            const HundredGridRun run = newHundredGrid(c.tables, random);
            // Multisets keep repeats: ten rows of 7 stay ten entries, where a set would hold one
            // and hide a wrong count.
            std::multiset<std::int32_t> rows, columns;
            for (std::int32_t i = 0; i < HundredGridSize; ++i) {
                rows.insert(run.rowNumber(i));
                columns.insert(run.columnNumber(i));
                EXPECT_TRUE(c.allowed.count(run.rowNumber(i))) << run.rowNumber(i);
            }
            EXPECT_EQ(columns, zeroToNine);
            if (!c.rowsIfFixed.empty()) {
                EXPECT_EQ(rows, c.rowsIfFixed);
            }
        }
    }
}

TEST(HundredGridRunTest, SameSeedSameGrid)
{
    // Two generators, since drawing the first grid moves its generator on and a shared one would
    // no longer be at the seed.
    RandomSource a(9), b(9);
    const HundredGridRun one = newHundredGrid(DrillTables::of({2, 3}), a);
    const HundredGridRun two = newHundredGrid(DrillTables::of({2, 3}), b);
    for (std::int32_t cell = 0; cell < HundredGridCells; ++cell)
        EXPECT_EQ(one.productOf(cell), two.productOf(cell));
}
