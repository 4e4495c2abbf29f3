// SPDX-License-Identifier: MIT
#pragma once

// Loads Qt's image-format plugins on a worker thread while a window is built. The style draws a
// group box's frame from a small PNG, and the first image read probes every installed plugin
// (each one opened as a library); done ahead, the window's first paint does not wait for that.
void loadImagePluginsAhead();
