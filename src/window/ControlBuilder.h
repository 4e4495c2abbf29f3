// SPDX-License-Identifier: MIT
#pragma once

#include "drill/Controls.h"

#include <array>

class QWidget;

// Makes every control of the window's layout table as a child of form, in the table's order,
// named after its control, at its place and in its state at start. Pictures are decoded when
// first needed. The radio group's items are a QButtonGroup, its only one.
std::array<QWidget*, ControlCount> buildControls(QWidget* form);
