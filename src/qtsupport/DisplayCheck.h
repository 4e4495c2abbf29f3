// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <string>

// Before the toolkit connects to a display: a display whose socket accepts but never answers
// would hold the toolkit forever in its first read, without a word.
//
// The check follows the toolkit's own order of platforms (-platform among the arguments, or
// QT_QPA_PLATFORM, or wayland in a Wayland session before the default xcb) up to the first one it
// would take. For xcb it connects to DISPLAY (the abstract socket, the socket file, or TCP to a
// named host) and sends the X11 connection set-up; for wayland it connects to WAYLAND_DISPLAY (or
// wayland-0 in XDG_RUNTIME_DIR) and sends a sync. Any reply, or a refusal (which the toolkit
// reports at once), passes. No reply within `patience` names that display; a socket this user may
// not open names it too (`denied`), for the toolkit would call it a display that does not answer.
// Other platforms are not checked.
// The platforms named for the toolkit, as written: -platform LIST (or --platform) among the
// arguments, else QT_QPA_PLATFORM; empty when neither names one.
std::string namedPlatforms(int argc, char* argv[]);

struct SilentDisplay {
    bool silent = false;
    std::string name;  // e.g. "DISPLAY=:5"
    bool denied = false;
};
SilentDisplay findSilentDisplay(int argc, char* argv[], std::chrono::milliseconds patience);
