// SPDX-License-Identifier: MIT
#pragma once

#include "drill/Color.h"
#include "drill/ProblemView.h"

#include <QColor>
#include <QFont>
#include <QRect>

class QLineEdit;
class QWidget;

// The window font: the proportional gothic face, pixelSize pixels high, no style.
QFont windowFont(int pixelSize);

// The drill's choices (the choices column, who plays, the drill's length) in the window's style,
// but for their marks: tick boxes and round buttons keep to their caption's font the proportion
// the style gives them beside the layout's 19-pixel font, so that they grow and shrink with the
// window; at factor 1 they are exactly the style's own. Given to root's tick boxes and round
// buttons as they are now.
void useChoiceStyle(QWidget* root);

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
