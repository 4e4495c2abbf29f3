// SPDX-License-Identifier: MIT
// The sheets of 九九 as taught, as drawn: the 九九プリント's facts in the order asked and in columns
// of nine, its answers in their boxes; the 九九ひょう's cells; the cards' backs behind their fronts.
#include "problems/KukuReadings.h"
#include "worksheets/SheetJob.h"

#include "RecordingCanvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

using Item = RecordingCanvas::Item;

// Makes sheets on a recording canvas and reads the facts back from the texts and boxes drawn, so
// the tests judge the printed page and not the generator. A choice built by kukuChoice goes
// through made, factsOf turns the page's texts into facts with their places, and pairsOf strips
// the places for comparison with inOrder. This rests on the drawing order: a factor, its × and its
// multiplier must be recorded one after another, and the boxes in the same order as the facts.
struct DrawnFact {
    std::int32_t factor, multiplier;
    Item at;  // the factor's text
};

// Sets each box both ways, ticked or not, so the result doesn't depend on what a new TableChoice
// has ticked.
TableChoice tablesOf(std::initializer_list<std::int32_t> tables)
{
    TableChoice chosen;
    for (std::int32_t box = 1; box <= TableChoice::BoxCount; ++box)
        chosen.setChecked(box, std::find(tables.begin(), tables.end(), box) != tables.end());
    return chosen;
}

// The seed is fixed by default, so a shuffled sheet is the same in each run; a test that needs a
// second shuffle passes another.
SheetChoice kukuChoice(const SheetKind& sheet, std::initializer_list<std::int32_t> tables, DrillOrder order,
                       std::uint32_t seed = 7)
{
    SheetChoice choice;
    choice.sheet = &sheet;
    choice.tables = tablesOf(tables);
    choice.order = order;
    choice.seed = seed;
    return choice;
}

// A failure is recorded with EXPECT because ASSERT can't be used in a function that returns a
// value. The caller therefore still gets a canvas after a failure, perhaps without a page.
RecordingCanvas made(const SheetChoice& choice)
{
    RecordingCanvas canvas;
    std::string error;
    EXPECT_TRUE(makeSheets(choice, canvas, error)) << error;
    return canvas;
}

// The facts of a page as printed: the numbers on either side of each ×, in the order drawn.
std::vector<DrawnFact> factsOf(const std::vector<Item>& texts)
{
    // The loop leaves out the first and last text, as a × needs a neighbour on both sides. Both
    // neighbours must begin with a number, or std::stoi throws and the test fails.
    std::vector<DrawnFact> facts;
    for (std::size_t i = 1; i + 1 < texts.size(); ++i)
        if (texts[i].text == "×")
            facts.push_back({std::stoi(texts[i - 1].text), std::stoi(texts[i + 1].text), texts[i - 1]});
    return facts;
}

std::vector<std::pair<std::int32_t, std::int32_t>> pairsOf(const std::vector<DrawnFact>& facts)
{
    std::vector<std::pair<std::int32_t, std::int32_t>> pairs;
    for (const DrawnFact& f : facts)
        pairs.emplace_back(f.factor, f.multiplier);
    return pairs;
}

// Falling turns round the multipliers only: for tables 2 and 5 it gives 2 × 9 down to 2 × 1, then
// 5 × 9 down to 5 × 1.
std::vector<std::pair<std::int32_t, std::int32_t>> inOrder(std::initializer_list<std::int32_t> tables, bool falling)
{
    std::vector<std::pair<std::int32_t, std::int32_t>> pairs;
    for (std::int32_t t : tables)
        for (std::int32_t m = 1; m <= 9; ++m)
            pairs.emplace_back(t, falling ? 10 - m : m);
    return pairs;
}

// Tests the text's corner alone, not its full extent. The left and top edges count as inside, the
// right and bottom ones don't.
bool inside(const Item& text, const Item& box)
{
    return text.x >= box.x && text.x < box.x2 && text.y >= box.y && text.y < box.y2;
}

}  // namespace

TEST(KukuSheet, InOrderEachTableOnceThroughAsTheDrillRecitesIt)
{
    struct Case {
        std::initializer_list<std::int32_t> tables;
        DrillOrder order;
    };
    const Case cases[]{
        {{2, 5}, DrillOrder::Rising},
        {{2, 5}, DrillOrder::Falling},
        {{9}, DrillOrder::Rising},
        {{1, 3, 4, 8}, DrillOrder::Falling},
        {{1, 2, 3, 4, 5, 6, 7, 8, 9}, DrillOrder::Rising},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.tables.size() << " tables, order " << static_cast<int>(c.order));
        const RecordingCanvas canvas = made(kukuChoice(KukuSheet, c.tables, c.order));
        EXPECT_EQ(pairsOf(factsOf(canvas.texts(0))), inOrder(c.tables, c.order == DrillOrder::Falling));
    }
}

