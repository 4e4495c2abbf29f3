// SPDX-License-Identifier: MIT
#include "names/NameRule.h"

#include "names/Graphemes.h"

#include <optional>
#include <vector>

namespace {

// Whether every character is one a person sees: none begins with a control or an invisible code
// point, and each zero-width joiner joins a pictograph after it into its character.
bool allSeen(const std::vector<CodePoint>& points)
{
    for (std::size_t i = 0; i < points.size(); ++i) {
        const CodePoint& p = points[i];
        const GraphemeClass kind = graphemeClassOf(p.value);
        if (p.beginsCharacter && (kind == GraphemeClass::Control || kind == GraphemeClass::CR || kind == GraphemeClass::LF ||
                                  isInvisible(p.value)))
            return false;
        if (kind == GraphemeClass::ZeroWidthJoiner &&
            (i + 1 == points.size() || points[i + 1].beginsCharacter || graphemeClassOf(points[i + 1].value) != GraphemeClass::Pictographic))
            return false;
    }
    return true;
}

} // namespace

NameCheck checkName(std::string_view typed)
{
    const std::optional<std::vector<CodePoint>> all = codePointsOf(typed);
    if (!all)
        return {NameFault::Unseen, {}};
    std::size_t first = 0, last = all->size();
    while (first < last && isWhiteSpace((*all)[first].value))
        ++first;
    while (last > first && isWhiteSpace((*all)[last - 1].value))
        --last;
    if (first == last)
        return {NameFault::Empty, {}};
    const std::size_t begin = (*all)[first].at, end = (*all)[last - 1].at + (*all)[last - 1].length;
    const std::string_view name = typed.substr(begin, end - begin);
    // Counted again without the white space: a combining mark after a leading space would
    // otherwise be taken as that space's.
    const std::vector<CodePoint> points = *codePointsOf(name);
    std::size_t characters = 0;
    for (const CodePoint& p : points)
        characters += p.beginsCharacter ? 1 : 0;
    if (characters > MaxNameCharacters)
        return {NameFault::TooLong, name};
    if (!allSeen(points))
        return {NameFault::Unseen, name};
    return {NameFault::None, name};
}
