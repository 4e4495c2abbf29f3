// SPDX-License-Identifier: MIT
#include "window/WindowStyle.h"

#include "window/WindowLayout.h"
#include "qtsupport/FontSubstitutions.h"
#include "qtsupport/Text.h"

#include <cmath>

// Turns sizes into what Qt draws with: a font in the window's face at a pixel height, and points
// into pixels.
QFont windowFont(int pixelSize)
{
    QFont font = fontByName(qText(WindowFace));
    font.setPixelSize(pixelSize);
    return font;
}

int pointsToPixels(int points)
{
    return static_cast<int>(std::lround(points * 96.0 / 72.0));
}
