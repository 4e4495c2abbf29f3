// SPDX-License-Identifier: MIT
#pragma once

#include "drill/Color.h"
#include "drill/ProblemView.h"

#include <QColor>
#include <QFont>
#include <QRect>

class QLineEdit;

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

// The problem row, from the hole frame's left edge to the second-digit slot's right edge.
inline QRect problemRowRect() { return QRect(QPoint(110, 43), QPoint(672, 127)); }

// An edit box shows its whole text from its left edge: a box too narrow for its text grows to
// the right just enough (nothing stands to the right of the boxes that can grow).
void showWholeText(QLineEdit* edit);
