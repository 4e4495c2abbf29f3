// SPDX-License-Identifier: MIT
#pragma once

#include "drill/ProblemView.h"
#include "common/Translatable.h"

#include <cstdint>

// The result list fills columns of ResultListRows lines, ResultColumnPitch pixels apart, inside
// the result area; the practice set holds two shuffled blocks of the 81 facts.
inline constexpr std::int32_t ResultListRows = 25;
inline constexpr std::int32_t ResultRowPitch = 18;
inline constexpr std::int32_t ResultColumnPitch = 100;
inline constexpr std::int32_t ResultListColumns = (ResultArea.right - ResultArea.left) / ResultColumnPitch;
inline constexpr std::int32_t PracticeSetSize = 162;

// The drill lengths the child chooses from, in the order the choice lists them: the number of
// problems and its caption. A length is added here and nowhere else.
struct DrillLengthOption {
    std::int32_t problems;
    const char* caption;  // UTF-8, for the program's translations
};

inline constexpr DrillLengthOption DrillLengths[]{
    {10, QT_TRANSLATE_NOOP("velmora", "１０題")},
    {20, QT_TRANSLATE_NOOP("velmora", "２０題")},
    {50, QT_TRANSLATE_NOOP("velmora", "５０題")},
    {100, QT_TRANSLATE_NOOP("velmora", "１００題")},
};

// Every length fits the result list and the practice set it is drawn from.
constexpr bool fitsTheDrill(std::int32_t problems)
{
    return problems >= 1 && problems <= ResultListRows * ResultListColumns && problems <= PracticeSetSize;
}
static_assert([] {
    for (const DrillLengthOption& length : DrillLengths)
        if (!fitsTheDrill(length.problems))
            return false;
    return true;
}(), "a drill length must fit the result list and the practice set");
