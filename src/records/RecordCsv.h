// SPDX-License-Identifier: MIT
#pragma once

#include "common/Translatable.h"
#include "records/Answers.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

// The CSV's columns, left to right.
enum class CsvColumn {
    Name,
    When,
    Table,
    Multiplier,
    Fact,
    Form,
    Order,
    FirstTry,
    Wrong,
    Seconds,
    Drill,
    Kind,
    Finished,
    Count,
};

// The child's answers as CSV for a spreadsheet: UTF-8 with a byte-order mark (so that a
// spreadsheet reads the Japanese as Japanese), CRLF line ends, a header line, then one row per
// answer, oldest first (answers of the same moment keep their order). The columns, with the
// header words a teacher reads:
//   なまえ          the child's name
//   日時            when the answer was right, local time, "2026-12-15 09:30:05"
//   段              the factor (the 段), e.g. 7
//   かける数        the multiplier, e.g. 8
//   九九            the fact, "7×8"
//   もとめるもの    what the child found: かける数 (a factor), 答え (the product), わり算の答え
//                   (a quotient); another word as recorded
//   ならべかた      the drill's order: ばらばら, じゅんばん, ぎゃく; another word as recorded
//   1回で正解       1 when right at the first try, else 0
//   まちがえた答え  the wrong entries before the right one, comma-separated ("54,56"), or empty
//   秒              the time to the right answer in seconds with one decimal ("6.1")
//   れんしゅう      the child's drill the answer was part of, numbered 1, 2, … in the order the
//                   drills began; empty for answers kept before drills were numbered
//   しゅるい        what that drill was: れんしゅう, にがてれんしゅう, けんてい 3の段 上がり; empty as above
//   さいごまで      1 when that drill was played to its end, 0 when it was stopped (or still
//                   runs); empty as above
// Fields are quoted as RFC 4180 asks where they hold a quote, a comma or a line end; a field that
// a spreadsheet would take for a formula (it starts with = + - @, a tab or a carriage return)
// gets a leading apostrophe, so it is shown as the text it is.
// The header words, the form and order words and the file name's word are given in the language
// of `words` (as written, Japanese, unless given).
std::string recordCsv(const std::string& childName, const std::vector<RecordedAnswer>& answers,
                      const TranslatedWords& words = asWritten);

// The proposed file name for a child's record: 「きろく-<name>.csv」 with every slash, backslash,
// control or format character (and each of : * ? " < > | that other systems refuse, and any byte
// that is no UTF-8) replaced by "_", the name's leading and trailing dots and spaces left out, never
// empty (「きろく.csv」 for a name with nothing left), and at most 100 bytes of UTF-8 (the name cut on
// a character boundary).
std::string recordCsvFileName(const std::string& childName, const TranslatedWords& words = asWritten);

// The pieces recordCsv is made of, for files that carry the same columns (PupilFile.h): the
// header's words, each answer's fields (oldest first, as recordCsv orders them), and one line of
// fields quoted and guarded as above, with its CRLF.
std::vector<std::string> recordCsvHeader(const TranslatedWords& words = asWritten);
std::vector<std::vector<std::string>> recordCsvFields(const std::string& childName, const std::vector<RecordedAnswer>& answers,
                                                      const TranslatedWords& words = asWritten);
std::string csvLine(const std::vector<std::string>& fields);

// A file name made of `prefix`, "-", the child's name made safe as recordCsvFileName says, and
// `suffix`; prefix + suffix for a name with nothing left.
std::string safeChildFileName(const std::string& prefix, const std::string& childName, const std::string& suffix);

// The words a teacher reads for the record's own words of how a problem was asked and in which
// order (「かける数」 for "factor", 「じゅんばん」 for "rising" …), marked for translation; null for a
// word the record does not know.
const char* shownRecordWord(const std::string& kept);
// Back: each word the CSV may show, as written and in `words`' language, with the record's own
// word for it.
std::map<std::string, std::string> keptRecordWords(const TranslatedWords& words = asWritten);
