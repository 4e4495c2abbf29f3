// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string_view>

// A child's name: one rule for a name made in the drill window and for each name of a class list.

// The most characters a name holds, counted as a person counts them (see Graphemes.h).
inline constexpr std::size_t MaxNameCharacters = 20;

enum class NameFault {
    None,
    Empty,    // nothing but white space
    TooLong,  // more than MaxNameCharacters characters
    Unseen,   // a control or invisible character of its own, or text that is not UTF-8
};

struct NameCheck {
    NameFault fault = NameFault::None;
    std::string_view name;  // the typed text without the white space around it
};

// The name in a UTF-8 text as a person types it: the text without the white space around it,
// of 1 to MaxNameCharacters characters. Any letter, kanji or kana, digit, sign or space between
// is taken, with the combining marks and variation selectors of its character (葛󠄀 with its
// selector is one character, the form of a family's own name). What a person would not see is
// refused: a control character (a tab, a line end), a format character that stands alone (a
// zero-width space, a bidi override, a soft hyphen, a byte order mark), and a character that
// begins with an invisible one (a joiner, a variation selector or a Hangul filler first). A
// zero-width joiner is taken only where it joins two pictographs into one emoji (👨‍👩‍👧 is one
// character); anywhere else it would make two names that look the same.
NameCheck checkName(std::string_view typed);
