// SPDX-License-Identifier: MIT
#pragma once

class QIcon;

// The name the program's menu entry has, io.github.velmora.Velmora: the desktop file's base name,
// Wayland's app id and X11's window class, so that docks and task bars group the running window
// with its launcher and show its icon.
inline constexpr const char* AppId = "io.github.velmora.Velmora";

// Gives the application the menu entry's name. Call once, after the application is made and
// before any window is shown. Each window sets the program's icon itself.
void identifyApplication();

// The program's icon at every size it comes in, embedded in the program.
QIcon programIcon();