TEST(KukuSheet, ShuffledComesInWholeRoundsNeverOneFactTwiceInARow)
{
    struct Case {
        std::initializer_list<std::int32_t> tables;
        std::size_t problems;
    };
    // At least three columns of nine, in whole rounds of every chosen fact.
    const Case cases[]{{{7}, 27}, {{2, 5}, 36}, {{3, 4, 6}, 27}, {{1, 2, 3, 4, 5, 6, 7, 8, 9}, 81}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.tables.size() << " tables");
        const auto facts = pairsOf(factsOf(made(kukuChoice(KukuSheet, c.tables, DrillOrder::Shuffled)).texts(0)));
        ASSERT_EQ(facts.size(), c.problems);
        // With the tables given in rising order this list is already sorted, so a sorted round can
        // be compared with it directly.
        const auto all = inOrder(c.tables, false);
        // The size asserted above is a multiple of a round, which keeps the iterators below within
        // the facts.
        for (std::size_t round = 0; round < facts.size(); round += all.size()) {
            std::vector<std::pair<std::int32_t, std::int32_t>> seen(facts.begin() + static_cast<std::ptrdiff_t>(round),
                                                                    facts.begin() + static_cast<std::ptrdiff_t>(round + all.size()));
            std::sort(seen.begin(), seen.end());
            EXPECT_EQ(seen, all) << "round from problem " << round + 1;
        }
        // Runs over the seams between rounds too, where a fact could end one round and begin the
        // next while both rounds are complete.
        for (std::size_t i = 1; i < facts.size(); ++i)
            EXPECT_NE(facts[i], facts[i - 1]) << "problem " << i + 1;
        EXPECT_NE(facts, all) << "shuffled, not in order";
        const auto another = pairsOf(factsOf(made(kukuChoice(KukuSheet, c.tables, DrillOrder::Shuffled, 8)).texts(0)));
        EXPECT_NE(facts, another) << "another number, another order";
    }
}

// One table fills a column of nine; more tables stand side by side, three across, and further
// ones below them.
TEST(KukuSheet, ColumnsOfNineThreeAcross)
{
    struct Case {
        std::initializer_list<std::int32_t> tables;
        std::int32_t columns;
    };
    for (const Case& c : {Case{{6}, 1}, Case{{2, 5}, 2}, Case{{2, 3, 4, 5}, 4}, Case{{1, 2, 3, 4, 5, 6, 7, 8, 9}, 9}}) {
        SCOPED_TRACE(::testing::Message() << c.columns << " columns");
        const std::vector<DrawnFact> facts = factsOf(made(kukuChoice(KukuSheet, c.tables, DrillOrder::Rising)).texts(0));
        ASSERT_EQ(facts.size(), static_cast<std::size_t>(9 * c.columns));
        // Facts are drawn down a column before the next one starts, so column 3, row 0 is fact 27.
        const auto at = [&](std::int32_t column, std::int32_t row) { return facts[static_cast<std::size_t>(column * 9 + row)].at; };
        for (std::int32_t column = 0; column < c.columns; ++column) {
            for (std::int32_t row = 1; row < 9; ++row) {
                EXPECT_EQ(at(column, row).x, at(column, 0).x) << "column " << column;
                EXPECT_GT(at(column, row).y, at(column, row - 1).y) << "column " << column;
            }
            if (column % 3 > 0) {
                EXPECT_GT(at(column, 0).x, at(column - 1, 0).x) << "beside the column before";
                EXPECT_EQ(at(column, 0).y, at(column - 1, 0).y);
            } else if (column > 0) {
                // Column 3 starts under column 0, and lower than the last row of column 2, the end
                // of the band above.
                EXPECT_EQ(at(column, 0).x, at(column - 3, 0).x) << "below the columns before";
                EXPECT_GT(at(column, 0).y, at(column - 1, 8).y);
            }
        }
        // The last row of the last column is the lowest on the page; its height is added because y
        // is the top of the text.
        EXPECT_LT(at(c.columns - 1, 8).y + at(0, 0).fontHeight, 6800);
    }
}

