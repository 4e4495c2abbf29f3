// SPDX-License-Identifier: MIT
#include "worksheets/FontRule.h"
#include "worksheets/PageGeometry.h"

#include "RecordingCanvas.h"

#include <gtest/gtest.h>

#include <string_view>

// Checks how a grid and a page size become margins, pitches and glyph sizes, and how the font rule
// and the allowance for larger paper then treat them. ComputePageGeometry fills the layout from
// the canvas's page and reports whether it could. keepGlyphsNearA4 works on that finished layout,
// so it has to run second. The expected numbers are whole dots, with fractions dropped at each
// division.
TEST(PageGeometry, GridValuesOnA4800By6800Page)
{
    struct Case {
        GridValues grid;
        std::int32_t top, half, glyphHeight, glyphWidth, rowPitch, columnPitch, glyphSize;
    };
    // For 21 rows of 4 columns, 6 glyphs across: the top margin is 6800 / 20 = 340, the divisor
    // being the rows but at most 20. Less that and its half, 6290 dots remain; 6290 / 21 gives the
    // row pitch 299 and 6290 / 23 the glyph height 273. The width is 4800 / (4 × 6 + 2) = 184. The
    // glyph size is the smaller of height and width.
    const Case cases[]{
        {{33, 3, 1, 8}, 340, 170, 179, 184, 190, 1600, 179},  // the spin edits at start
        {{21, 4, 1, 6}, 340, 170, 273, 184, 299, 1200, 184},  // times tables with a blank
        {{22, 4, 1, 7}, 340, 170, 262, 160, 285, 1200, 160},  // exact division
        {{25, 4, 1, 8}, 340, 170, 232, 141, 251, 1200, 141},  // remainder and hard division
        {{10, 4, 1, 8}, 680, 340, 481, 141, 578, 1200, 141},
        {{19, 4, 1, 8}, 357, 178, 298, 141, 329, 1200, 141},
        {{20, 4, 1, 8}, 340, 170, 285, 141, 314, 1200, 141},
        {{1, 1, 1, 1}, 6800, 3400, -1133, 1600, -3400, 4800, -1133},  // a single row runs negative
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.grid.rows << " rows, " << c.grid.glyphsAcross << " across");
        RecordingCanvas canvas;
        WorksheetLayout l;
        ASSERT_EQ(ComputePageGeometry(l, c.grid, canvas), GeometryResult::Computed);
        EXPECT_EQ(l.PageWidth, 4800);
        EXPECT_EQ(l.PageHeight, 6800);
        EXPECT_EQ(l.TopMargin, c.top);
        EXPECT_EQ(l.HalfTopMargin, c.half);
        EXPECT_EQ(l.GlyphHeight, c.glyphHeight);
        EXPECT_EQ(l.GlyphWidth, c.glyphWidth);
        EXPECT_EQ(l.RowPitch, c.rowPitch);
        EXPECT_EQ(l.ColumnPitch, c.columnPitch);
        EXPECT_EQ(l.GlyphSize, c.glyphSize);
    }
}

// Nothing is divided by zero: the grid values are taken, the layout derived from them stays.
TEST(PageGeometry, ZeroDivisorOrNoPrinterLeavesTheLayoutAsItWas)
{
    RecordingCanvas canvas;
    WorksheetLayout before;
    ASSERT_EQ(ComputePageGeometry(before, GridValues{}, canvas), GeometryResult::Computed);

    // Each grid makes another divisor zero: the rows, the columns, the rows plus twice the third
    // value (2 − 2), and the glyphs of a whole row plus two (−2 + 2).
    for (GridValues grid : {GridValues{0, 3, 1, 8}, GridValues{33, 0, 1, 8}, GridValues{2, 3, -1, 8},
                            GridValues{33, 1, 1, -2}}) {
        WorksheetLayout l = before;
        EXPECT_EQ(ComputePageGeometry(l, grid, canvas), GeometryResult::ZeroDivisor);
        EXPECT_EQ(l.GridRows, grid.rows);
        EXPECT_EQ(l.GlyphsAcross, grid.glyphsAcross);
        EXPECT_EQ(l.TopMargin, before.TopMargin);
        EXPECT_EQ(l.GlyphSize, before.GlyphSize);
        EXPECT_EQ(l.ColumnPitch, before.ColumnPitch);
    }

    // Without a page the grid values are still taken, so GridRows becomes 25 while the page size
    // and glyph size keep their earlier values.
    canvas.hasPrinter = false;
    WorksheetLayout l = before;
    EXPECT_EQ(ComputePageGeometry(l, GridValues{25, 4, 1, 8}, canvas), GeometryResult::NoPage);
    EXPECT_EQ(l.GridRows, 25);
    EXPECT_EQ(l.PageHeight, before.PageHeight);
    EXPECT_EQ(l.GlyphSize, before.GlyphSize);
}

