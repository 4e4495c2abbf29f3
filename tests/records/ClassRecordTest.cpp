// SPDX-License-Identifier: MIT
#include "records/ClassRecord.h"

#include "records/CsvReading.h"
#include "records/PupilFile.h"
#include "records/RecordCsv.h"

#include "TokyoTime.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Checks the way from a pupil's answers to a file and back, and from many files to one class. The
// tests write text with pupilRecordFile or recordCsv, hand it to ClassGathering, and look at the
// pupils it joins by name, the files it skips and the counts classMapOf makes of them. Answers and
// stamps carry moments built from Morning and Day, and these matter: the same answer in several
// files is recognised as one, and the latest tries decide a fact's state. The CSV reader below the
// gathering is also tested alone.
class ClassRecord : public TokyoTime {
protected:
    // A right answer at the first try (or not), as the CSV keeps it: whole seconds, tenths.
    static RecordedAnswer answer(std::int64_t when, std::int32_t factor, std::int32_t multiplier, bool firstTry = true)
    {
        return {when, factor, multiplier, "product", "shuffled", firstTry, firstTry ? "" : "54", 1200, 0, "", false};
    }
    // Three first tries of each fact of the 段, a minute apart, from `from`.
    static std::vector<RecordedAnswer> learnt(std::int32_t table, std::int64_t from)
    {
        // n % 9 + 1 runs from 1 to 9 three times, so the tries of one fact lie nine minutes apart:
        // the first multiplier comes at n = 0, 9 and 18.
        std::vector<RecordedAnswer> answers;
        for (std::int32_t n = 0; n < 27; ++n)
            answers.push_back(answer(from + n * 60000, table, n % 9 + 1));
        return answers;
    }
    // The result points into the vector passed in, so that vector must outlive it; a name that is
    // not there gives null.
    static const PupilSummary* named(const std::vector<PupilSummary>& pupils, const std::string& name)
    {
        for (const PupilSummary& p : pupils)
            if (p.name == name)
                return &p;
        return nullptr;
    }
};

}  // namespace

TEST_F(ClassRecord, APupilsFileReadsBackAsHerAnswersAndStamps)
{
    std::vector<RecordedAnswer> answers = learnt(3, Morning);
    answers.push_back(answer(Morning + Day, 7, 8, false));
    // 6149 ms is no whole number of tenths. The file keeps 6.1 seconds, so 6100 is what comes back
    // below.
    answers.push_back({Morning + Day + 1000, 7, 8, "factor", "rising", true, "", 6149, 12, "weak", true});
    const std::vector<KenteiStamp> stamps{{3, KenteiStep::Rising, Morning, 5}, {3, KenteiStep::Shuffled, Morning + Day, 3}};
    const std::string file = pupilRecordFile("=はなこ", answers, stamps);
    EXPECT_EQ(file.substr(0, file.find("\r\n")), "\xEF\xBB\xBF"
                                                 "velmora-pupil-record/1,なまえ,日時,段,かける数,九九,もとめるもの,"
                                                 "ならべかた,1回で正解,まちがえた答え,秒,れんしゅう,しゅるい,さいごまで");
    // The name begins with an equals sign, which a spreadsheet would take for a formula, so the
    // file puts an apostrophe before it. Reading takes the apostrophe off again, and the pupil's
    // name below is the one that went in.
    EXPECT_NE(file.find("\r\nkentei,'=はなこ,2026-12-16 09:30:05,3,,,,ばらばら,,,3,,,\r\n"), std::string::npos) << file;

    ClassGathering gathering;
    ASSERT_TRUE(gathering.add("はなこ.csv", file));
    const std::vector<PupilSummary> pupils = gathering.pupils();
    ASSERT_EQ(pupils.size(), 1u);
    EXPECT_EQ(pupils[0].name, "=はなこ");
    // The 27 answers of the 3の段 and the two of 7 × 8; the two stamp lines are not counted as
    // answers.
    EXPECT_EQ(pupils[0].answers, 29);
    EXPECT_EQ(pupils[0].lastAnswer, Morning + Day + 1000);
    EXPECT_EQ(pupils[0].stamps, stamps);
    EXPECT_EQ(pupils[0].files, std::vector<std::string>{"はなこ.csv"});
    // 27 facts' latest three of the 3の段, and 7 × 8's two, the last as it was asked.
    ASSERT_EQ(pupils[0].latest.size(), 29u);
    const RecordedAnswer& last = pupils[0].latest.back();
    EXPECT_EQ(std::tie(last.factor, last.multiplier, last.form, last.order, last.firstTry, last.milliseconds),
              std::make_tuple(7, 8, std::string("factor"), std::string("rising"), true, 6100));
    const ClassMap map = classMapOf(pupils);
    // Each cell counts pupils, not answers: three right tries by one pupil make 1.
    EXPECT_EQ(map[factIndex(3, 4)][static_cast<std::size_t>(FactState::Learnt)], 1);
    EXPECT_EQ(map[factIndex(7, 8)][static_cast<std::size_t>(FactState::Weak)], 1);
    EXPECT_EQ(map[factIndex(9, 9)][static_cast<std::size_t>(FactState::NeverSeen)], 1);
}

