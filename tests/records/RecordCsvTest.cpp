// SPDX-License-Identifier: MIT
#include "records/RecordCsv.h"

#include "TokyoTime.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Takes over Japan's clock, as the rows show local dates and times.
class RecordCsv : public TokyoTime {};

} // namespace

TEST_F(RecordCsv, ASpreadsheetReadsOneRowPerAnswerOldestFirst)
{
    // Drills 40, 41 and 57 of the record are this child's first, second and third; an answer
    // kept before drills were numbered has none.
    const std::vector<RecordedAnswer> answers{
        {Morning + 60000, 3, 4, "product", "rising", true, "", 1250, 41, "kentei-3-rising", true},
        {Morning, 7, 8, "factor", "shuffled", false, "54,56", 6149, 40, "weak", false},
        {Morning + 120000, 6, 9, "quotient", "falling", true, "", 0, 57, "drill", true},
        {Morning - 86400000, 2, 2, "factor", "shuffled", true, "", 900, 0, "", false},
    };
    // The list is not in time order: the last answer, a day before the second, has to become the
    // first row. Times are rounded to tenths of a second, 1250 ms to 1.3 and 6149 to 6.1, and
    // drill 0 leaves the last three columns empty.
    const std::string csv = recordCsv("たろう", answers);
    const std::string header = "\xEF\xBB\xBF"
                               "なまえ,日時,段,かける数,九九,もとめるもの,ならべかた,1回で正解,まちがえた答え,秒,"
                               "れんしゅう,しゅるい,さいごまで\r\n";
    EXPECT_EQ(csv, header +
                       "たろう,2026-12-14 09:30:05,2,2,2×2,かける数,ばらばら,1,,0.9,,,\r\n"
                       "たろう,2026-12-15 09:30:05,7,8,7×8,かける数,ばらばら,0,\"54,56\",6.1,1,にがてれんしゅう,0\r\n"
                       "たろう,2026-12-15 09:31:05,3,4,3×4,答え,じゅんばん,1,,1.3,2,けんてい 3の段 上がり,1\r\n"
                       "たろう,2026-12-15 09:32:05,6,9,6×9,わり算の答え,ぎゃく,1,,0.0,3,れんしゅう,1\r\n");
    EXPECT_EQ(recordCsv("たろう", {}), header) << "no answers: the header alone";
}

TEST_F(RecordCsv, FieldsAreQuotedAndFormulasMadeHarmless)
{
    // A field beginning with =, +, -, @ or a tab gets an apostrophe in front; an = further in, as
    // in a=b, does not count. The apostrophe stands inside the quotes when the field needs them
    // too, and quotes within the field are doubled.
    const struct {
        const char* name;
        const char* field;  // the name as its field reads
    } rows[]{
        {"はなこ", "はなこ"},
        {"a,b", "\"a,b\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"two\nlines", "\"two\nlines\""},
        {"=1+2", "'=1+2"},
        {"+81", "'+81"},
        {"-3", "'-3"},
        {"@SUM(A1)", "'@SUM(A1)"},
        {"=HYPERLINK(\"x\",\"y\")", "\"'=HYPERLINK(\"\"x\"\",\"\"y\"\")\""},
        {"\tx", "'\tx"},
        {"a=b", "a=b"},
    };
    // Unknown words for form, order and kind are written as they stand, so the apostrophe rule has
    // to hold for them and for the wrong entries as well as for the name.
    const RecordedAnswer answer{Morning, 2, 3, "-product", "@order", true, "=5", 900, 7, "=cmd", false};
    for (const auto& row : rows) {
        const std::string csv = recordCsv(row.name, {answer});
        // The first line break ends the header; the rest is this one answer's row, compared whole.
        const std::string line = csv.substr(csv.find("\r\n") + 2);
        EXPECT_EQ(line, std::string(row.field) + ",2026-12-15 09:30:05,2,3,2×3,'-product,'@order,1,'=5,0.9,1,'=cmd,0\r\n") << row.name;
    }
}

TEST(RecordCsvFileName, NamesAFileInAnyFolderWithoutSurprises)
{
    const std::string kanji40 = [] {
        std::string name;
        for (int i = 0; i < 40; ++i)
            name += i % 2 ? "郎" : "太";
        return name;
    }();
    // Leading dots are dropped and each character that cannot stay becomes one underscore:
    // ../../etc/passwd loses its first two dots and keeps _.._etc_passwd. A character of three
    // bytes such as U+202E also gives just one. When nothing is left of the name, the hyphen goes
    // too.
    const struct {
        std::string name;
        std::string file;
    } rows[]{
        {"たろう", "きろく-たろう.csv"},
        {"a/b", "きろく-a_b.csv"},
        {"..", "きろく.csv"},
        {"../../etc/passwd", "きろく-_.._etc_passwd.csv"},
        {".hidden", "きろく-hidden.csv"},
        {"a\\b", "きろく-a_b.csv"},
        {"line\nbreak", "きろく-line_break.csv"},
        {"tab\there", "きろく-tab_here.csv"},
        {"rtl\u202Eevil", "きろく-rtl_evil.csv"},
        {"zero\u200Bwidth", "きろく-zero_width.csv"},
        {"bad\xFFutf", "きろく-bad_utf.csv"},
        {"what?", "きろく-what_.csv"},
        {"", "きろく.csv"},
        {"  ", "きろく.csv"},
        // 40 kanji are 120 bytes: the name keeps 28 of them, 84 bytes, and the file 98.
        {kanji40, "きろく-" + kanji40.substr(0, 84) + ".csv"},
    };
    for (const auto& row : rows) {
        const std::string file = recordCsvFileName(row.name);
        EXPECT_EQ(file, row.file) << row.name;
        EXPECT_LE(file.size(), 100u);
        EXPECT_NE(file.front(), '.');
    }
    // Cut on a character boundary whatever the characters' lengths.
    for (const std::string& unit : {std::string("a"), std::string("é"), std::string("太"), std::string("😀")}) {
        std::string name;
        while (name.size() < 200)
            name += unit;
        const std::string file = recordCsvFileName(name);
        EXPECT_LE(file.size(), 100u) << unit;
        // The fixed parts, きろく- and .csv, take 14 of the 100 bytes and leave 86: room for 86 of a,
        // 43 of é, 28 of 太 or 21 of 😀. One more character would pass the limit, so this catches a
        // name cut too early.
        EXPECT_GT(file.size(), 100u - unit.size()) << unit;
        const std::string kept = file.substr(std::string("きろく-").size(), file.size() - std::string("きろく-.csv").size());
        EXPECT_EQ(kept.size() % unit.size(), 0u) << unit;
        EXPECT_EQ(name.substr(0, kept.size()), kept) << unit;
    }
}
