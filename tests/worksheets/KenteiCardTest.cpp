// SPDX-License-Identifier: MIT
// The けんてい card as drawn: each はなまる and its date in the cell of its 段 and step.
#include "worksheets/KenteiCard.h"

#include "common/TextColumns.h"

#include "RecordingCanvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>

namespace {

using Item = RecordingCanvas::Item;

bool isRed(std::uint32_t rgb) { return (rgb >> 16) > 0xC0 && ((rgb >> 8) & 0xFF) < 0x40; }

// The middle of a text's em box, as the card centres texts.
std::int32_t middleOf(const Item& text) { return text.y + std::abs(text.fontHeight) * 11 / 20; }

// The middle across of a text in the sheets' fixed-pitch face.
std::int32_t centreOf(const Item& text) { return text.x + columnsOf(text.text) * std::abs(text.fontHeight) / 4; }

const Item* textOf(const std::vector<Item>& texts, const std::string& text)
{
    for (const Item& item : texts)
        if (item.text == text)
            return &item;
    return nullptr;
}

} // namespace

TEST(KenteiCard, EachStampStandsInTheCellOfItsTableAndStep)
{
    KenteiCardData card;
    card.childName = "たろう";
    card.stampDates[1][0] = "4/5";    // ２の段 上がり
    card.stampDates[6][2] = "12/15";  // ７の段 ばらばら
    card.stampDates[8][1] = "1/20";   // ９の段 下がり
    RecordingCanvas canvas;
    ASSERT_TRUE(drawKenteiCard(canvas, card));
    ASSERT_EQ(canvas.jobs.size(), 1u) << "one page";
    const std::vector<Item> texts = canvas.texts(0);
    ASSERT_TRUE(textOf(texts, "たろう"));
    ASSERT_TRUE(textOf(texts, "九九けんてい"));

    const std::vector<Item> lines = canvas.shapes(0, Item::Line);
    std::vector<Item> red;
    std::copy_if(lines.begin(), lines.end(), std::back_inserter(red), [](const Item& line) { return isRed(line.color); });
    const struct {
        const char* date;
        const char* row;
        const char* column;
    } stamps[]{{"4/5", "２の段", "上がり"}, {"12/15", "７の段", "ばらばら"}, {"1/20", "９の段", "下がり"}};
    std::size_t redInCells = 0;
    for (const auto& stamp : stamps) {
        SCOPED_TRACE(stamp.date);
        const Item* date = textOf(texts, stamp.date);
        const Item* row = textOf(texts, stamp.row);
        const Item* column = textOf(texts, stamp.column);
        ASSERT_TRUE(date && row && column);
        EXPECT_TRUE(isRed(date->color));
        EXPECT_NEAR(middleOf(*date), middleOf(*row), 2);
        // The cell: half a row above and below the 段's caption, half a column either side of the
        // step's caption.
        const std::int32_t rowHeight = middleOf(*textOf(texts, "２の段")) - middleOf(*textOf(texts, "１の段"));
        const std::int32_t columnWidth = centreOf(*textOf(texts, "下がり")) - centreOf(*textOf(texts, "上がり"));
        const auto inCell = [&](std::int32_t x, std::int32_t y) {
            return std::abs(y - middleOf(*row)) < rowHeight / 2 && std::abs(x - centreOf(*column)) < columnWidth / 2;
        };
        const auto here = std::count_if(red.begin(), red.end(), [&](const Item& l) { return inCell(l.x, l.y) && inCell(l.x2, l.y2); });
        EXPECT_GT(here, 100) << "a はなまる of many strokes";
        redInCells += static_cast<std::size_t>(here);
    }
    EXPECT_EQ(redInCells, red.size()) << "no はなまる outside the stamped cells";

    card.stampDates = {};
    RecordingCanvas empty;
    ASSERT_TRUE(drawKenteiCard(empty, card));
    EXPECT_EQ(std::count_if(empty.jobs[0].begin(), empty.jobs[0].end(), [](const Item& i) { return isRed(i.color); }), 0);
}

TEST(KenteiCard, NoPageNoCard)
{
    RecordingCanvas canvas;
    canvas.hasPrinter = false;
    EXPECT_FALSE(drawKenteiCard(canvas, KenteiCardData{}));
    EXPECT_TRUE(canvas.jobs.empty());
}