TEST(KukuSheet, TheAnswerSheetWritesEachProductInItsBox)
{
    SheetChoice choice = kukuChoice(KukuSheet, {3, 8}, DrillOrder::Shuffled);
    choice.answers = true;
    const RecordingCanvas canvas = made(choice);
    ASSERT_EQ(canvas.jobs.size(), 2u);
    for (std::size_t job : {0u, 1u}) {
        SCOPED_TRACE(job == 0 ? "the sheet" : "the answer sheet");
        const std::vector<Item> boxes = canvas.shapes(job, Item::Rectangle);
        const std::vector<DrawnFact> facts = factsOf(canvas.texts(job));
        // Boxes and facts are paired by index below, so their counts must agree first.
        ASSERT_EQ(boxes.size(), facts.size());
        for (std::size_t i = 0; i < facts.size(); ++i) {
            const DrawnFact& f = facts[i];
            // The box stands on the fact's line, after it.
            EXPECT_LT(boxes[i].y, f.at.y);
            EXPECT_GT(boxes[i].y2, f.at.y);
            EXPECT_GT(boxes[i].x, f.at.x);
            std::vector<std::string> inBox;
            for (const Item& text : canvas.texts(job))
                if (inside(text, boxes[i]))
                    inBox.push_back(text.text);
            // The whole content of the box is compared, so a second text beside the product fails
            // as well. For 3 × 8 the answer sheet must hold just "24".
            const std::vector<std::string> want =
                job == 0 ? std::vector<std::string>{} : std::vector<std::string>{std::to_string(f.factor * f.multiplier)};
            EXPECT_EQ(inBox, want) << f.factor << " × " << f.multiplier;
        }
    }
}

TEST(KukuSheet, TitleNamesTheTablesAndTheOrder)
{
    struct Case {
        const SheetKind* sheet;
        std::initializer_list<std::int32_t> tables;
        DrillOrder order;
        const char* title;
    };
    // The title leaves out what doesn't set the sheet apart: no tables when all nine are chosen,
    // no order for the cards, and neither for the chart.
    const Case cases[]{
        {&KukuSheet, {2, 5}, DrillOrder::Shuffled, "九九プリント 2・5の段 ばらばら"},
        {&KukuSheet, {3}, DrillOrder::Falling, "九九プリント 3の段 ぎゃく"},
        {&KukuSheet, {1, 2, 3, 4, 5, 6, 7, 8, 9}, DrillOrder::Rising, "九九プリント じゅんばん"},
        {&KukuCardsSheet, {7}, DrillOrder::Shuffled, "九九カード 7の段"},
        {&KukuChartSheet, {7}, DrillOrder::Falling, "九九ひょう"},
        {&ChosenTimesTablesSheet, {2, 5}, DrillOrder::Shuffled, "かけ算 2・5の段"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sheetTitle(kukuChoice(*c.sheet, c.tables, c.order)), c.title);
}

TEST(KukuSheet, NoTableTickedMakesNoSheet)
{
    for (const SheetKind* sheet : {&KukuSheet, &KukuCardsSheet}) {
        RecordingCanvas canvas;
        std::string error;
        EXPECT_FALSE(makeSheets(kukuChoice(*sheet, {}, DrillOrder::Rising), canvas, error)) << sheet->name;
        EXPECT_EQ(error, "choose at least one table from 1 to 9");
        EXPECT_TRUE(canvas.jobs.empty());
    }
}

// On B4 and A3 the facts grow at most 1.15 times their size on A4, and the room between the
// columns grows more. Printable areas at 600 dpi, 8 mm margins.
TEST(KukuSheet, LargerPaperGivesTheFactsMoreRoom)
{
    struct Page {
        std::int32_t width, height;
    };
    const auto laidOut = [](const Page& page, std::initializer_list<std::int32_t> tables) {
        RecordingCanvas canvas;
        canvas.page = {page.width, page.height, 600};
        std::string error;
        EXPECT_TRUE(makeSheets(kukuChoice(KukuSheet, tables, DrillOrder::Rising), canvas, error)) << error;
        // Needs two tables or more, in order: facts[9] is then the first fact of the second
        // column, beside the first fact's box.
        const std::vector<DrawnFact> facts = factsOf(canvas.texts(0));
        // The font height of the facts, and the room from the end of a fact's box to the next
        // column's first fact.
        const Item box = canvas.shapes(0, Item::Rectangle).front();
        return std::pair{facts.front().at.fontHeight, facts[9].at.x - box.x2};
    };
    for (const auto& tables : {std::initializer_list<std::int32_t>{2, 3, 4}, {1, 2, 3, 4, 5, 6, 7, 8, 9}}) {
        // A4 is 210 mm wide; less two margins of 8 mm that leaves 194 mm, or 4582 whole dots at
        // 600 dpi.
        const auto [a4Glyph, a4Room] = laidOut({4582, 6637}, tables);
        for (const Page larger : {Page{5692, 8220}, Page{6637, 9543}}) {
            SCOPED_TRACE(::testing::Message() << larger.width << " dots wide, " << tables.size() << " tables");
            const auto [glyph, room] = laidOut(larger, tables);
            EXPECT_GE(glyph, a4Glyph);
            // One hundredth above the 1.15 leaves room for rounding to whole dots.
            EXPECT_LE(glyph * 100, a4Glyph * 116);
            // Multiplied out to stay in integers: the room's growth must exceed 1.1 times the
            // glyphs' growth. With glyphs at 1.15 times their A4 size, the room has to pass 1.265
            // times its own.
            EXPECT_GT(room * a4Glyph * 10, a4Room * glyph * 11) << "the room grows more than the facts";
        }
    }
}
