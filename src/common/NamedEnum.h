// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string_view>

// An enumeration of controls by the names the program gives them, from an X-macro list
// LIST(X) that calls X(name) for each: the enumerators numbered from 0 in the list's order, a
// constant holding their count, and a function giving a control's name as text ("AnswerSlot").
#define VELMORA_NAMED_ENUM(Enum, count, nameOf, LIST)                     \
    enum Enum : std::int32_t {                                            \
        LIST(VELMORA_NAMED_ENUM_ENUMERATOR)                               \
    };                                                                    \
    inline constexpr std::int32_t count = 0 LIST(VELMORA_NAMED_ENUM_ONE); \
    constexpr std::string_view nameOf(Enum value)                         \
    {                                                                     \
        switch (value) { LIST(VELMORA_NAMED_ENUM_CASE) }                  \
        return {};                                                        \
    }

#define VELMORA_NAMED_ENUM_ENUMERATOR(name) name,
#define VELMORA_NAMED_ENUM_ONE(name) +1
#define VELMORA_NAMED_ENUM_CASE(name) \
    case name:                        \
        return #name;
