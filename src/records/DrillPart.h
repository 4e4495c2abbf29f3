// SPDX-License-Identifier: MIT
#pragma once

#include "common/Translatable.h"
#include "records/Kentei.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// What a drill of a named child was, as the record keeps it with each of its answers: a drill
// of the child's own choice, a にがて practice, a step of the けんてい, a 段 listened to (きく:
// recited to the child, with no answers), or a run of 100マス on the screen.
enum class DrillPartKind {
    Drill,
    WeakPractice,
    Kentei,
    Listen,
    HundredGrid,
};

struct DrillPart {
    DrillPartKind kind = DrillPartKind::Drill;
    std::int32_t table = 0;                   // a けんてい step's or a listened 段, 1 to 9
    KenteiStep step = KenteiStep::Rising;     // and its step (listened: 上がり or 下がり)

    bool operator==(const DrillPart&) const = default;
};

// The word the record keeps: "drill", "weak", "kentei-3-rising", "listen-3-falling", "hundred-grid".
std::string drillPartKey(const DrillPart& part);
// Back from the record's word; nothing for a word that names no part (a later program's).
std::optional<DrillPart> drillPartOfKey(std::string_view key);

// The part as a teacher reads it: 「れんしゅう」, 「にがてれんしゅう」, 「けんてい 3の段 上がり」, 「きく 3の段 下がり」,
// 「100マス」.
std::string drillPartWords(const DrillPart& part, const TranslatedWords& words = asWritten);
