// SPDX-License-Identifier: MIT
#pragma once

#include "drill/Controls.h"

#include <QString>

#include <array>

class QWidget;

// What a screen reader finds in the window: the picture keys as buttons named by what they enter
// ("７", "クリア"), the score and clock boxes named by their captions, and the problem row read as
// it stands ("□ × 7 ＝ 56"). It lives on the window's own widgets, through Qt's accessibility.
using WindowWidgets = std::array<QWidget*, ControlCount>;

// Names the keys and boxes, and lets the keys be pressed by assistive tools.
void makeAccessible(const WindowWidgets& widgets);

// The problem row as it is shown, or an empty text when no problem is shown.
QString problemRowText(const WindowWidgets& widgets);

// True for the controls whose changes change the problem row.
bool isInProblemRow(Control control);
