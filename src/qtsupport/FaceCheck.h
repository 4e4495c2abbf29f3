// SPDX-License-Identifier: MIT
#pragma once

#include <QStringList>

// Whether the faces the program asks for can draw what it draws in them. A face that is not
// installed is stood in for by whatever the system has; where nothing can draw a character, it
// comes out as an empty box. Needs a QGuiApplication and installFontSubstitutions().
enum class FaceUse {
    Window,  // the window's texts
    Sheets,  // the signs, digits and name field of printed worksheets
};

// The Debian packages to install for the characters of that use that no installed face can draw;
// empty when every character has its glyph.
QStringList missingFacePackages(FaceUse use);
