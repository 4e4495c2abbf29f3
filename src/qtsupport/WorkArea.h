// SPDX-License-Identifier: MIT
#pragma once

#include <QSize>

class QWidget;

// What a window manager's frame may add around a window before the frame is known: borders and a
// title bar.
inline constexpr QSize FrameAllowance(16, 48);

// For the first moments of a shown window: once the window manager's frame around it is known, a
// frame that reaches past the screen's work area (the screen less the desktop's panels) is moved
// into it, and the window made smaller where, with its frame, it is larger than the work area.
void keepFrameInWorkArea(QWidget& window);
