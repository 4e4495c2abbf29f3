// SPDX-License-Identifier: MIT
#include "worksheets/PageGeometry.h"
#include "worksheets/WorksheetPrinter.h"
#include "problems/HardDivisionSet.h"
#include "problems/ProblemSets.h"

#include "RecordingCanvas.h"

#include <gtest/gtest.h>

namespace {

using Item = RecordingCanvas::Item;

// The defaulted comparison lets EXPECT_EQ check both coordinates at once.
struct Point {
    std::int32_t x, y;
    friend bool operator==(const Point&, const Point&) = default;
};

// Where the text was drawn, or {-1, -1} when it was not.
Point placeOf(const std::vector<Item>& texts, const std::string& text, std::size_t occurrence = 0)
{
    // The count goes down only on a matching text, because && stops before it otherwise. With
    // occurrence 1 the first match turns 1 into 0 and the second match is returned.
    for (const Item& t : texts)
        if (t.text == text && occurrence-- == 0)
            return {t.x, t.y};
    // Tests for a missing text compare x with -1, so this value must stay outside the places where
    // texts are drawn.
    return {-1, -1};
}

// The printer works on the fixture's own stores, layout, random source and canvas, so a test may
// change them after it is built and the next print follows. The printer is declared last because
// it needs the others constructed. A test calls layOut before it prints, as the sheets are placed
// by the computed layout.
class SheetTest : public ::testing::Test {
protected:
    ProblemStores stores;
    WorksheetLayout layout;
    RandomSource random{7};
    RecordingCanvas canvas;
    WorksheetPrinter printer{stores, layout, random, canvas};

    // All sheets here have 4 columns and one glyph down; just the rows and the glyphs across vary.
    // A failed ASSERT in this helper ends the helper and marks the test failed, but the test goes
    // on.
    void layOut(std::int32_t rows, std::int32_t glyphsAcross)
    {
        ASSERT_EQ(ComputePageGeometry(layout, GridValues{rows, 4, 1, glyphsAcross}, canvas), GeometryResult::Computed);
    }

    // Slots count from 1. For a division, Factor is the divisor, Multiplier the quotient and
    // Product the dividend: {2, 3, 7, 1} is 7 ÷ 2 ＝ 3 … 1, as 2 × 3 + 1 = 7. ProblemCount is not
    // touched, so the count given to the print call decides how many slots are drawn.
    void put(std::int32_t slot, Problem p)
    {
        Problem& s = stores.ProblemStore(slot);
        s.Factor = p.Factor;
        s.Multiplier = p.Multiplier;
        s.Product = p.Product;
        s.Remainder = p.Remainder;
    }
};

} // namespace

TEST_F(SheetTest, MultiplicationProblemsStandInTheirCells)
{
    layOut(21, 6);
    BuildTablesWithoutZero(stores, TableChoice{});
    // The first flag asks for the name field, the second for the answer sheet.
    ASSERT_TRUE(printer.PrintMultiplicationSheet(81, {true, false}));
    ASSERT_EQ(canvas.jobs.size(), 1u);

    // Problem k's "×" is the k-th one drawn, one glyph width right of the problem's start.
    const auto texts = canvas.texts(0);
    // k counts from 1 and placeOf from 0, hence k - 1. The glyph width is 184 dots in this layout,
    // so a "×" at 245 means a problem that starts at 61.
    const auto startOf = [&](std::size_t k) {
        const Point sign = placeOf(texts, "×", k - 1);
        return Point{sign.x - 184, sign.y};
    };
    // Columns are 4800 / 4 = 1200 dots apart, so problem 2 starts at 61 + 1200 = 1261. Problem 5
    // is the first of the second row, 299 dots lower.
    EXPECT_EQ(startOf(1), (Point{61, 340}));
    EXPECT_EQ(startOf(2), (Point{1261, 340}));
    EXPECT_EQ(startOf(5), (Point{61, 639}));
    // Signs and the name field use one font and the numbers another, so a font left set from the
    // previous text would show here.
    for (const Item& t : texts) {
        if (t.text == "×" || t.text == "＝" || t.text == "名前（" || t.text == "）")
            EXPECT_EQ(t.font, "MSゴシック") << t.text;
        else
            EXPECT_EQ(t.font, "FC数字書体05") << t.text;
    }
}

