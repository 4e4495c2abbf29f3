// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>

// The program asks for its faces by the names it gives them ("ＭＳ Ｐゴシック" for the window,
// "MSゴシック" and "FC数字書体05" for printed worksheets). No font configuration on Debian maps
// these names, so they are mapped here to the installed IPA and Klee faces. Call once, before
// any widget or printer font is made.
void installFontSubstitutions();

// The window font: the proportional gothic face, pixelSize pixels high, no style.
QFont windowFont(int pixelSize);

// A font size in points as pixels at 96 dpi, rounded: 36 → 48, 20 → 27, 18 → 24, 14 → 19.
int pointsToPixels(int points);
