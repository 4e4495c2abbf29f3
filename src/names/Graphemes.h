// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// Characters as a person counts them: が written as か and a combining ゛ is one, so is 𠮷 (one
// code point outside the Basic Multilingual Plane), so is a family emoji of three people joined by
// zero-width joiners. These are Unicode's extended grapheme clusters (its text segmentation,
// UAX #29); the data is that of src/names/GraphemeData.inc.

// How a code point takes part in a character.
enum class GraphemeClass : std::uint8_t {
    Other,
    CR,
    LF,
    Control,            // also the format characters that stand alone (a zero-width space, a bidi override)
    Extend,             // combining marks, variation selectors, the zero-width non-joiner, tags
    ZeroWidthJoiner,
    RegionalIndicator,  // two make a flag
    Prepend,
    SpacingMark,
    HangulL,
    HangulV,
    HangulT,
    HangulLV,
    HangulLVT,
    Pictographic,       // what an emoji sequence joins
};

GraphemeClass graphemeClassOf(char32_t c);

// Whether the code point shows nothing where it stands first in a character (a variation
// selector, a joiner, a tag, a Hangul filler). Those that stand alone are of the class Control.
bool isInvisible(char32_t c);

// Whether the code point is white space (a space, an ideographic space, a tab, a line end …).
bool isWhiteSpace(char32_t c);

// A code point of a text: its value, where its bytes begin and how many there are, and whether
// a character as a person counts it begins there.
struct CodePoint {
    char32_t value;
    std::size_t at, length;
    bool beginsCharacter;
};

// The code points of a UTF-8 text, each marked where a character begins; nothing for text that is
// not UTF-8.
std::optional<std::vector<CodePoint>> codePointsOf(std::string_view text);

// How many characters a UTF-8 text holds as a person counts them; nothing for text that is not UTF-8.
std::optional<std::size_t> characterCount(std::string_view text);