// Problem 1 with either blank: the box on the problem sheet, the outline on the answer sheet,
// and the blank's side kept in Remainder between the two.
TEST_F(SheetTest, BlankBoxAndAnswerOutlineFollowTheBlankSide)
{
    layOut(21, 6);
    // Two opposite corners of the filled box, then the outline's corners clockwise from the top
    // left, in the order the lines are drawn.
    struct Expected {
        Point boxFrom, boxTo, outline[4];
    };
    // The outline lies 5 dots inside the box on every side: 41 + 5 = 46 and 255 - 5 = 250. The
    // second row is the first moved right by 368 dots, two glyph widths of 184, from the factor to
    // the multiplier.
    const Expected sides[2]{
        {{41, 325}, {255, 539}, {{46, 330}, {250, 330}, {250, 534}, {46, 534}}},
        {{409, 325}, {623, 539}, {{414, 330}, {618, 330}, {618, 534}, {414, 534}}},
    };
    bool seen[2] = {false, false};
    // The side is drawn at random, so seeds are tried until both sides have come up, at most 40 of
    // them. The check after the loop fails if one side never did.
    for (std::uint32_t seed = 0; seed < 40 && !(seen[0] && seen[1]); ++seed) {
        random = RandomSource(seed);
        canvas.jobs.clear();
        // The slot is filled anew each round, because the print before left its blank side in
        // Remainder.
        put(1, {7, 8, 56, 0});
        ASSERT_TRUE(printer.PrintMultiplicationSheet(1, {false, true}));
        ASSERT_EQ(canvas.jobs.size(), 2u) << "the answer sheet is a job of its own";

        // Read after the print, which is what chooses the side and stores it.
        const std::int32_t side = stores.ProblemStore(1).Remainder;
        ASSERT_TRUE(side == 0 || side == 1);
        seen[side] = true;
        const Expected& e = sides[side];
        const auto boxes = canvas.shapes(0, Item::Rectangle);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ((Point{boxes[0].x, boxes[0].y}), e.boxFrom);
        EXPECT_EQ((Point{boxes[0].x2, boxes[0].y2}), e.boxTo);
        // The blank number is missing from the problem sheet and present on the answer sheet.
        // Side 0 leaves the factor 7 blank, side 1 the multiplier 8.
        EXPECT_EQ(placeOf(canvas.texts(0), side == 0 ? "8" : "7").x, side == 0 ? 429 : 61);
        EXPECT_EQ(placeOf(canvas.texts(0), side == 0 ? "7" : "8").x, -1);
        // The answer sheet's title, then the five items in the problem sheet's font height.
        const auto answers = canvas.texts(1);
        // The title, then 7, ×, 8, ＝ and 56: nothing is blank here.
        ASSERT_EQ(answers.size(), 6u);
        EXPECT_EQ(answers[0].text, "こたえ");
        EXPECT_EQ(answers[1].fontHeight, canvas.texts(0).back().fontHeight);

        const auto lines = canvas.shapes(1, Item::Line);
        ASSERT_EQ(lines.size(), 4u);
        // Each line must start where the one before ended, and the modulo brings the fourth back
        // to the first corner, so the outline is closed.
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ((Point{lines[static_cast<std::size_t>(k)].x, lines[static_cast<std::size_t>(k)].y}), e.outline[k]);
            EXPECT_EQ((Point{lines[static_cast<std::size_t>(k)].x2, lines[static_cast<std::size_t>(k)].y2}), e.outline[(k + 1) % 4]);
        }
    }
    EXPECT_TRUE(seen[0] && seen[1]);
}

