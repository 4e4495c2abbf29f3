// SPDX-License-Identifier: MIT
#pragma once

#include <QtGlobal>

// The tests' windows keep their records on this machine alone, whatever school server the
// machine's own settings (/etc/xdg/velmora/velmora.conf) name: set but empty, the variable names
// no server and stands over that file. A test of the server names its own.
inline void keepRecordsOffAnyServer() { qputenv("VELMORA_RECORD_SERVER", ""); }
