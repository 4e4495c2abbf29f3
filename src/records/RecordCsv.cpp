// SPDX-License-Identifier: MIT
#include "records/RecordCsv.h"

#include "records/DrillPart.h"
#include "records/LocalTime.h"
#include "names/Utf8.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <map>
#include <optional>

namespace {

constexpr std::size_t MostFileNameBytes = 100;

// The words a teacher reads for the record's own words; a word the record does not know stays as kept.
std::string formWord(const std::string& form, const TranslatedWords& words)
{
    if (form == "factor")
        return words(QT_TRANSLATE_NOOP("velmora", "かける数"));
    if (form == "product")
        return words(QT_TRANSLATE_NOOP("velmora", "答え"));
    if (form == "quotient")
        return words(QT_TRANSLATE_NOOP("velmora", "わり算の答え"));
    return form;
}

std::string orderWord(const std::string& order, const TranslatedWords& words)
{
    if (order == "shuffled")
        return words(QT_TRANSLATE_NOOP("velmora", "ばらばら"));
    if (order == "rising")
        return words(QT_TRANSLATE_NOOP("velmora", "じゅんばん"));
    if (order == "falling")
        return words(QT_TRANSLATE_NOOP("velmora", "ぎゃく"));
    return order;
}

constexpr const char* HeaderWords[]{
    QT_TRANSLATE_NOOP("velmora", "なまえ"),       QT_TRANSLATE_NOOP("velmora", "日時"),
    QT_TRANSLATE_NOOP("velmora", "段"),           QT_TRANSLATE_NOOP("velmora", "かける数"),
    QT_TRANSLATE_NOOP("velmora", "九九"),         QT_TRANSLATE_NOOP("velmora", "もとめるもの"),
    QT_TRANSLATE_NOOP("velmora", "ならべかた"),   QT_TRANSLATE_NOOP("velmora", "1回で正解"),
    QT_TRANSLATE_NOOP("velmora", "まちがえた答え"), QT_TRANSLATE_NOOP("velmora", "秒"),
    QT_TRANSLATE_NOOP("velmora", "れんしゅう"),   QT_TRANSLATE_NOOP("velmora", "しゅるい"),
    QT_TRANSLATE_NOOP("velmora", "さいごまで"),
};

std::string localDateTime(std::int64_t milliseconds)
{
    const std::optional<std::tm> local = localTimeOf(milliseconds);
    if (!local)
        return {};
    char text[32];
    const std::size_t size = std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &*local);
    return std::string(text, size);
}

std::string tenths(std::int32_t milliseconds)
{
    const std::int64_t rounded = (std::max<std::int64_t>(milliseconds, 0) + 50) / 100;
    return std::to_string(rounded / 10) + "." + std::to_string(rounded % 10);
}

std::string field(const std::string& text)
{
    std::string value = text;
    if (!value.empty() && (value[0] == '=' || value[0] == '+' || value[0] == '-' || value[0] == '@' ||
                           value[0] == '\t' || value[0] == '\r'))
        value.insert(0, 1, '\'');
    if (value.find_first_of("\",\r\n") == std::string::npos)
        return value;
    std::string quoted = "\"";
    for (const char c : value) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

void row(std::string& csv, const std::vector<std::string>& fields)
{
    for (std::size_t i = 0; i < fields.size(); ++i)
        csv += (i ? "," : "") + field(fields[i]);
    csv += "\r\n";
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
    return std::any_of(std::begin(ranges), std::end(ranges), [c](const auto& r) { return c >= r.first && c <= r.second; });
}

} // namespace

std::string recordCsv(const std::string& childName, const std::vector<RecordedAnswer>& answers, const TranslatedWords& words)
{
    std::vector<RecordedAnswer> oldestFirst = answers;
    std::stable_sort(oldestFirst.begin(), oldestFirst.end(),
                     [](const RecordedAnswer& a, const RecordedAnswer& b) { return a.when < b.when; });
    std::string csv = "\xEF\xBB\xBF";
    std::vector<std::string> header;
    for (const char* word : HeaderWords)
        header.push_back(words(word));
    row(csv, header);
    // The child's drills numbered in the order they began (the record numbers them in that order).
    std::map<std::int64_t, std::size_t> drillNumbers;
    for (const RecordedAnswer& a : oldestFirst)
        if (a.drill > 0)
            drillNumbers.emplace(a.drill, 0);
    std::size_t next = 0;
    for (auto& [drill, number] : drillNumbers)
        number = ++next;
    for (const RecordedAnswer& a : oldestFirst) {
        const bool numbered = a.drill > 0;
        const std::optional<DrillPart> part = drillPartOfKey(a.part);
        row(csv, {childName, localDateTime(a.when), std::to_string(a.factor), std::to_string(a.multiplier),
                  std::to_string(a.factor) + "×" + std::to_string(a.multiplier), formWord(a.form, words), orderWord(a.order, words),
                  a.firstTry ? "1" : "0", a.wrongEntries, tenths(a.milliseconds),
                  numbered ? std::to_string(drillNumbers[a.drill]) : std::string(),
                  part ? drillPartWords(*part, words) : a.part, numbered ? (a.drillFinished ? "1" : "0") : ""});
    }
    return csv;
}

std::string recordCsvFileName(const std::string& childName, const TranslatedWords& words)
{
    const std::string prefix = words(QT_TRANSLATE_NOOP("velmora", "きろく")), suffix = ".csv";
    std::string name;
    for (std::size_t at = 0; at < childName.size();) {
        const auto c = codePointAt(childName, at);
        if (!c) {
            name += '_';
            ++at;
            continue;
        }
        const std::string_view ch(childName.data() + at, c->second);
        name += isControlOrFormat(c->first) || ch.find_first_of("/\\:*?\"<>|") != std::string_view::npos ? std::string("_")
                                                                                                        : std::string(ch);
        at += c->second;
    }
    const std::size_t first = name.find_first_not_of(". ");
    name = first == std::string::npos ? std::string() : name.substr(first, name.find_last_not_of(". ") - first + 1);
    if (name.empty())
        return prefix + suffix;
    // Cut to the bytes left, at the start of a character (never after a lead byte's continuation).
    const std::size_t room = MostFileNameBytes - prefix.size() - 1 - suffix.size();
    if (name.size() > room) {
        std::size_t cut = room;
        while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80)
            --cut;
        name.resize(cut);
    }
    return prefix + "-" + name + suffix;
}
