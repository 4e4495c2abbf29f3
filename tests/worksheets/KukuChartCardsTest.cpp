// SPDX-License-Identifier: MIT
// The 九九ひょう's cells and the 九九カード's two sides, found by the lines drawn around them.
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

// The places of the lines of a page that run the way asked, left to right or top to bottom.
std::vector<std::int32_t> linesAt(const RecordingCanvas& canvas, std::size_t page, bool across)
{
    std::set<std::int32_t> at;
    for (const Item& line : canvas.shapes(page, Item::Line))
        if (across ? line.y == line.y2 : line.x == line.x2)
            at.insert(across ? line.y : line.x);
    return {at.begin(), at.end()};
}

// Which cell between the lines a text's corner stands in, from 0; -1 outside them.
std::int32_t cellOf(const std::vector<std::int32_t>& lines, std::int32_t at)
{
    for (std::size_t i = 1; i < lines.size(); ++i)
        if (at >= lines[i - 1] && at < lines[i])
            return static_cast<std::int32_t>(i - 1);
    return -1;
}

// The texts of each cell, in the order drawn: cells[row][column].
using Cells = std::vector<std::vector<std::vector<std::string>>>;

Cells cellsOf(const RecordingCanvas& canvas, std::size_t page)
{
    const std::vector<std::int32_t> columns = linesAt(canvas, page, false), rows = linesAt(canvas, page, true);
    Cells cells(rows.size() - 1, std::vector<std::vector<std::string>>(columns.size() - 1));
    for (const Item& text : canvas.texts(page)) {
        const std::int32_t column = cellOf(columns, text.x), row = cellOf(rows, text.y);
        if (column >= 0 && row >= 0)
            cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)].push_back(text.text);
    }
    return cells;
}

bool holds(const std::vector<std::string>& texts, const std::string& text)
{
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// A reading as printed: its lines joined by the space between them.
std::string readingIn(const std::vector<std::string>& texts)
{
    std::string reading;
    for (const std::string& text : texts)
        if (!text.empty() && static_cast<unsigned char>(text[0]) >= 0x80 && text != "×")
            reading += (reading.empty() ? "" : " ") + text;
    return reading;
}

SheetChoice choiceOf(const SheetKind& sheet, std::initializer_list<std::int32_t> tables = {})
{
    SheetChoice choice;
    choice.sheet = &sheet;
    for (std::int32_t box = 1; box <= TableChoice::BoxCount; ++box)
        choice.tables.setChecked(box, std::find(tables.begin(), tables.end(), box) != tables.end());
    choice.seed = 3;
    return choice;
}

}  // namespace

// Row f, column m: f × m, its product (left out of a blank chart, never of its answer sheet) and
// its reading.
TEST(KukuChart, EveryCellHoldsItsFactProductAndReading)
{
    for (const bool blank : {false, true}) {
        SCOPED_TRACE(blank ? "blank" : "full");
        SheetChoice choice = choiceOf(KukuChartSheet);
        choice.blank = blank;
        choice.answers = true;
        RecordingCanvas canvas;
        std::string error;
        ASSERT_TRUE(makeSheets(choice, canvas, error)) << error;
        ASSERT_EQ(canvas.jobs.size(), 2u);
        for (std::size_t job : {0u, 1u}) {
            const Cells cells = cellsOf(canvas, job);
            ASSERT_EQ(cells.size(), 9u);
            ASSERT_EQ(cells[0].size(), 9u);
            for (std::int32_t f = 1; f <= 9; ++f)
                for (std::int32_t m = 1; m <= 9; ++m) {
                    const auto& cell = cells[static_cast<std::size_t>(f - 1)][static_cast<std::size_t>(m - 1)];
                    SCOPED_TRACE(::testing::Message() << "job " << job << ", " << f << " × " << m);
                    EXPECT_TRUE(holds(cell, std::to_string(f)) && holds(cell, std::to_string(m)) && holds(cell, "×"));
                    const bool product = std::to_string(f * m) != std::to_string(f) && std::to_string(f * m) != std::to_string(m);
                    if (product) {
                        EXPECT_EQ(holds(cell, std::to_string(f * m)), job == 1 || !blank);
                    }
                    EXPECT_EQ(readingIn(cell), kukuReading(f, m));
                }
        }
    }
}

// Printed on both sides and turned over on the long edge, a card's back is its front's column
// counted from the other side, on the same row: the product of the fact on its front.
TEST(KukuCards, EachBackFallsBehindItsFront)
{
    struct Case {
        std::initializer_list<std::int32_t> tables;
        std::size_t pages;
    };
    for (const Case& c : {Case{{7}, 2}, Case{{2, 9}, 4}, Case{{1, 2, 3, 4, 5, 6, 7, 8, 9}, 14}}) {
        SCOPED_TRACE(::testing::Message() << c.tables.size() << " tables");
        RecordingCanvas canvas;
        std::string error;
        ASSERT_TRUE(makeSheets(choiceOf(KukuCardsSheet, c.tables), canvas, error)) << error;
        ASSERT_EQ(canvas.jobs.size(), c.pages) << "a front and a back page for every twelve cards";
        std::vector<std::pair<std::int32_t, std::int32_t>> facts;
        for (std::size_t front = 0; front < canvas.jobs.size(); front += 2) {
            const Cells fronts = cellsOf(canvas, front), backs = cellsOf(canvas, front + 1);
            ASSERT_EQ(fronts.size(), backs.size());
            for (std::size_t row = 0; row < fronts.size(); ++row)
                for (std::size_t column = 0; column < 3; ++column) {
                    const auto& face = fronts[row][column];
                    const auto& back = backs[row][2 - column];
                    if (face.empty()) {
                        EXPECT_TRUE(back.empty());
                        continue;
                    }
                    ASSERT_EQ(face.size(), 3u);
                    const std::int32_t f = std::stoi(face[0]), m = std::stoi(face[1]);
                    facts.emplace_back(f, m);
                    EXPECT_EQ(face[2], "×");
                    ASSERT_FALSE(back.empty()) << f << " × " << m;
                    EXPECT_EQ(back.front(), std::to_string(f * m)) << f << " × " << m;
                    EXPECT_EQ(readingIn(back), kukuReading(f, m));
                }
        }
        std::vector<std::pair<std::int32_t, std::int32_t>> all;
        for (std::int32_t t : c.tables)
            for (std::int32_t m = 1; m <= 9; ++m)
                all.emplace_back(t, m);
        EXPECT_EQ(facts, all) << "every fact of the chosen tables, once, in order";
    }
}
