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

// Shows the window full screen, under a window manager or without one. A window manager makes the
// window as large as its screen, and a size asked for beside the wish would take the window out
// of full screen again (openbox leaves it framed in the work area). Without one nothing does: a
// window with no frame is made as large as its screen, at once where it is shown, else once it
// is first on the screen, by when a window manager would have made it so.
void goFullScreen(QWidget& window);
