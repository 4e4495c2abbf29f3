// SPDX-License-Identifier: MIT
// Helpers shared by the problem-set tests: snapshots of slot ranges and fact keys.
#pragma once

#include "problems/ProblemStores.h"
#include "problems/TableChoice.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <tuple>
#include <vector>

using Fields = std::tuple<std::int32_t, std::int32_t, std::int32_t, std::int32_t>;

inline Fields fieldsOf(const Problem& p) { return {p.Factor, p.Multiplier, p.Product, p.Remainder}; }

// The four number fields of ProblemStore slots first to last, in slot order.
inline std::vector<Fields> problemFields(const ProblemStores& s, std::int32_t first, std::int32_t last)
{
    std::vector<Fields> out;
    for (std::int32_t i = first; i <= last; ++i)
        out.push_back(fieldsOf(s.ProblemStore(i)));
    return out;
}

inline std::vector<Fields> hardFields(const ProblemStores& s, std::int32_t first, std::int32_t last)
{
    std::vector<Fields> out;
    for (std::int32_t i = first; i <= last; ++i)
        out.push_back(fieldsOf(s.HardStore(i)));
    return out;
}

inline std::vector<Fields> sorted(std::vector<Fields> v)
{
    std::sort(v.begin(), v.end());
    return v;
}

// Marks of every ProblemStore slot, in slot order.
inline std::vector<ProblemMark> allMarks(const ProblemStores& s)
{
    std::vector<ProblemMark> out;
    for (std::int32_t i = 1; i <= ProblemStores::ProblemSlots; ++i)
        out.push_back(s.ProblemStore(i).Mark);
    return out;
}

// Gives the slots of ProblemStore a pattern of drill marks, as a few drills would leave them.
inline void markSlotsLikeAfterDrills(ProblemStores& s)
{
    for (std::int32_t i = 1; i <= ProblemStores::ProblemSlots; ++i)
        s.ProblemStore(i).Mark = (i % 3 == 0) ? ProblemMark::Missed : (i % 3 == 1 ? ProblemMark::Clean : ProblemMark::Unseen);
}

// The 81 facts f × m for f, m in 1 to 9, sorted.
inline std::vector<Fields> all81Facts()
{
    std::vector<Fields> out;
    for (std::int32_t f = 1; f <= 9; ++f)
        for (std::int32_t m = 1; m <= 9; ++m)
            out.emplace_back(f, m, f * m, 0);
    return out;
}

// A choice of exactly these table boxes (1 to 10, the tenth the zero table).
inline TableChoice only(std::initializer_list<std::int32_t> boxes)
{
    TableChoice choice;
    for (std::int32_t box = 1; box <= TableChoice::BoxCount; ++box)
        choice.setChecked(box, std::find(boxes.begin(), boxes.end(), box) != boxes.end());
    return choice;
}
