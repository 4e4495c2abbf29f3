// SPDX-License-Identifier: MIT
#pragma once
// Names as a parent types them in the window or a teacher writes them in a class list, each with
// what becomes of it: one table that the window's rule and the class list's are both held to.
// Characters are counted as a person counts them: が written as か and a combining ゛ is one.

#include <cstddef>
#include <string>

struct NameCase {
    const char* what;
    std::string typed;       // UTF-8, as typed or as a line of the list
    std::size_t characters;  // as a person counts them, spaces around left out
    bool name;               // whether it is a name
    std::string kept;        // the name kept (spaces around left out); empty: the typed text itself
};

inline std::string repeated(std::size_t times, const std::string& text)
{
    std::string out;
    for (std::size_t i = 0; i < times; ++i)
        out += text;
    return out;
}

inline const NameCase NameCases[]{
    {"kana and kanji", "やまだ 花子", 6, true, ""},
    {"a surname outside the Basic Multilingual Plane", "\U00020BB7田", 2, true, ""},
    {"twenty such characters", repeated(20, "\U00020BB7"), 20, true, ""},
    {"twenty-one such characters", repeated(21, "\U00020BB7"), 21, false, ""},
    {"twenty characters, each with a combining voiced mark", repeated(20, "\u304B\u3099"), 20, true, ""},
    {"twenty-one characters, each with a combining voiced mark", repeated(21, "\u304B\u3099"), 21, false, ""},
    {"twenty-one kana", repeated(21, "\u3042"), 21, false, ""},
    {"half-width kana with its voiced mark", "\uFF76\uFF9E\uFF78", 2, true, ""},
    {"full-width and half-width letters stay as written", "\uFF21\uFF22 AB", 5, true, ""},
    {"a kanji with its variation selector (a family name's own form)", "\u845B\U000E0100\u57CE", 2, true, ""},
    {"Latin with combining accents", "Jose\u0301 Ren\u00E9e", 10, true, ""},
    {"hangul", "\uD55C\uAE00", 2, true, ""},
    {"devanagari with a spacing vowel sign", "\u0930\u093E\u092E", 2, true, ""},
    {"a family emoji joined by zero-width joiners", "\U0001F468\u200D\U0001F469\u200D\U0001F467", 1, true, ""},
    {"a flag of two regional indicators, twice", "\U0001F1EF\U0001F1F5\U0001F1EF\U0001F1F5", 2, true, ""},
    {"spaces around are left out", " \u3000\u305F\u308D\u3046\t ", 3, true, "\u305F\u308D\u3046"},
    {"a zero-width space inside", "a\u200Bb", 3, false, ""},
    {"a zero-width joiner that joins nothing", "\u305F\u200D\u308D\u3046", 3, false, ""},
    {"a zero-width joiner first", "\u200D\u305F", 2, false, ""},
    {"a variation selector alone", "\uFE0F", 1, false, ""},
    {"a right-to-left override", "\u202Eabc", 4, false, ""},
    {"a soft hyphen", "ta\u00ADro", 5, false, ""},
    {"a byte order mark inside", "\u305F\uFEFF\u308D", 3, false, ""},
    {"a tab inside", "a\tb", 3, false, ""},
    {"a line separator inside", "a\u2028b", 3, false, ""},
    {"a hangul filler alone", "\u3164", 1, false, ""},
};

// Texts and how many characters a person counts in them, by each of the rules that join code
// points into one character.
struct CharacterCase {
    const char* what;
    std::string text;
    std::size_t characters;
};

inline const CharacterCase CharacterCases[]{
    {"CR LF is one line end", "a\r\nb", 3},
    {"LF CR are two", "\n\r", 2},
    {"a control stands alone, a mark after it too", "a\x01\u0301", 3},
    {"a combining mark first", "\u0301a", 2},
    {"hangul jamo: leading, vowel, trailing", "\u1100\u1161\u11A8", 1},
    {"a hangul syllable without a trailing consonant takes one", "\uAC00\u11A8", 1},
    {"a hangul syllable with a trailing consonant takes no vowel", "\uAC01\u1161", 2},
    {"three regional indicators: a flag and one alone", "\U0001F1EF\U0001F1F5\U0001F1EF", 2},
    {"a skin tone", "\U0001F44B\U0001F3FD", 1},
    {"a keycap", "1\uFE0F\u20E3", 1},
    {"a subdivision flag of tags", "\U0001F3F4\U000E0067\U000E0062\U000E0065\U000E006E\U000E0067\U000E007F", 1},
    {"a pictograph with a mark, joined to another", "\U0001F469\u0301\u200D\U0001F469", 1},
    {"a joiner after a letter joins no pictograph", "a\u200D\U0001F469", 2},
    {"an Arabic number sign before a digit", "\u0600\u0661", 1},
    {"a spacing vowel sign", "\u0915\u093F\u0915", 2},
};
