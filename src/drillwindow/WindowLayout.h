// SPDX-License-Identifier: MIT
#pragma once

#include "drill/Color.h"
#include "drill/Controls.h"
#include "drill/Keypad.h"

#include <cstdint>
#include <span>

// The one table of the window's controls: kind, place, size, font and state at start. Pictures
// and labels come in their stacking order, the lowest first; edit boxes, buttons and the radio
// group always lie above them.

enum class ControlKind {
    Picture,           // draws its picture at the picture's own size from its top-left corner
    StretchedPicture,  // stretches its picture over the whole control
    Label,             // its size follows its text
    Edit,              // a display box on green
    Button,
    RadioGroup,
};

struct ControlRow {
    Control name;
    ControlKind kind;
    std::int32_t left, top;
    std::int32_t width, height;  // 0 for pictures that take their picture's size, and for labels
    bool visible;
    std::int32_t fontPixels;     // 0: the window font, 12 pixels
    const char* text;            // caption or text at start, UTF-8
    // The picture it starts with: a file of assets/pictures, named for what it shows (a JPEG, or
    // a bitmap where the name ends in .bmp); nullptr for a picture that starts empty.
    const char* picture = nullptr;
};

// The drill's own area, from the window's top-left corner; the choices of a drill stand in a column
// to its right, so the whole layout is LayoutWidth wide.
inline constexpr std::int32_t ClientWidth = 818;
inline constexpr std::int32_t ClientHeight = 684;
inline constexpr std::int32_t ChoiceColumnWidth = 300;
// The praise's font at the layout's size; smaller only where the word would not fit the column.
inline constexpr std::int32_t PraiseFontPixels = 28;
inline constexpr std::int32_t LayoutWidth = ClientWidth + ChoiceColumnWidth;
inline constexpr std::int32_t WindowFontPixels = 12;
inline constexpr const char* WindowCaption = "Velmora Verβ1.0１　2012.04.16";
// The artwork credit; it must fit between its left edge, 696, and the window's right edge.
inline constexpr const char* CreditLine = "OpenMoji CC BY-SA";

std::span<const ControlRow> windowControls();

// The file of assets/pictures a control's picture starts as ("digit-7.jpg"), or nullptr.
const char* pictureFile(Control control);

