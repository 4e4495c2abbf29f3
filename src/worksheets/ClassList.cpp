// SPDX-License-Identifier: MIT
#include "worksheets/ClassList.h"

#include "common/Translatable.h"
#include "names/NameRule.h"
#include "names/Utf8.h"
#include "worksheets/SheetJob.h"

#include <algorithm>
#include <fstream>

namespace {

// Whether the text can be a class list: UTF-8 with no control characters but the line ends and
// tabs of text (not a binary file).
bool isText(std::string_view text)
{
    // Moves on by the length of each decoded character. Empty text passes here and is turned down
    // later for having no names.
    for (std::size_t at = 0; at < text.size();) {
        const auto point = codePointAt(text, at);
        const char32_t c = point ? point->first : 0;
        // A failed decode is caught before point is read again. Tab (0x09) passes, while 0x1B and
        // 0x85 fail.
        if (!point || (c < 0x20 && c != U'\n' && c != U'\r' && c != U'\t') || (c >= 0x7F && c < 0xA0))
            return false;
        at += point->second;
    }
    return true;
}

} // namespace

// Names are gathered in a separate list, so the caller's names stay untouched on failure; error is
// written only then.
bool classListOf(std::string_view text, std::vector<std::string>& names, std::string& error)
{
    // The byte order mark goes first, or it would become part of the first name.
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);
    if (!isText(text)) {
        error = QT_TRANSLATE_NOOP("velmora", "this is not a class list: a class list is UTF-8 text, a name a line");
        return false;
    }
    std::vector<std::string> found;
    // Each line a name by the rule of every name, as the drill window's; a blank one is skipped.
    for (std::size_t start = 0; start < text.size();) {
        // A last line without a newline ends at the text's size. For "A\nB" the ends are 1 and 3,
        // and start moves to 2, then to 4, which stops the loop.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const NameCheck line = checkName(text.substr(start, end - start));
        if (line.fault == NameFault::TooLong) {
            error = QT_TRANSLATE_NOOP("velmora", "a name in the class list is longer than 20 characters");
            return false;
        }
        if (line.fault == NameFault::Unseen) {
            error = QT_TRANSLATE_NOOP("velmora", "a name in the class list holds a control character or an invisible one");
            return false;
        }
        if (line.fault == NameFault::None)
            found.emplace_back(line.name);
        start = end + 1;
    }
    // Counts kept names, not lines: blank lines do not count, repeated names do.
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
    // The one extra byte shows up a file over the limit: a file of exactly MaxClassListBytes
    // passes, and a longer one fills the buffer and is refused without being read whole.
    std::string text(MaxClassListBytes + 1, '\0');
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    // Tests bad() only, since a file shorter than the buffer sets the fail and end-of-file bits in
    // normal use.
    if (file.bad()) {
        error = QT_TRANSLATE_NOOP("velmora", "the class list cannot be read");
        return false;
    }
    // Cuts off the unused zero bytes, which isText would reject as control characters.
    text.resize(static_cast<std::size_t>(file.gcount()));
    if (text.size() > MaxClassListBytes) {
        error = QT_TRANSLATE_NOOP("velmora", "the class list is longer than 16 KiB; it holds at most 50 names");
        return false;
    }
    return classListOf(text, names, error);
}
