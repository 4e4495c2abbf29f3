// SPDX-License-Identifier: MIT
#include "worksheets/ClassList.h"

#include "common/Translatable.h"
#include "worksheets/SheetJob.h"

#include <cstdint>
#include <fstream>
#include <optional>

namespace {

// The code point starting at text[at], and its length in bytes; nothing for a byte sequence that
// is not UTF-8 (overlong forms and surrogates included).
std::optional<std::pair<char32_t, std::size_t>> codePointAt(std::string_view text, std::size_t at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80)
        return std::pair<char32_t, std::size_t>{lead, 1};
    const std::size_t length = lead >= 0xC2 && lead < 0xE0 ? 2 : lead >= 0xE0 && lead < 0xF0 ? 3 : lead >= 0xF0 && lead < 0xF5 ? 4 : 0;
    if (length == 0 || at + length > text.size())
        return std::nullopt;
    char32_t c = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto b = static_cast<unsigned char>(text[at + i]);
        if ((b & 0xC0) != 0x80)
            return std::nullopt;
        c = (c << 6) | (b & 0x3F);
    }
    const char32_t least = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
    if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return std::nullopt;
    return std::pair<char32_t, std::size_t>{c, length};
}

bool isSpace(char32_t c) { return c == U' ' || c == U'\t' || c == U'\r' || c == U'\u3000'; }

} // namespace

bool classListOf(std::string_view text, std::vector<std::string>& names, std::string& error)
{
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);
    std::vector<std::string> found;
    // A line's characters as (code point, where its bytes start, how many).
    struct Character {
        char32_t c;
        std::size_t at, length;
    };
    std::vector<Character> line;
    const auto endLine = [&]() {
        std::size_t first = 0, last = line.size();
        while (first < last && isSpace(line[first].c))
            ++first;
        while (last > first && isSpace(line[last - 1].c))
            --last;
        if (last - first > MaxNameCharacters) {
            error = QT_TRANSLATE_NOOP("velmora", "a name in the class list is longer than 20 characters");
            return false;
        }
        if (first < last)
            found.emplace_back(text.substr(line[first].at, line[last - 1].at + line[last - 1].length - line[first].at));
        line.clear();
        return true;
    };
    for (std::size_t at = 0; at < text.size();) {
        const auto point = codePointAt(text, at);
        const bool control = point && ((point->first < 0x20 && point->first != U'\n' && !isSpace(point->first))
                                       || (point->first >= 0x7F && point->first < 0xA0));
        if (!point || control) {
            error = QT_TRANSLATE_NOOP("velmora", "this is not a class list: a class list is UTF-8 text, a name a line");
            return false;
        }
        if (point->first == U'\n') {
            if (!endLine())
                return false;
        } else {
            line.push_back({point->first, at, point->second});
        }
        at += point->second;
    }
    if (!endLine())
        return false;
    if (found.size() > static_cast<std::size_t>(MaxSheets)) {
        error = QT_TRANSLATE_NOOP("velmora", "the class list has more than 50 names");
        return false;
    }
    if (found.empty()) {
        error = QT_TRANSLATE_NOOP("velmora", "the class list has no names");
        return false;
    }
    names = std::move(found);
    return true;
}

bool readClassList(const std::string& path, std::vector<std::string>& names, std::string& error)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = QT_TRANSLATE_NOOP("velmora", "the class list cannot be read");
        return false;
    }
    std::string text(MaxClassListBytes + 1, '\0');
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    if (file.bad()) {
        error = QT_TRANSLATE_NOOP("velmora", "the class list cannot be read");
        return false;
    }
    text.resize(static_cast<std::size_t>(file.gcount()));
    if (text.size() > MaxClassListBytes) {
        error = QT_TRANSLATE_NOOP("velmora", "the class list is longer than 16 KiB; it holds at most 50 names");
        return false;
    }
    return classListOf(text, names, error);
}
