// SPDX-License-Identifier: MIT
#include "records/CsvReading.h"

#include <ctime>

// Takes CSV text apart into lines of fields, and turns fields into moments and numbers. CsvLines
// keeps its place in a view of the text, so the text must outlive it; once the quoting is broken,
// next() gives false for good, and the caller tells this from the end by broken(). The conversions
// give nothing for a field that does not fit their layout exactly, and their size limits keep the
// results within 32 bits.
CsvLines::CsvLines(std::string_view text) : text_(text)
{
    if (text_.substr(0, 3) == "\xEF\xBB\xBF")
        at_ = 3;
}

bool CsvLines::next(std::vector<std::string>& fields)
{
    if (broken_ || at_ >= text_.size())
        return false;
    // Counts lines of the CSV, not of the text: a quoted field with line ends in it moves the
    // number on by one.
    ++line_;
    std::size_t count = 0;
    // Uses the strings left from the line before, so that their memory serves again; what is left
    // over is cut off at the end of next().
    const auto nextField = [&]() -> std::string& {
        if (fields.size() <= count)
            fields.emplace_back();
        std::string& field = fields[count++];
        field.clear();
        return field;
    };
    // Each turn reads one field and then the sign after it. A comma at the very end of the text
    // still brings another turn, so "a," is two fields, the second empty.
    for (;;) {
        std::string& field = nextField();
        if (at_ < text_.size() && text_[at_] == '"') {
            ++at_;
            for (;;) {
                const std::size_t quote = text_.find('"', at_);
                if (quote == std::string_view::npos) {
                    broken_ = true;
                    return false;
                }
                field.append(text_.substr(at_, quote - at_));
                at_ = quote + 1;
                // A doubled quote stands for one and the field goes on: "a""b" in quotes is read
                // as a, then a quote, then b.
                if (at_ < text_.size() && text_[at_] == '"') {
                    field += '"';
                    ++at_;
                    continue;
                }
                break;
            }
        } else {
            const std::size_t end = text_.find_first_of(",\r\n\"", at_);
            const std::size_t stop = end == std::string_view::npos ? text_.size() : end;
            field.assign(text_.substr(at_, stop - at_));
            at_ = stop;
            if (at_ < text_.size() && text_[at_] == '"') {
                broken_ = true;
                return false;
            }
        }
        // Done once the quotes are off, so quoted and plain fields are treated alike. An
        // apostrophe before any other sign belongs to the field and stays.
        if (field.size() >= 2 && field[0] == '\'' && std::string_view("=+-@\t\r").find(field[1]) != std::string_view::npos)
            field.erase(0, 1);
        if (at_ >= text_.size())
            break;
        const char c = text_[at_++];
        if (c == ',')
            continue;
        // CR and LF together are one line end; without the step over LF, a blank line would follow
        // each line.
        if (c == '\r') {
            if (at_ < text_.size() && text_[at_] == '\n')
                ++at_;
            break;
        }
        if (c == '\n')
            break;
        broken_ = true;  // a quoted field followed by something other than a comma or a line end
        return false;
    }
    fields.resize(count);
    return true;
}

namespace {

// Does not look at the text's length: the caller must have made sure that it reaches to at +
// count.
bool digitsAt(std::string_view text, std::size_t at, std::size_t count)
{
    for (std::size_t i = at; i < at + count; ++i)
        if (text[i] < '0' || text[i] > '9')
            return false;
    return true;
}

std::int32_t numberAt(std::string_view text, std::size_t at, std::size_t count)
{
    std::int32_t n = 0;
    for (std::size_t i = at; i < at + count; ++i)
        n = n * 10 + (text[i] - '0');
    return n;
}

}  // namespace

std::optional<std::int64_t> LocalDateTimes::millisecondsOf(std::string_view text)
{
    // YYYY-MM-DD HH:MM:SS
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':' || text[16] != ':' ||
        !digitsAt(text, 0, 4) || !digitsAt(text, 5, 2) || !digitsAt(text, 8, 2) || !digitsAt(text, 11, 2) ||
        !digitsAt(text, 14, 2) || !digitsAt(text, 17, 2))
        return std::nullopt;
    const std::int32_t minute = numberAt(text, 14, 2), second = numberAt(text, 17, 2);
    if (minute > 59 || second > 59)
        return std::nullopt;
    // The first 13 characters, as in "2026-12-15 09", name the hour. If they are those of the last
    // hour that was read well, the calendar is not asked again.
    if (text.substr(0, 13) != hour_) {
        std::tm local{};
        local.tm_year = numberAt(text, 0, 4) - 1900;
        local.tm_mon = numberAt(text, 5, 2) - 1;
        local.tm_mday = numberAt(text, 8, 2);
        local.tm_hour = numberAt(text, 11, 2);
        // Leaves it to the C library to find whether summer time holds at that moment.
        local.tm_isdst = -1;
        const std::tm asked = local;
        const std::time_t start = std::mktime(&local);
        // mktime moves a day that is no day (02-30) or an hour past 23 into the next ones.
        if (start == static_cast<std::time_t>(-1) || local.tm_year != asked.tm_year || local.tm_mon != asked.tm_mon ||
            local.tm_mday != asked.tm_mday || local.tm_hour != asked.tm_hour)
            return std::nullopt;
        // Kept only once the hour has passed the checks, so a bad date never becomes the
        // remembered one.
        hour_.assign(text.substr(0, 13));
        hourStart_ = static_cast<std::int64_t>(start) * 1000;
    }
    // For 09:30:05 this adds (30 * 60 + 5) * 1000 = 1805000 to the start of the hour.
    return hourStart_ + (minute * 60 + second) * 1000LL;
}

std::optional<std::int32_t> wholeNumberOf(std::string_view text)
{
    // Nine digits fit in 32 bits, ten may not. Signs and spaces are refused; leading zeros are
    // not, so "007" is 7.
    if (text.empty() || text.size() > 9 || !digitsAt(text, 0, text.size()))
        return std::nullopt;
    return numberAt(text, 0, text.size());
}

std::optional<std::int32_t> tenthsAsMilliseconds(std::string_view text)
{
    const std::size_t point = text.find('.');
    if (point == std::string_view::npos) {
        // At most six digits before the point: 999999 seconds are 999999000 milliseconds, still
        // within 32 bits.
        const std::optional<std::int32_t> seconds = text.size() <= 6 ? wholeNumberOf(text) : std::nullopt;
        return seconds ? std::optional<std::int32_t>(*seconds * 1000) : std::nullopt;
    }
    const std::optional<std::int32_t> seconds = point <= 6 ? wholeNumberOf(text.substr(0, point)) : std::nullopt;
    // Exactly one digit must follow the point: "6.1" is 6 * 1000 + 1 * 100 = 6100, while "6.",
    // "6.15" and ".5" give nothing.
    if (!seconds || text.size() != point + 2 || !digitsAt(text, point + 1, 1))
        return std::nullopt;
    return *seconds * 1000 + (text[point + 1] - '0') * 100;
}