TEST(FontRule, PositiveGlyphSizeStaysAndLargeNegativeOneStopsAtTwentyPoints)
{
    // A point is 1/72 inch: 184 dots at 600 dpi are 22.08 points, and 20 points are 166.7 dots,
    // rounded to 167. The conversions turn the sign.
    EXPECT_EQ(fontSizeOfHeight(184, 600), -22);
    EXPECT_EQ(fontHeightOfSize(20, 600), -167);
    // Only the sign and the limit of -167 decide: 184 is over twenty points but positive, so it
    // stays, while -1133 is cut.
    for (auto [glyphSize, height] : {std::pair{184, 184}, {141, 141}, {-100, -100}, {-167, -167}, {-1133, -167}}) {
        RecordingCanvas canvas;
        applyGlyphFontRule(canvas, glyphSize, 600);
        EXPECT_EQ(canvas.fontHeight(), height) << "glyph size " << glyphSize;
    }
}

// On paper larger than A4 the digits grow a little and the room between the problems grows; on
// A4 the layout is the page geometry's alone. Printable areas at 600 dpi, 8 mm margins.
TEST(PageGeometry, LargerPaperGivesMoreRoomNotOnlyLargerDigits)
{
    struct PrintableArea {
        const char* paper;
        std::int32_t width, height;
    };
    constexpr PrintableArea A4{"A4", 4582, 6637};
    // A4 must come first, because its pass through the loop sets the a4Room that the larger papers
    // are measured against.
    const PrintableArea papers[]{A4, {"B4", 5692, 8220}, {"A3", 6637, 9543}};
    const auto laidOut = [](const PrintableArea& paper, const GridValues& grid, bool nearA4) {
        RecordingCanvas canvas;
        canvas.page = {paper.width, paper.height, 600};
        WorksheetLayout l;
        EXPECT_EQ(ComputePageGeometry(l, grid, canvas), GeometryResult::Computed);
        if (nearA4)
            keepGlyphsNearA4(l, 600);
        return l;
    };
    for (const GridValues grid : {GridValues{21, 4, 1, 6}, GridValues{22, 4, 1, 7}, GridValues{25, 4, 1, 8}}) {
        const WorksheetLayout a4 = laidOut(A4, grid, false);
        double a4Room = 0;
        for (const PrintableArea& paper : papers) {
            SCOPED_TRACE(::testing::Message() << paper.paper << ", " << grid.rows << " rows of " << grid.glyphsAcross);
            const WorksheetLayout l = laidOut(paper, grid, true);
            const double mm = 25.4 / 600;
            // What a column has left beside its glyphs. On a page 4800 dots wide, six glyphs of
            // 184 in a pitch of 1200 would leave 96 dots, about 4 mm.
            const double room = (l.ColumnPitch - l.GlyphsAcross * l.GlyphWidth) * mm;
            // Compares the characters, since equal literals needn't share an address.
            if (std::string_view(paper.paper) == A4.paper) {
                EXPECT_EQ(l.GlyphSize, a4.GlyphSize);
                EXPECT_EQ(l.GlyphWidth, a4.GlyphWidth);
                EXPECT_EQ(l.ColumnIndent, 0);
                a4Room = room;
                continue;
            }
            EXPECT_GE(l.GlyphSize, a4.GlyphSize) << "digits never smaller than on A4";
            EXPECT_LE(l.GlyphSize * 100, a4.GlyphSize * 116) << "digits at most 1.15 times A4's";
            EXPECT_GT(room, a4Room * 1.5) << "the room between the problems of a row grows more than the digits";
            // The problems stand in the middle of their column, with room on both sides.
            EXPECT_GT(l.ColumnIndent, 0);
            EXPECT_LE(l.ColumnIndent + l.GlyphsAcross * l.GlyphWidth, l.ColumnPitch);
            EXPECT_LE(l.RowPitch * grid.rows + l.TopMargin, l.PageHeight) << "every row on the page";
        }
    }
}
