// SPDX-License-Identifier: MIT
#include "records/RecordCsv.h"

#include "common/OneRowPerValue.h"
#include "records/DrillPart.h"
#include "records/LocalTime.h"
#include "names/Utf8.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <ctime>
#include <map>
#include <optional>

namespace {

// Writes a child's answers as CSV text and turns a child's name into a usable file name. One table
// pairs each column's header word with the function that makes its field, and both the header and
// the answers' lines are made by walking it, so the two cannot drift apart. Answers are first
// copied, sorted and given drill numbers, then turned into plain fields; quoting happens last, in
// csvLine, so the fields must reach it unquoted. A second table maps the record's own words to
// those shown, and is read in both directions.
constexpr std::size_t MostFileNameBytes = 100;

// The words a teacher reads for the record's own words for how a problem was asked and in which
// order; a word the record does not know stays as kept.
struct KeptWord {
    const char* kept;
    const char* shown;
};
constexpr KeptWord KeptWords[]{
    {"factor", QT_TRANSLATE_NOOP("velmora", "かける数")},     {"product", QT_TRANSLATE_NOOP("velmora", "答え")},
    {"quotient", QT_TRANSLATE_NOOP("velmora", "わり算の答え")}, {"shuffled", QT_TRANSLATE_NOOP("velmora", "ばらばら")},
    {"rising", QT_TRANSLATE_NOOP("velmora", "じゅんばん")},    {"falling", QT_TRANSLATE_NOOP("velmora", "ぎゃく")},
};

// Falls back to the kept word itself when the table has no row for it, so an unfamiliar word still
// shows in the file.
std::string shownWord(const std::string& kept, const TranslatedWords& words)
{
    const char* shown = shownRecordWord(kept);
    return shown ? words(shown) : kept;
}

std::string tenths(std::int32_t milliseconds)
{
    // Rounds half up to tenths: 6149 ms gives 61 and so "6.1", 6150 ms gives 62 and so "6.2". A
    // negative time counts as 0. The sum is done in 64 bits because adding 50 to the largest
    // 32-bit time would overflow.
    const std::int64_t rounded = (std::max<std::int64_t>(milliseconds, 0) + 50) / 100;
    return std::to_string(rounded / 10) + "." + std::to_string(rounded % 10);
}

std::string field(const std::string& text)
{
    std::string value = text;
    // The apostrophe goes in before the test for quoting, so it ends up inside the quotes: =1,2
    // becomes "'=1,2".
    if (!value.empty() && (value[0] == '=' || value[0] == '+' || value[0] == '-' || value[0] == '@' ||
                           value[0] == '\t' || value[0] == '\r'))
        value.insert(0, 1, '\'');
    if (value.find_first_of("\",\r\n") == std::string::npos)
        return value;
    std::string quoted = "\"";
    for (const char c : value) {
        // A quote inside a quoted field is written twice, or a reader would take it for the end of
        // the field.
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}


// Control characters (Cc), format characters (Cf) and the line and paragraph separators.
bool isControlOrFormat(char32_t c)
{
    constexpr std::pair<char32_t, char32_t> ranges[]{
        {0x0000, 0x001F},   {0x007F, 0x009F},   {0x00AD, 0x00AD},   {0x0600, 0x0605},   {0x061C, 0x061C},
        {0x06DD, 0x06DD},   {0x070F, 0x070F},   {0x0890, 0x0891},   {0x08E2, 0x08E2},   {0x180E, 0x180E},
        {0x200B, 0x200F},   {0x2028, 0x202E},   {0x2060, 0x2064},   {0x2066, 0x206F},   {0xFEFF, 0xFEFF},
        {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD}, {0x110CD, 0x110CD}, {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3},
        {0x1D173, 0x1D17A}, {0xE0001, 0xE0001}, {0xE0020, 0xE007F},
    };
    // Both ends of a range belong to it; a range of one character has the same value twice.
    return std::any_of(std::begin(ranges), std::end(ranges), [c](const auto& r) { return c >= r.first && c <= r.second; });
}

// What one line of the CSV is made of: the child, the answer, and its drill's number among the
// child's drills (0 for an answer kept before drills were numbered).
struct CsvLine {
    // The members are references, so a CsvLine must not outlive the child's name, the answer and
    // the words it was made from. recordCsvFields makes a new one for each answer and drops it
    // within the same turn of the loop.
    const std::string& child;
    const RecordedAnswer& answer;
    std::size_t drill;
    const TranslatedWords& words;
};

// The columns, left to right: the header's word and the field of a line.
struct CsvColumnRow {
    CsvColumn column;
    const char* header;
    // A plain function pointer, which keeps the table constexpr; the lambdas below can therefore
    // capture nothing and get all they need from the CsvLine.
    std::string (*field)(const CsvLine&);
};

constexpr std::array<CsvColumnRow, static_cast<std::size_t>(CsvColumn::Count)> CsvColumns{{
    {CsvColumn::Name, QT_TRANSLATE_NOOP("velmora", "なまえ"), [](const CsvLine& l) { return l.child; }},
    {CsvColumn::When, QT_TRANSLATE_NOOP("velmora", "日時"), [](const CsvLine& l) { return localDateTime(l.answer.when); }},
    {CsvColumn::Table, QT_TRANSLATE_NOOP("velmora", "段"), [](const CsvLine& l) { return std::to_string(l.answer.factor); }},
    {CsvColumn::Multiplier, QT_TRANSLATE_NOOP("velmora", "かける数"),
     [](const CsvLine& l) { return std::to_string(l.answer.multiplier); }},
    {CsvColumn::Fact, QT_TRANSLATE_NOOP("velmora", "九九"),
     [](const CsvLine& l) { return std::to_string(l.answer.factor) + "×" + std::to_string(l.answer.multiplier); }},
    {CsvColumn::Form, QT_TRANSLATE_NOOP("velmora", "もとめるもの"), [](const CsvLine& l) { return shownWord(l.answer.form, l.words); }},
    {CsvColumn::Order, QT_TRANSLATE_NOOP("velmora", "ならべかた"), [](const CsvLine& l) { return shownWord(l.answer.order, l.words); }},
    {CsvColumn::FirstTry, QT_TRANSLATE_NOOP("velmora", "1回で正解"),
     [](const CsvLine& l) { return std::string(l.answer.firstTry ? "1" : "0"); }},
    {CsvColumn::Wrong, QT_TRANSLATE_NOOP("velmora", "まちがえた答え"), [](const CsvLine& l) { return l.answer.wrongEntries; }},
    {CsvColumn::Seconds, QT_TRANSLATE_NOOP("velmora", "秒"), [](const CsvLine& l) { return tenths(l.answer.milliseconds); }},
    {CsvColumn::Drill, QT_TRANSLATE_NOOP("velmora", "れんしゅう"),
     [](const CsvLine& l) { return l.drill ? std::to_string(l.drill) : std::string(); }},
    {CsvColumn::Kind, QT_TRANSLATE_NOOP("velmora", "しゅるい"),
     [](const CsvLine& l) {
         // A part whose key is not recognised is shown as it was recorded.
         const std::optional<DrillPart> part = drillPartOfKey(l.answer.part);
         return part ? drillPartWords(*part, l.words) : l.answer.part;
     }},
    {CsvColumn::Finished, QT_TRANSLATE_NOOP("velmora", "さいごまで"),
     [](const CsvLine& l) { return l.drill ? std::string(l.answer.drillFinished ? "1" : "0") : std::string(); }},
}};
// The pupil file finds a field by its column's value, so a row out of the enum's order would put
// words under the wrong header.
static_assert(oneRowPerValue(CsvColumns, &CsvColumnRow::column), "one row per column, in its order");

} // namespace

const char* shownRecordWord(const std::string& kept)
{
    // Compares the text, not the pointers. The result points at a string literal, so the caller
    // may keep it.
    for (const KeptWord& word : KeptWords)
        if (kept == word.kept)
            return word.shown;
    return nullptr;
}

std::map<std::string, std::string> keptRecordWords(const TranslatedWords& words)
{
    std::map<std::string, std::string> kept;
    for (const KeptWord& word : KeptWords) {
        // emplace leaves an existing key alone. Where the translation equals the Japanese word the
        // second call adds nothing, and if two rows share a shown word, the earlier row keeps it.
        kept.emplace(word.shown, word.kept);
        kept.emplace(words(word.shown), word.kept);
    }
    return kept;
}

std::string csvLine(const std::vector<std::string>& fields)
{
    std::string line;
    // The comma goes before each field but the first, so an empty last field still leaves its
    // comma.
    for (std::size_t i = 0; i < fields.size(); ++i)
        line += (i ? "," : "") + field(fields[i]);
    return line + "\r\n";
}

std::vector<std::string> recordCsvHeader(const TranslatedWords& words)
{
    std::vector<std::string> header;
    for (const CsvColumnRow& column : CsvColumns)
        header.push_back(words(column.header));
    return header;
}

std::vector<std::vector<std::string>> recordCsvFields(const std::string& childName, const std::vector<RecordedAnswer>& answers,
                                                      const TranslatedWords& words)
{
    std::vector<RecordedAnswer> oldestFirst = answers;
    // Works on the copy, so the caller's order is untouched; the stable sort keeps answers of
    // equal moments in the order given.
    std::stable_sort(oldestFirst.begin(), oldestFirst.end(),
                     [](const RecordedAnswer& a, const RecordedAnswer& b) { return a.when < b.when; });
    // The child's drills numbered in the order they began (the record numbers them in that order).
    std::map<std::int64_t, std::size_t> drillNumbers;
    // Two passes are needed: a drill's number depends on all the ids, so they are gathered before
    // any is numbered. The map sorts them and drops repeats: ids 12, 7, 12 become 7 → 1 and 12 →
    // 2.
    for (const RecordedAnswer& a : oldestFirst)
        if (a.drill > 0)
            drillNumbers.emplace(a.drill, 0);
    std::size_t next = 0;
    for (auto& [drill, number] : drillNumbers)
        number = ++next;
    std::vector<std::vector<std::string>> lines;
    lines.reserve(oldestFirst.size());
    for (const RecordedAnswer& a : oldestFirst) {
        // Each drill above 0 was put in the map earlier, so this lookup finds its number and adds
        // no entry. The 0 for the rest makes the drill and finished columns empty.
        const CsvLine line{childName, a, a.drill > 0 ? drillNumbers[a.drill] : 0, words};
        std::vector<std::string> fields;
        for (const CsvColumnRow& column : CsvColumns)
            fields.push_back(column.field(line));
        lines.push_back(std::move(fields));
    }
    return lines;
}

std::string recordCsv(const std::string& childName, const std::vector<RecordedAnswer>& answers, const TranslatedWords& words)
{
    std::string csv = "\xEF\xBB\xBF" + csvLine(recordCsvHeader(words));
    for (const std::vector<std::string>& fields : recordCsvFields(childName, answers, words))
        csv += csvLine(fields);
    return csv;
}

std::string recordCsvFileName(const std::string& childName, const TranslatedWords& words)
{
    return safeChildFileName(words(QT_TRANSLATE_NOOP("velmora", "きろく")), childName, ".csv");
}

std::string safeChildFileName(const std::string& prefix, const std::string& childName, const std::string& suffix)
{
    std::string name;
    // Steps by whole characters, not bytes, since the control and format ranges are given as code
    // points.
    for (std::size_t at = 0; at < childName.size();) {
        const auto c = codePointAt(childName, at);
        if (!c) {
            // A byte that does not decode becomes one "_" and the walk moves on by that byte
            // alone, so a sound character right after it is still read.
            name += '_';
            ++at;
            continue;
        }
        const std::string_view ch(childName.data() + at, c->second);
        name += isControlOrFormat(c->first) || ch.find_first_of("/\\:*?\"<>|") != std::string_view::npos ? std::string("_")
                                                                                                        : std::string(ch);
        at += c->second;
    }
    // Trimming comes after the replacing, and dots or spaces inside the name stay: " .A.B. "
    // becomes "A.B". A name of nothing but dots and spaces ends up empty.
    const std::size_t first = name.find_first_not_of(". ");
    name = first == std::string::npos ? std::string() : name.substr(first, name.find_last_not_of(". ") - first + 1);
    if (name.empty())
        return prefix + suffix;
    // Cut to the bytes left, at the start of a character (never after a lead byte's continuation).
    const std::size_t room = MostFileNameBytes - prefix.size() - 1 - suffix.size();
    if (name.size() > room) {
        // With 「きろく」 (9 bytes) and ".csv" (4) the room is 100 - 9 - 1 - 4 = 86 bytes. In a name of
        // three-byte characters, bytes 86 and 85 are continuation bytes, so the cut moves back to
        // 84 and 28 whole characters remain.
        std::size_t cut = room;
        while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80)
            --cut;
        name.resize(cut);
    }
    return prefix + "-" + name + suffix;
}