TEST_F(SheetTest, NameFieldAndEmptySheets)
{
    layOut(21, 6);
    // With a count of 0 both pages are still made, and the name field's two texts are all the
    // first one holds.
    ASSERT_TRUE(printer.PrintMultiplicationSheet(0, {true, true}));
    ASSERT_EQ(canvas.jobs.size(), 2u);
    const auto texts = canvas.texts(0);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(placeOf(texts, "名前（"), (Point{1600, 92}));
    EXPECT_EQ(placeOf(texts, "）"), (Point{4612, 92}));
    EXPECT_EQ(texts[0].fontHeight, 170);
    EXPECT_EQ(texts[0].font, "MSゴシック");
    // An answer page with nothing but its title, where the name field stands, as high.
    const auto title = canvas.texts(1);
    ASSERT_EQ(title.size(), 1u);
    EXPECT_EQ(canvas.jobs[1].size(), 1u) << "nothing else on the page";
    EXPECT_EQ(placeOf(title, "こたえ"), (Point{1600, 92}));
    EXPECT_EQ(title[0].fontHeight, 170);
    EXPECT_EQ(title[0].font, "MSゴシック");

    // Without a name field or problems the job is still opened, but nothing is drawn in it.
    canvas.jobs.clear();
    ASSERT_TRUE(printer.PrintDivisionSheet(0, {false, false}));
    ASSERT_EQ(canvas.jobs.size(), 1u);
    EXPECT_TRUE(canvas.jobs[0].empty());
}

TEST_F(SheetTest, DivisionPlacesDividendSignsAndAnswers)
{
    layOut(25, 8);
    // One problem for each column of the first row, with dividends of one, two, one and three
    // digits.
    put(1, {2, 3, 7, 1});    // 7 ÷ 2 ＝ 3 … 1
    put(2, {5, 8, 43, 3});   // 43 ÷ 5 ＝ 8 … 3
    put(3, {6, 0, 0, 0});    // 0 ÷ 6 ＝ 0, no remainder
    put(4, {7, 14, 100, 2}); // a dividend of three digits
    ASSERT_TRUE(printer.PrintDivisionSheet(4, {false, true}));
    ASSERT_EQ(canvas.jobs.size(), 2u);

    const auto sheet = canvas.texts(0);
    // The "÷" stands 211 dots from the column's start whatever the dividend's length: 211, 1411
    // and 3811. A one-digit dividend begins 70 dots in, longer ones at the column's start. From
    // the sign on, each place is one glyph width of 141 further.
    EXPECT_EQ(placeOf(sheet, "7"), (Point{70, 340}));
    EXPECT_EQ(placeOf(sheet, "÷"), (Point{211, 340}));
    EXPECT_EQ(placeOf(sheet, "2"), (Point{352, 340}));
    EXPECT_EQ(placeOf(sheet, "＝"), (Point{493, 340}));
    EXPECT_EQ(placeOf(sheet, "…"), (Point{775, 340}));
    // placeOf compares whole texts, so "43" does not count as a "3". The remainder 3 of slot 2
    // must be missing too for this to hold.
    EXPECT_EQ(placeOf(sheet, "3").x, -1) << "the quotient is left to the child";
    EXPECT_EQ(placeOf(sheet, "43"), (Point{1200, 340}));
    EXPECT_EQ(placeOf(sheet, "÷", 1), (Point{1411, 340}));
    EXPECT_EQ(placeOf(sheet, "100"), (Point{3600, 340}));
    EXPECT_EQ(placeOf(sheet, "÷", 3), (Point{3811, 340}));

    const auto answers = canvas.texts(1);
    EXPECT_EQ(placeOf(answers, "7"), (Point{70, 340}));
    EXPECT_EQ(placeOf(answers, "3"), (Point{634, 340}));
    EXPECT_EQ(placeOf(answers, "…"), (Point{775, 340}));
    EXPECT_EQ(placeOf(answers, "1"), (Point{916, 340}));

    // 0 ÷ 6 has no remainder: no "…" on either sheet, its answer line ends with the quotient.
    std::size_t signs = 0;
    // Slot 3 fills the third column, from 2400 up to 3600, so the range leaves out the signs of
    // its neighbours.
    for (const auto& texts : {sheet, answers})
        for (const Item& t : texts)
            signs += t.text == "…" && t.x >= 2400 && t.x < 3600;
    EXPECT_EQ(signs, 0u);
    EXPECT_EQ(answers.back().text, "2") << "100 ÷ 7 ends with its remainder";
}