// A class's files as a teacher gathers them: one pupil's record exported twice (the second holds
// the first and more), the same pupil's plain CSV, another pupil's CSV written in English, and
// files that are no pupil's record.
TEST_F(ClassRecord, AClassIsItsPupilsEachOnceAndTheFilesThatAreNotRecordsAreNamed)
{
    const std::vector<RecordedAnswer> monday = learnt(2, Morning);
    // The second export repeats Monday's 27 answers with the same moments and adds three, which
    // makes the 30 expected below.
    std::vector<RecordedAnswer> tuesday = monday;
    // 7 × 8 wrong, then right twice: still にがて while the wrong one is among the last three,
    // which it is only when the right ones in several files count once.
    tuesday.push_back(answer(Morning + Day, 7, 8, false));
    tuesday.push_back(answer(Morning + Day + 60000, 7, 8));
    tuesday.push_back(answer(Morning + Day + 120000, 7, 8));
    // Only some of the heading words are translated, and the rest come back unchanged, so the
    // English file has a heading in two languages.
    const TranslatedWords english = [](const char* text) {
        const std::string t = text;
        return t == "なまえ" ? std::string("name") : t == "日時" ? std::string("when")
                                                 : t == "答え"   ? std::string("product")
                                                                 : t;
    };
    std::string formulas = recordCsv("じろう", learnt(5, Morning));
    formulas.replace(formulas.find(",5,1,5×1"), 8, ",=5,1,5×1");
    // The same step was stamped on the first day in Monday's export, so joining the two files has
    // to choose between two days.
    const std::string file = pupilRecordFile("たろう", tuesday, {{2, KenteiStep::Rising, Morning + Day, 5}});
    const struct {
        const char* file;
        std::string text;
        const char* reason;  // null: read
    } files[]{
        {"a/たろう-月.csv", pupilRecordFile("たろう", monday, {{2, KenteiStep::Rising, Morning, 5}}), nullptr},
        {"a/たろう-火.csv", file, nullptr},
        {"b/きろく-たろう.csv", recordCsv("たろう", tuesday), nullptr},
        {"b/record-hanako.csv", recordCsv("はなこ", learnt(9, Morning), english), nullptr},
        {"c/cut.csv", file.substr(0, file.size() - 20), "a line of the file is cut short or does not read"},
        {"c/quote.csv", file + "answer,\"たろう", "a line of the file is cut short or does not read"},
        {"c/later.csv", "velmora-pupil-record/2,name\r\n", "a pupil's record of a later version of Velmora; update Velmora to read it"},
        {"c/other.csv", "id,score\r\n1,2\r\n", "this is not a pupil's record"},
        {"c/empty.csv", "", "this is not a pupil's record"},
        {"c/formulas.csv", formulas, "a line of the file is cut short or does not read"},
        {"c/control.csv", recordCsv("ta\x1bro", learnt(4, Morning)),
         "a name in the file is no name (empty, too long, or with a control or invisible character)"},
        {"c/notutf8.csv", recordCsv("ta\xffro", learnt(4, Morning)),
         "a name in the file is no name (empty, too long, or with a control or invisible character)"},
        {"c/day.csv", recordCsv("たろう", {answer(Morning, 2, 2)}).replace(recordCsv("たろう", {}).size() + 10, 10, "2026-02-30"), "a line of the file is cut short or does not read"},
    };
    // The gathering gets the same words as the English file was written with, so that it knows
    // that heading; the files with Japanese headings must still be read beside it.
    ClassGathering gathering(english);
    // add says whether the file was taken in. A refused file must not stop the ones after it.
    for (const auto& f : files)
        EXPECT_EQ(gathering.add(f.file, f.text), f.reason == nullptr) << f.file;
    std::vector<std::string> skipped;
    for (const SkippedFile& s : gathering.skipped())
        skipped.push_back(s.file + ": " + s.reason);
    // Built in the order the files were added, since the skipped list is compared in order as well
    // as in content.
    std::vector<std::string> expected;
    for (const auto& f : files)
        if (f.reason)
            expected.push_back(std::string(f.file) + ": " + f.reason);
    EXPECT_EQ(skipped, expected);

    const std::vector<PupilSummary> pupils = gathering.pupils();
    // Four files are read, three of たろう and one of はなこ. じろう's only file is refused, so he does not
    // appear as a pupil without answers.
    ASSERT_EQ(pupils.size(), 2u) << "a name in three files is one pupil; nothing of a bad file is kept";
    const PupilSummary* taro = named(pupils, "たろう");
    ASSERT_NE(taro, nullptr);
    EXPECT_EQ(taro->answers, 30) << "an answer in three files counts once";
    EXPECT_EQ(taro->files.size(), 3u);
    EXPECT_EQ(taro->stamps, (std::vector<KenteiStamp>{{2, KenteiStep::Rising, Morning, 5}})) << "each step once, its earliest day";
    ASSERT_NE(named(pupils, "はなこ"), nullptr);
    EXPECT_EQ(named(pupils, "はなこ")->answers, 27);

    const ClassMap map = classMapOf(pupils);
    const auto count = [&map](std::int32_t a, std::int32_t b, FactState s) { return map[factIndex(a, b)][static_cast<std::size_t>(s)]; };
    // たろう has learnt 2 × 3 and はなこ's file holds only the 9の段, so the two pupils fall into
    // different states of the same fact.
    EXPECT_EQ(count(2, 3, FactState::Learnt), 1);
    EXPECT_EQ(count(2, 3, FactState::NeverSeen), 1);
    EXPECT_EQ(count(9, 9, FactState::Learnt), 1);
    EXPECT_EQ(count(7, 8, FactState::Weak), 1);
    EXPECT_EQ(count(7, 8, FactState::NeverSeen), 1);
    EXPECT_EQ(count(5, 1, FactState::NeverSeen), 2) << "the file with a formula in it is not read";
}

