// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Reads the lines of a CSV as the program writes them (RFC 4180: fields between commas, a field
// in double quotes may hold commas, line ends and doubled quotes), one line at a time. A leading
// byte-order mark is passed over; lines end in CRLF or LF; the last line may lack its end.
class CsvLines {
public:
    explicit CsvLines(std::string_view text);

    // The next line's fields, each as written but for the quoting, and the guard apostrophe taken
    // off a field that a spreadsheet would read as a formula ('=1+2 is =1+2). False at the end, and
    // for a quoted field that never closes or a quote in the middle of a field (`broken()`).
    bool next(std::vector<std::string>& fields);
    bool broken() const { return broken_; }
    // The line number of the line last read, from 1.
    std::int64_t line() const { return line_; }

private:
    std::string_view text_;
    std::size_t at_ = 0;
    std::int64_t line_ = 0;
    bool broken_ = false;
};

// A moment as the record's CSV writes it, "2026-12-15 09:30:05" in local time, as milliseconds
// since 1970 UTC; nothing for anything else (another layout, a day that is no day, 25:00).
// Remembers the hour last asked for, so that a file of answers costs one calendar lookup an hour.
class LocalDateTimes {
public:
    std::optional<std::int64_t> millisecondsOf(std::string_view text);

private:
    std::string hour_;
    std::int64_t hourStart_ = 0;
};

// A whole number of at most nine digits, "0" to "999999999"; nothing for anything else.
std::optional<std::int32_t> wholeNumberOf(std::string_view text);
// Seconds with at most one decimal, "6.1", "12", as milliseconds; nothing for anything else.
std::optional<std::int32_t> tenthsAsMilliseconds(std::string_view text);
