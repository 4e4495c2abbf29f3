// SPDX-License-Identifier: MIT
#pragma once

#include "common/Translatable.h"
#include "qtsupport/Text.h"

#include <cerrno>
#include <cstring>
#include <string>

// How the output's file work says a failure: the system's reason for the last call that failed,
// after the file's name as the user gave it.
namespace outputfailure {

inline std::string reason() { return std::strerror(errno); }

inline bool failed(std::string& error, const char* message, const std::string& name)
{
    error = say(message, shown(name), reason());
    return false;
}

inline constexpr const char* CannotWrite = QT_TRANSLATE_NOOP("velmora", "cannot write %1: %2");

} // namespace outputfailure
