// SPDX-License-Identifier: MIT
#pragma once

#include "names/NameRule.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// A class list (名簿): the children's names, one sheet each. The file is UTF-8 text, a name a
// line (a byte order mark, CR LF line ends and white space around a name are allowed); blank lines
// are skipped. Each name is one by the rule of every name, the drill window's too (NameRule.h).
inline constexpr std::size_t MaxClassListBytes = 16 * 1024;

// The names of a class list's text, in order, as written but for the white space around them.
// False, with a one-line reason (English, marked for translation), for text that is not UTF-8 or
// holds control characters other than tabs and line ends (a binary file), a line that is no name
// (longer than MaxNameCharacters characters, or with a control or invisible character), more
// names than a class set holds (MaxSheets) or no name at all.
bool classListOf(std::string_view text, std::vector<std::string>& names, std::string& error);

// The same, read from a file of at most MaxClassListBytes.
bool readClassList(const std::string& path, std::vector<std::string>& names, std::string& error);
