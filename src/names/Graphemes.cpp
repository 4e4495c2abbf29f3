// SPDX-License-Identifier: MIT
#include "names/Graphemes.h"

#include "names/Utf8.h"

#include <algorithm>
#include <iterator>

namespace {

using enum GraphemeClass;

// Splits UTF-8 text into characters as a person counts them. codePointsOf decodes one code point
// at a time, finds its class and asks joins whether it continues the character before it, carrying
// along what the rules need to know of earlier code points. characterCount then counts the marked
// beginnings. Classes come from binary searches in range tables, except for Hangul syllables,
// which are worked out by arithmetic.
struct ClassRange {
    char32_t first, last;
    GraphemeClass kind;
};

struct CodeRange {
    char32_t first, last;
};

#include "names/GraphemeData.inc"

// The ranges must be sorted and must not overlap, with both ends included. Only the last range
// starting at or before c can hold it: with 10–20 and 30–40, 25 finds 10–20 and fails on its end.
template <typename Range, std::size_t N>
const Range* rangeOf(const Range (&ranges)[N], char32_t c)
{
    const Range* after = std::upper_bound(std::begin(ranges), std::end(ranges), c, [](char32_t v, const Range& r) { return v < r.first; });
    return after != std::begin(ranges) && c <= (after - 1)->last ? after - 1 : nullptr;
}

constexpr char32_t FirstSyllable = 0xAC00, LastSyllable = 0xD7A3, SyllablesPerLeadingConsonant = 28;

bool isBreakingControl(GraphemeClass k) { return k == Control || k == CR || k == LF; }

// Whether the code point of class `after` belongs to the character of the code point of class
// `before`, by the rules GB3 to GB13 of UAX #29. `pictographBeforeJoiner`: the joiner before is
// one after a pictograph and its marks; `indicatorsBefore`: how many regional indicators stand in
// a row up to `before`.
bool joins(GraphemeClass before, GraphemeClass after, bool pictographBeforeJoiner, std::size_t indicatorsBefore)
{
    // Must come before the control rule, which would split the pair.
    if (before == CR && after == LF)
        return true;
    // Must come before the Extend rule, so that a combining mark after a line end begins its own
    // character.
    if (isBreakingControl(before) || isBreakingControl(after))
        return false;
    if (before == HangulL && (after == HangulL || after == HangulV || after == HangulLV || after == HangulLVT))
        return true;
    if ((before == HangulLV || before == HangulV) && (after == HangulV || after == HangulT))
        return true;
    if ((before == HangulLVT || before == HangulT) && after == HangulT)
        return true;
    if (after == Extend || after == ZeroWidthJoiner || after == SpacingMark || before == Prepend)
        return true;
    if (before == ZeroWidthJoiner && after == Pictographic)
        return pictographBeforeJoiner;
    // An odd count means that `before` still lacks a partner. Among four indicators the second and
    // fourth join and the third begins anew: two flags.
    return before == RegionalIndicator && after == RegionalIndicator && indicatorsBefore % 2 == 1;
}

} // namespace

GraphemeClass graphemeClassOf(char32_t c)
{
    // Each run of 28 syllables shares its first consonant and vowel and starts with the one that
    // has no final consonant: U+AC00 and U+AC1C are HangulLV, U+AC01 is HangulLVT.
    if (c >= FirstSyllable && c <= LastSyllable)
        return (c - FirstSyllable) % SyllablesPerLeadingConsonant == 0 ? HangulLV : HangulLVT;
    const ClassRange* range = rangeOf(Classes, c);
    return range ? range->kind : Other;
}

bool isInvisible(char32_t c) { return rangeOf(Invisible, c) != nullptr; }

bool isWhiteSpace(char32_t c) { return rangeOf(WhiteSpace, c) != nullptr; }

std::optional<std::vector<CodePoint>> codePointsOf(std::string_view text)
{
    std::vector<CodePoint> points;
    GraphemeClass before = Other;
    // Whether the code points up to here end with a pictograph and its marks.
    bool pictograph = false, pictographBeforeJoiner = false;
    std::size_t indicators = 0;
    for (std::size_t at = 0; at < text.size();) {
        const auto point = codePointAt(text, at);
        if (!point)
            return std::nullopt;
        const GraphemeClass kind = graphemeClassOf(point->first);
        // Uses the state left by the earlier code points, so the updates come after it.
        const bool begins = points.empty() || !joins(before, kind, pictographBeforeJoiner, indicators);
        points.push_back({point->first, at, point->second, begins});
        // Must be set before `pictograph`, which the joiner itself resets to false.
        pictographBeforeJoiner = kind == ZeroWidthJoiner && pictograph;
        pictograph = kind == Pictographic || (kind == Extend && pictograph);
        indicators = kind == RegionalIndicator ? indicators + 1 : 0;
        before = kind;
        at += point->second;
    }
    return points;
}

std::optional<std::size_t> characterCount(std::string_view text)
{
    const auto points = codePointsOf(text);
    if (!points)
        return std::nullopt;
    return static_cast<std::size_t>(std::count_if(points->begin(), points->end(), [](const CodePoint& p) { return p.beginsCharacter; }));
}
