// SPDX-License-Identifier: MIT
// にがてプリント from a child's record: which facts fill its problems, in what order, and the
// line a record that shows no にがて gets instead.
#include "records/FactMap.h"
#include "worksheets/SheetJob.h"

#include "RecordingCanvas.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// A fact's answers, oldest first: "+" right at the first try within the time, "s" right at the
// first try but slow, "-" wrong at the first try.
struct FactAnswers {
    std::int32_t factor, multiplier;
    const char* marks;
};

// The child as the windows and the command line give the record to a sheet.
ChildFacts childOf(const std::vector<FactAnswers>& record)
{
    std::vector<RecordedAnswer> answers;
    for (const FactAnswers& fact : record)
        for (const char* mark = fact.marks; *mark; ++mark) {
            RecordedAnswer a;
            a.factor = fact.factor;
            a.multiplier = fact.multiplier;
            a.firstTry = *mark != '-';
            a.milliseconds = *mark == 's' ? SureWithinMilliseconds + 1 : 1500;
            answers.push_back(a);
        }
    FactsBySureness facts = factsBySureness(factMap(answers), DrillTables());
    return {"たろう", static_cast<std::int32_t>(answers.size()), facts.weak, facts.notSure, facts.others};
}

std::vector<FactAnswers> tables(std::int32_t from, std::int32_t to, const char* marks)
{
    std::vector<FactAnswers> record;
    for (std::int32_t t = from; t <= to; ++t)
        for (std::int32_t m = 1; m <= 9; ++m)
            record.push_back({t, m, marks});
    return record;
}

std::vector<FactAnswers> operator+(std::vector<FactAnswers> a, const std::vector<FactAnswers>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::vector<FactPair> sheetOf(const ChildFacts& child, std::uint32_t seed, std::string& error)
{
    ProblemStores stores;
    RandomSource random(seed);
    std::vector<FactPair> facts;
    if (!WeakFactsSheet.generate(stores, random, {TableChoice{}, &child}, error))
        return facts;
    for (std::int32_t i = 1; i <= stores.ProblemCount; ++i) {
        const Problem& p = stores.ProblemStore(i);
        EXPECT_EQ(p.Product, p.Factor * p.Multiplier) << "slot " << i;
        facts.emplace_back(p.Factor, p.Multiplier);
    }
    return facts;
}

} // namespace

