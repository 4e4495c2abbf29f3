// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>

// The worksheets' layout variables, in printer dots on the printable area, all zero at start.
struct WorksheetLayout {
    std::int32_t GridRows = 0;      // rows of problems on the page
    std::int32_t GridColumns = 0;   // columns of problems
    std::int32_t GlyphsDown = 0;    // glyph lines one row is sized for
    std::int32_t GlyphsAcross = 0;  // glyph cells one column is sized for
    std::int32_t PageWidth = 0;     // the printable area
    std::int32_t PageHeight = 0;
    std::int32_t TopMargin = 0;     // band above the grid, where the name field goes
    std::int32_t HalfTopMargin = 0; // band kept free below the grid
    std::int32_t GlyphHeight = 0;
    std::int32_t GlyphWidth = 0;    // advance between the items of a problem
    std::int32_t RowPitch = 0;
    std::int32_t ColumnPitch = 0;
    std::int32_t GlyphSize = 0;     // font height of the problems
    std::int32_t ColumnIndent = 0;  // room before each column's problems, on paper larger than A4
    std::int32_t PenX = 0;          // running print position
    std::int32_t PenY = 0;
};

// The four grid values a sheet is laid out from.
struct GridValues {
    std::int32_t rows = 33;
    std::int32_t columns = 3;
    std::int32_t glyphsDown = 1;
    std::int32_t glyphsAcross = 8;
};

// The worksheets' state of a run: the layout, how many problems a sheet prints (set by the
// presets) and the weight of the chosen times tables (10 per ticked table box).
struct WorksheetState {
    WorksheetLayout layout;
    std::int32_t PrintCount = 0;
    std::int32_t SelectionWeight = 0;
};

// What the print operations read besides the layout and the stores.
struct SheetOptions {
    bool nameField = true;     // "名前欄"
    bool answerSheet = false;  // "答え"
    bool blank = false;        // the 九九ひょう without its products, for a child to fill in
};

// What tells printed sheets apart, in the band above the problems of a sheet and of its answer
// sheet alike: a short title of what the sheet holds (UTF-8) and the number it was made from; in
// a class set, the sheet's place in it ("3／30", large enough to read across a desk) and the
// child's name from a class list. Without a title the band holds only the name field, as the
// presets print.
struct SheetBand {
    std::string title;
    std::uint32_t number = 0;
    std::int32_t place = 0;  // from 1; 0: a sheet on its own
    std::int32_t of = 0;
    std::string name;        // printed in the name field, and beside "こたえ"; UTF-8
};