TEST_F(SheetTest, ExactDivisionRunsIntoATwentyThirdRow)
{
    // Leaving out the ０の段 makes 90 problems, each with remainder 0.
    TableChoice noZero;
    noZero.setChecked(TableChoice::ZeroTableBox, false);
    BuildFullTables(stores, noZero);
    layOut(22, 7);
    ASSERT_TRUE(printer.PrintDivisionSheet(90, {true, false}));
    const auto texts = canvas.texts(0);
    std::int32_t lowest = 0;
    for (const Item& t : texts)
        lowest = std::max(lowest, t.y);
    // 22 rows of 4 hold 88 problems, so 89 and 90 fall in the row with index 22, at 22 × 285 + 340
    // = 6610, still above the page's end at 6800.
    EXPECT_EQ(lowest, 22 * 285 + 340);
    EXPECT_EQ(std::count_if(texts.begin(), texts.end(), [](const Item& t) { return t.text == "÷"; }), 90);
    EXPECT_EQ(std::count_if(texts.begin(), texts.end(), [](const Item& t) { return t.text == "…"; }), 0);
}

TEST_F(SheetTest, HardSheetReadsTheHardStoreAndNeverPastItsEnd)
{
    layOut(25, 8);
    BuildHardSet(stores);
    // 250 are asked for, but the hard set holds 100, and the print must stop there.
    ASSERT_TRUE(printer.PrintHardDivisionSheet(250, {false, true}));
    const auto texts = canvas.texts(0);
    EXPECT_EQ(std::count_if(texts.begin(), texts.end(), [](const Item& t) { return t.text == "÷"; }), 100);
    EXPECT_EQ(placeOf(texts, "60"), (Point{0, 340})) << "slot 1 is 60 ÷ 9";
    EXPECT_EQ(std::count_if(texts.begin(), texts.end(), [](const Item& t) { return t.text == "…"; }), 100);

    canvas.jobs.clear();
    // The same limit on the ordinary store: however many are asked for, the sheet stops at 500
    // problems. The canvas records every item at any position, so those far below the page are
    // counted too.
    ASSERT_TRUE(printer.PrintMultiplicationSheet(100000, {false, false}));
    const auto many = canvas.texts(0);
    EXPECT_EQ(std::count_if(many.begin(), many.end(), [](const Item& t) { return t.text == "×"; }), 500);
}

TEST_F(SheetTest, DivisionByZeroPrintsWithoutRemainderSign)
{
    layOut(25, 8);
    // Divisor 0, dividend 5, remainder 0. Both sheets must come out, and neither may show a
    // remainder.
    put(1, {0, 0, 5, 0});
    ASSERT_TRUE(printer.PrintDivisionSheet(1, {false, true}));
    for (std::size_t job : {0u, 1u})
        for (const Item& t : canvas.texts(job))
            EXPECT_NE(t.text, "…");
}

TEST_F(SheetTest, NoPrinterPrintsNothingAndSaysSo)
{
    // The layout is computed while there is still a printer, since the canvas gives no page
    // without one. What fails below is then the print itself.
    layOut(21, 6);
    canvas.hasPrinter = false;
    EXPECT_FALSE(printer.PrintMultiplicationSheet(81, {true, true}));
    EXPECT_FALSE(printer.PrintDivisionSheet(81, {true, true}));
    EXPECT_TRUE(canvas.jobs.empty());
    EXPECT_EQ(printer.errorMessage(), "no printer is installed");

    // With the printer back, the column count of 0 is the one thing left to stop the print. The
    // canvas adds a job in BeginDoc, so an empty list shows the refusal came before the document
    // was begun.
    canvas.hasPrinter = true;
    layout.GridColumns = 0;  // a spin edit changed after the layout
    EXPECT_FALSE(printer.PrintDivisionSheet(5, {true, false}));
    EXPECT_TRUE(canvas.jobs.empty());
    EXPECT_FALSE(printer.errorMessage().empty());
}
