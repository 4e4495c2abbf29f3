// SPDX-License-Identifier: MIT
// Characters counted as a person counts them, and the rule of every name, without the toolkit.
#include "names/Graphemes.h"
#include "names/NameRule.h"
#include "../support/NameCases.h"

#include <gtest/gtest.h>

TEST(Graphemes, CharactersAreCountedAsAPersonCountsThem)
{
    for (const CharacterCase& c : CharacterCases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(characterCount(c.text), c.characters);
    }
    for (const NameCase& c : NameCases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(characterCount(c.kept.empty() ? c.typed : c.kept), c.characters);
    }
    for (const char* notText : {"\xE3\x81", "\xC0\xAF", "\xED\xA0\x80", "a\xFF"}) {
        EXPECT_EQ(characterCount(notText), std::nullopt) << notText;
    }
    EXPECT_EQ(characterCount(""), 0u);
}

TEST(NameRule, ANameIsOneToTwentyCharactersOnePersonSees)
{
    for (const NameCase& c : NameCases) {
        SCOPED_TRACE(c.what);
        const NameCheck check = checkName(c.typed);
        const NameFault fault = c.name ? NameFault::None : c.characters > MaxNameCharacters ? NameFault::TooLong : NameFault::Unseen;
        EXPECT_EQ(check.fault, fault);
        if (c.name) {
            EXPECT_EQ(check.name, c.kept.empty() ? c.typed : c.kept);
        }
    }
    for (const char* blank : {"", " ", "\u3000\t \r\n"}) {
        EXPECT_EQ(checkName(blank).fault, NameFault::Empty) << blank;
    }
    EXPECT_EQ(checkName("\xE3\x81").fault, NameFault::Unseen) << "not UTF-8";
    EXPECT_EQ(checkName(" \u3099\u304B").fault, NameFault::None) << "a mark first is counted without the space before it";
    EXPECT_EQ(checkName(" \u3099\u304B").name, "\u3099\u304B");
}
