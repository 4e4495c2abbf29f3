// SPDX-License-Identifier: MIT
#pragma once

#include "drill/Color.h"
#include "drill/Controls.h"

#include <cstdint>
#include <string_view>

// An area of the window surface in client pixels; right and bottom are exclusive.
struct SurfaceArea {
    std::int32_t left, top, right, bottom;
};

// The drill draws its result list only inside this area, and a new drill wipes all of it.
inline constexpr SurfaceArea ResultArea{10, 150, 440, 660};

// Everything the drill does to the window goes through this interface; the window provides it.
// Positions are client pixels at 96 dpi. Texts are UTF-8.
class ProblemView {
public:
    virtual ~ProblemView() = default;

    virtual void show(Control control) = 0;
    virtual void hide(Control control) = 0;
    // A disabled picture takes no clicks.
    virtual void enable(Control control) = 0;
    virtual void disable(Control control) = 0;
    // Moves the control horizontally; its top and size stay.
    virtual void setLeft(Control control, std::int32_t left) = 0;
    // Sets a stretched picture's width; its left edge, top and height stay.
    virtual void setWidth(Control control, std::int32_t width) = 0;
    // A label's caption or an edit box's text.
    virtual void setText(Control control, std::string_view text) = 0;
    virtual void setFontSize(Control control, std::int32_t points) = 0;
    virtual void setFontColor(Control control, Color color) = 0;
    // The target shows its own copy of the source's picture; later changes to the source do not
    // reach it.
    virtual void copyPicture(Control target, Control source) = 0;
    // Puts a picture or label on top of the other pictures and labels.
    virtual void bringToFront(Control control) = 0;
    // The drill length the child chose (one of DrillLengths' problems), or 0 when none is chosen.
    virtual std::int32_t chosenLength() = 0;

    // Drawing on the window's own surface, whose brush is the window's green and whose font is
    // the window font, white.
    virtual void setPenColor(Color color) = 0;
    // Outlined in the pen colour, filled green. Right and bottom are exclusive.
    virtual void drawRectangle(std::int32_t left, std::int32_t top, std::int32_t right,
                               std::int32_t bottom) = 0;
    // White on an opaque green background, its top-left corner at x, y.
    virtual void textOut(std::int32_t x, std::int32_t y, std::string_view text) = 0;
    // A picture control's picture at its own size, its top-left corner at x, y.
    virtual void drawPicture(std::int32_t x, std::int32_t y, Control picture) = 0;
};