TEST(CsvReading, LinesFieldsAndMomentsReadAsWritten)
{
    // The literal is split after the byte order mark because a hex escape takes in every hex digit
    // that follows: joined, \xBF and the letter a would be read as one escape.
    CsvLines lines("\xEF\xBB\xBF"
                   "a,\"b,c\",\"say \"\"hi\"\"\",'=1+2,'x\r\n\"two\r\nlines\",\n,last");
    std::vector<std::string> fields;
    ASSERT_TRUE(lines.next(fields));
    // The apostrophe is dropped only where it guards a formula sign, as before =1+2; before x it
    // is part of the text.
    EXPECT_EQ(fields, (std::vector<std::string>{"a", "b,c", "say \"hi\"", "=1+2", "'x"}));
    ASSERT_TRUE(lines.next(fields));
    // The line break inside quotes belongs to the field, and a bare \n ends a line just as \r\n
    // does. The comma before it leaves an empty last field.
    EXPECT_EQ(fields, (std::vector<std::string>{"two\r\nlines", ""}));
    ASSERT_TRUE(lines.next(fields));
    EXPECT_EQ(fields, (std::vector<std::string>{"", "last"}));
    // next returns false both at the end and at a bad line, and only broken tells the two apart.
    EXPECT_FALSE(lines.next(fields));
    EXPECT_FALSE(lines.broken());
    // A quote never closed, a quote inside a field that did not start with one, and text after a
    // closing quote.
    for (const char* broken : {"a,\"open", "a,b\"c", "\"a\"b"}) {
        CsvLines bad(broken);
        EXPECT_FALSE(bad.next(fields)) << broken;
        EXPECT_TRUE(bad.broken()) << broken;
    }

    ::setenv("TZ", "Asia/Tokyo", 1);
    ::tzset();
    LocalDateTimes times;
    // The number holds only in Tokyo's zone, set just before: 09:30:05 there is 00:30:05 UTC.
    EXPECT_EQ(times.millisecondsOf("2026-12-15 09:30:05"), 1797294605000);
    EXPECT_EQ(times.millisecondsOf("2026-12-15 09:59:59"), 1797294605000 + (29 * 60 + 54) * 1000);
    // A day that does not exist is refused and not carried over into March. The last text has the
    // right length of 19 characters, so length alone is no proof of a moment.
    for (const char* no : {"2026-02-30 10:00:00", "2026-12-15 24:00:00", "2026-12-15 09:60:00", "2026-12-15T09:30:05",
                           "2026-12-15 9:30:05", "=2026-12-15 09:30:0"})
        EXPECT_EQ(times.millisecondsOf(no), std::nullopt) << no;
    ::unsetenv("TZ");
    ::tzset();
    EXPECT_EQ(tenthsAsMilliseconds("6.1"), 6100);
    EXPECT_EQ(tenthsAsMilliseconds("12"), 12000);
    // Digits must stand on both sides of a point, with just one after it; signs and exponents are
    // refused.
    for (const char* no : {"", "6.12", "-1", "1e3", ".5", "6."})
        EXPECT_EQ(tenthsAsMilliseconds(no), std::nullopt) << no;
}
