// SPDX-License-Identifier: MIT
// Each kind of drill as the record keeps it: its word there, back again, and the words a teacher
// reads; a word that names no kind of drill gives nothing.
#include "records/DrillPart.h"

#include <gtest/gtest.h>

TEST(DrillPart, EachKindKeepsItsWordAndIsReadBack)
{
    const struct {
        DrillPart part;
        const char* key;
        const char* words;
    } cases[] = {
        {{DrillPartKind::Drill, 0, KenteiStep::Rising}, "drill", "れんしゅう"},
        {{DrillPartKind::WeakPractice, 0, KenteiStep::Rising}, "weak", "にがてれんしゅう"},
        {{DrillPartKind::Kentei, 3, KenteiStep::Rising}, "kentei-3-rising", "けんてい 3の段 上がり"},
        {{DrillPartKind::Kentei, 9, KenteiStep::Shuffled}, "kentei-9-shuffled", "けんてい 9の段 ばらばら"},
        {{DrillPartKind::Listen, 3, KenteiStep::Falling}, "listen-3-falling", "きく 3の段 下がり"},
        {{DrillPartKind::Listen, 1, KenteiStep::Rising}, "listen-1-rising", "きく 1の段 上がり"},
        {{DrillPartKind::HundredGrid, 0, KenteiStep::Rising}, "hundred-grid", "100マス"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(drillPartKey(c.part), c.key);
        EXPECT_EQ(drillPartOfKey(c.key), c.part);
        EXPECT_EQ(drillPartWords(c.part), c.words);
    }
    for (const char* unknown : {"", "listen", "listen-0-rising", "listen-3-sideways", "listen-3", "kentei-x-rising", "sing", "hundred"})
        EXPECT_FALSE(drillPartOfKey(unknown).has_value()) << unknown;
}
