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

// The program's icon for its windows, embedded in the program, at the sizes docks and task bars
// show (16 to 128 pixels; the menu takes the installed icons, up to 256).
QIcon programIcon();
