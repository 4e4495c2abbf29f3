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
    std::int32_t PenX = 0;          // running print position
    std::int32_t PenY = 0;
};

// The four grid values as the panel's spin edits hold them.
struct GridValues {
    std::int32_t rows = 33;          // RowsField
    std::int32_t columns = 3;        // ColumnsField
    std::int32_t glyphsDown = 1;     // GlyphsDownField
    std::int32_t glyphsAcross = 8;   // GlyphsAcrossField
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
    bool nameField = true;     // NameFieldBox "名前欄"
    bool answerSheet = false;  // AnswerSheetBox "答え"
};

// What tells printed sheets apart, in the band above the problems of a sheet and of its answer
// sheet alike: a short title of what the sheet holds (UTF-8) and the number it was made from.
// Without a title the band holds only the name field, as the panel prints.
struct SheetBand {
    std::string title;
    std::uint32_t number = 0;
};