// A record's states → the sheet: every weak fact three times, then the unsure and the other facts
// of her 段 as room allows, none more than three times; never a fact of a 段 she has not met; the
// weak facts open the sheet; no fact twice in a row; the same number makes the same sheet.
TEST(WeakFactsSheet, WeakFactsThreeTimesTheRestOfHerTablesAfterThem)
{
    // How many times the facts of one group stand: each from `least` to `most`, all of them `total`.
    struct Times {
        int least, most, total;
    };
    struct Row {
        const char* what;
        std::vector<FactAnswers> record;
        std::set<std::int32_t> tables;
        std::size_t problems;
        Times weak, notSure, others;
    };
    const std::vector<FactAnswers> sixWeakOfTwoAndFive{{2, 3, "+-"}, {2, 6, "-"}, {2, 7, "s"},
                                                       {5, 4, "-"},  {5, 7, "-"}, {5, 8, "+-+"}};
    std::vector<FactAnswers> sevens = tables(7, 7, "+++");
    sevens[2].marks = sevens[5].marks = "-";
    const Row rows[]{
        {"the 2 and 5 段, six weak: all 18 facts three times", tables(2, 2, "+++") + tables(5, 5, "+++") + sixWeakOfTwoAndFive,
         {2, 5}, 54, {3, 3, 18}, {0, 0, 0}, {3, 3, 36}},
        {"one 段 of learnt facts but two: 27 problems", sevens, {7}, 27, {3, 3, 6}, {0, 0, 0}, {3, 3, 21}},
        {"two 段 met in two answers: the facts not met yet fill in", tables(3, 3, "+++") +
                                                                        std::vector<FactAnswers>{{3, 4, "-"}, {6, 2, "+"}},
         {3, 6}, 54, {3, 3, 3}, {3, 3, 3}, {3, 3, 48}},
        {"every 段: 10 weak, 18 unsure, the rest learnt or not met", tables(1, 1, "-") + std::vector<FactAnswers>{{2, 1, "s"}} +
                                                                          tables(3, 4, "+") + tables(5, 9, "+++"),
         {1, 2, 3, 4, 5, 6, 7, 8, 9}, 81, {3, 3, 30}, {2, 2, 36}, {0, 1, 15}},
        {"40 weak facts: twice each, one of them three times", tables(1, 4, "-") + tables(5, 9, "+++") +
                                                                 std::vector<FactAnswers>{{5, 1, "-"}, {5, 2, "-"}, {5, 3, "-"}, {5, 4, "-"}},
         {1, 2, 3, 4, 5, 6, 7, 8, 9}, 81, {2, 3, 81}, {0, 0, 0}, {0, 0, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const ChildFacts child = childOf(row.record);
        const std::set<FactPair> weak(child.weak.begin(), child.weak.end());
        const std::set<FactPair> notSure(child.notSure.begin(), child.notSure.end());
        std::vector<std::vector<FactPair>> sheets;
        for (std::uint32_t seed : {1u, 2u, 3u, 1u}) {
            std::string error;
            const std::vector<FactPair> facts = sheetOf(child, seed, error);
            EXPECT_EQ(error, "");
            ASSERT_EQ(facts.size(), row.problems);
            std::map<FactPair, int> times;
            for (std::size_t i = 0; i < facts.size(); ++i) {
                ++times[facts[i]];
                EXPECT_TRUE(row.tables.count(facts[i].first)) << "slot " << i + 1 << ": " << facts[i].first << " × " << facts[i].second;
                if (i > 0) {
                    EXPECT_NE(facts[i], facts[i - 1]) << "twice in a row at slot " << i + 1;
                }
                if (i < weak.size()) {
                    EXPECT_EQ(weak.count(facts[i]), 1u) << "the weak facts open the sheet: slot " << i + 1;
                }
            }
            const auto check = [&](const char* group, const Times& expected, auto inGroup) {
                int total = 0;
                for (const auto& [fact, n] : times)
                    if (inGroup(fact)) {
                        total += n;
                        EXPECT_GE(n, expected.least) << group << " " << fact.first << " × " << fact.second;
                        EXPECT_LE(n, expected.most) << group << " " << fact.first << " × " << fact.second;
                    }
                EXPECT_EQ(total, expected.total) << group;
            };
            check("weak", row.weak, [&](const FactPair& f) { return weak.count(f) == 1; });
            check("not sure", row.notSure, [&](const FactPair& f) { return notSure.count(f) == 1; });
            check("others", row.others, [&](const FactPair& f) { return !weak.count(f) && !notSure.count(f); });
            for (const FactPair& fact : weak)
                EXPECT_GE(times[fact], row.weak.least) << "every weak fact is on the sheet";
            sheets.push_back(facts);
        }
        EXPECT_EQ(sheets.front(), sheets.back()) << "the same number makes the same sheet";
        EXPECT_NE(sheets[0], sheets[1]) << "another number, another order";
    }
}

// A record too small to tell, or one where nothing is weak or unsure, makes no sheet but a line
// that says why.
TEST(WeakFactsSheet, RecordThatShowsNoWeakFactsSaysWhy)
{
    struct Row {
        const char* what;
        std::vector<FactAnswers> record;
        std::string why;
    };
    const std::string tooSmall = "the record is still too small to tell what this child finds hard (fewer than 10 answers)";
    const std::string nothing = "nothing is hard for this child: every fact answered is known";
    const Row rows[]{
        {"no answers", {}, tooSmall},
        {"nine answers, one fact weak", {{7, 8, "---"}, {2, 2, "+++"}, {3, 3, "+++"}}, tooSmall},
        {"ten answers, all learnt", {{2, 2, "+++"}, {3, 3, "+++"}, {4, 4, "++++"}}, nothing},
        {"ten answers, one fact weak", {{7, 8, "+++-"}, {2, 2, "+++"}, {3, 3, "+++"}}, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const ChildFacts child = childOf(row.record);
        const char* why = whyNoSheetOf(child);
        EXPECT_EQ(why ? why : "", row.why);
        std::string error;
        EXPECT_EQ(sheetOf(child, 9, error).size(), row.why.empty() ? 81u : 0u);
        EXPECT_EQ(error, row.why);
    }
    std::string error;
    ProblemStores stores;
    RandomSource random(1);
    EXPECT_FALSE(WeakFactsSheet.generate(stores, random, {}, error)) << "no child at all";
    EXPECT_EQ(error, tooSmall);
}

// The child's name follows the title in the band and stands in the name field and beside こたえ.
TEST(WeakFactsSheet, SheetAndAnswerSheetCarryTheChildsName)
{
    SheetChoice choice;
    choice.sheet = &WeakFactsSheet;
    choice.children = {childOf({{7, 8, "-"}, {6, 7, "-"}, {2, 2, "+++"}, {3, 3, "+++"}, {4, 4, "+++"}})};
    choice.answers = true;
    choice.seed = 5;
    EXPECT_EQ(sheetTitle(choice), "にがてプリント　たろう");
    RecordingCanvas canvas;
    std::string error;
    ASSERT_TRUE(makeSheet(choice, canvas, error)) << error;
    ASSERT_EQ(canvas.jobs.size(), 2u);
    for (std::size_t job : {0u, 1u}) {
        std::multiset<std::string> texts;
        for (const auto& item : canvas.texts(job))
            texts.insert(item.text);
        EXPECT_EQ(texts.count("にがてプリント　たろう"), 1u) << "job " << job;
        EXPECT_EQ(texts.count("たろう"), 1u) << "job " << job;
        EXPECT_EQ(texts.count("×"), 81u) << "job " << job;
    }
}
