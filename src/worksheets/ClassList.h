// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// A class list (名簿): the children's names, one sheet each. The file is UTF-8 text, a name a
// line (a byte order mark, CR LF line ends and spaces around a name are allowed); blank lines are
// skipped.
inline constexpr std::size_t MaxClassListBytes = 16 * 1024;
inline constexpr std::size_t MaxNameCharacters = 20;

// The names of a class list's text, in order. False, with a one-line reason (English, marked for
// translation), for text that is not UTF-8 or holds control characters (a binary file), a name
// longer than MaxNameCharacters, more names than a class set holds (MaxSheets) or no name at all.
bool classListOf(std::string_view text, std::vector<std::string>& names, std::string& error);

// The same, read from a file of at most MaxClassListBytes.
bool readClassList(const std::string& path, std::vector<std::string>& names, std::string& error);
