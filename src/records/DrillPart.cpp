// SPDX-License-Identifier: MIT
#include "records/DrillPart.h"

#include <array>

namespace {

// Turns a DrillPart into the record's key and into a teacher's words, and reads a key back into a
// part. Parts holds one row per kind, rowOf finds it by the enum's value, and hasTable decides in
// all three functions whether 段 and step take part. For the other kinds the key and the words
// leave both out.
struct PartRow {
    DrillPartKind kind;
    const char* key;
    const char* caption;
};

// The rows must stand in the enum's order, because rowOf indexes them without comparing kinds.
constexpr std::array<PartRow, 5> Parts{{
    {DrillPartKind::Drill, "drill", QT_TRANSLATE_NOOP("velmora", "れんしゅう")},
    {DrillPartKind::WeakPractice, "weak", QT_TRANSLATE_NOOP("velmora", "にがてれんしゅう")},
    {DrillPartKind::Kentei, "kentei", QT_TRANSLATE_NOOP("velmora", "けんてい")},
    {DrillPartKind::Listen, "listen", QT_TRANSLATE_NOOP("velmora", "きく")},
    {DrillPartKind::HundredGrid, "hundred-grid", QT_TRANSLATE_NOOP("velmora", "100マス")},
}};
static_assert(Parts.size() == static_cast<std::size_t>(DrillPartKind::HundredGrid) + 1, "a row for every kind of drill");

const PartRow& rowOf(DrillPartKind kind) { return Parts[static_cast<std::size_t>(kind)]; }

// A けんてい step and a listened 段 are kept with their 段 and step.
bool hasTable(DrillPartKind kind) { return kind == DrillPartKind::Kentei || kind == DrillPartKind::Listen; }

} // namespace

std::string drillPartKey(const DrillPart& part)
{
    std::string key = rowOf(part.kind).key;
    if (hasTable(part.kind))
        key += "-" + std::to_string(part.table) + "-" + kenteiStepKey(part.step);
    return key;
}

std::optional<DrillPart> drillPartOfKey(std::string_view key)
{
    for (const PartRow& row : Parts) {
        const std::string_view own = row.key;
        if (!hasTable(row.kind)) {
            // A kind without a 段 must match the whole word. Its table and step come back as
            // DrillPart's defaults, so the result equals a part made from the kind alone.
            if (key == own)
                return DrillPart{row.kind, 0, KenteiStep::Rising};
            continue;
        }
        // "kentei-3-rising", "listen-3-falling"
        if (key.size() < own.size() + 4 || key.substr(0, own.size()) != own || key[own.size()] != '-' ||
            key[own.size() + 2] != '-')
            continue;
        // For "kentei-3-rising" own has 6 letters: the dashes are at 6 and 8, the digit is at 7
        // and the step's word starts at 9. The length test above leaves that word at least one
        // letter.
        const char digit = key[own.size() + 1];
        const std::optional<KenteiStep> step = kenteiStepOfKey(key.substr(own.size() + 3));
        if (digit < '1' || digit > '9' || !step)
            continue;
        return DrillPart{row.kind, digit - '0', *step};
    }
    return std::nullopt;
}

std::string drillPartWords(const DrillPart& part, const TranslatedWords& words)
{
    std::string text = words(rowOf(part.kind).caption);
    if (!hasTable(part.kind))
        return text;
    std::string table = words(QT_TRANSLATE_NOOP("velmora", "%1の段"));
    // A translation that lacks %1 is kept as it is, without the number.
    if (const std::size_t at = table.find("%1"); at != std::string::npos)
        table.replace(at, 2, std::to_string(part.table));
    return text + " " + table + " " + words(kenteiStepCaption(part.step));
}
