// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The printable area of the current printer's page, in device dots, and its vertical resolution.
struct PrintablePage {
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t verticalDpi = 0;
};

// Everything the worksheets do to a printer goes through this interface. Lengths are device dots
// on the printable area, origin at its top-left corner, y downward. Each job starts with the
// canvas's own pen, a black line thin enough for any printer and thick enough for a copier, and
// a solid white brush. The font (name and height) keeps its last setting across jobs.
class PrintCanvas {
public:
    virtual ~PrintCanvas() = default;

    // The current printer's page; nothing when there is no printer to ask.
    virtual std::optional<PrintablePage> printablePage() = 0;

    // One print job per BeginDoc … EndDoc. BeginDoc fails (false) when no job can be started,
    // EndDoc when the finished job did not reach its printer or file; errorMessage() then says
    // why, in one line.
    virtual bool BeginDoc() = 0;
    virtual bool EndDoc() = 0;
    // Within a job: what follows goes on a new page of it. False, with errorMessage() set, when
    // the page cannot be started.
    virtual bool NewPage() = 0;
    virtual std::string errorMessage() const = 0;
    // A word printed on the sheet (UTF-8, as written where it is marked for translation), in the
    // language the sheet is printed in.
    virtual std::string word(const char* text) const = 0;

    virtual void setFontName(std::string_view name) = 0;
    // A positive height is the whole character cell, a negative one the characters alone.
    virtual void setFontHeight(std::int32_t height) = 0;
    virtual std::int32_t fontHeight() const = 0;

    // A text with its character cell's top-left corner at x, y. UTF-8.
    virtual void textOut(std::int32_t x, std::int32_t y, std::string_view text) = 0;
    // Outlined with the pen, filled with the brush; right and bottom are exclusive.
    virtual void rectangle(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) = 0;
    virtual void moveTo(std::int32_t x, std::int32_t y) = 0;
    virtual void lineTo(std::int32_t x, std::int32_t y) = 0;

    // Colours are 0xRRGGBB. The pen draws lines, outlines and texts in `rgb`, `width` dots wide
    // with round ends, or with a width of 0 as the canvas's own line; the brush fills rectangles.
    // Both last until the job ends.
    virtual void setPen(std::uint32_t rgb, std::int32_t width) = 0;
    virtual void setBrush(std::uint32_t rgb) = 0;
};

inline constexpr std::uint32_t InkBlack = 0x000000, PaperWhite = 0xFFFFFF;
