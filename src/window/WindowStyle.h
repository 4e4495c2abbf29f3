// SPDX-License-Identifier: MIT
#pragma once

#include "drill/Color.h"
#include "drill/ProblemView.h"

#include <QColor>
#include <QFont>
#include <QRect>

// The window font: the proportional gothic face, pixelSize pixels high, no style.
QFont windowFont(int pixelSize);

// A font size in points as pixels at 96 dpi, rounded: 36 → 48, 20 → 27, 18 → 24, 14 → 19.
int pointsToPixels(int points);

// A colour by the program's name for it, as Qt's.
inline QColor qColor(Color c) { return QColor(c.red, c.green, c.blue); }

// The result area as Qt's rectangle; Qt's right and bottom are inclusive.
inline QRect resultRect()
{
    return QRect(QPoint(ResultArea.left, ResultArea.top), QPoint(ResultArea.right - 1, ResultArea.bottom - 1));
}
