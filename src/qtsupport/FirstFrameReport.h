// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

// For start-up measurements: when the environment variable VELMORA_REPORT_FIRST_FRAME is set,
// the moment the window's first frame has been painted is printed on standard output as
// "first-frame NANOSECONDS" (CLOCK_MONOTONIC) and the program quits. Otherwise nothing happens.
void reportFirstFrameIfAsked(QWidget& window);
