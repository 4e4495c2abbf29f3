// SPDX-License-Identifier: MIT
#pragma once

#include "drill/Controls.h"

#include <array>

class QImage;
class QWidget;
struct ControlRow;

// Makes every control of the window's layout table as a child of form, in the table's order,
// named after its control, at its place and in its state at start. The pictures shown at start
// begin decoding at once on Qt's global thread pool (the application waits for it as it ends);
// the others are decoded when first needed. The radio group's items are a QButtonGroup, its only
// one, each item's id the length it offers.
std::array<QWidget*, ControlCount> buildControls(QWidget* form);

// Whether pictures come from the set made at twice the size: on a screen that scales, and where
// the window's factor makes a screen pixel smaller than two thirds of a small picture's pixel (the
// large set is then the nearer).
bool wantsLargePictures(double deviceRatio, double factor);

// A row's picture from the small or the large set, at the small one's logical size.
QImage loadPicture(const ControlRow& row, bool large);
