// SPDX-License-Identifier: MIT
// にがてプリント from a child's record: which facts fill its 81 problems, in what order, and the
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
    const auto map = factMap(answers);
    return {"たろう", static_cast<std::int32_t>(answers.size()), factsIn(map, FactState::Weak),
            factsIn(map, FactState::NotSure)};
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

// The child's weak facts come first in every round, the unsure ones after them, and the rounds
// repeat until the sheet's 81 problems are filled; never a learnt or unseen fact, and no fact
// twice in a row where the child has two or more.
TEST(WeakFactsSheet, WeakFactsFirstThenUnsureInRoundsThatFillTheSheet)
{
    struct Row {
        const char* what;
        std::vector<FactAnswers> record;
        std::set<FactPair> weak, notSure;
    };
    const std::vector<FactAnswers> learnt{{2, 2, "+++"}, {5, 5, "+++"}, {8, 8, "+++"}};
    const Row rows[]{
        {"weak, then not sure", std::vector<FactAnswers>{{7, 8, "+-"}, {6, 7, "++s"}, {3, 4, "+"}, {9, 9, "++"}} + learnt,
         {{7, 8}, {6, 7}}, {{3, 4}, {9, 9}}},
        {"only not sure", std::vector<FactAnswers>{{3, 4, "+"}, {4, 3, "++"}} + learnt, {}, {{3, 4}, {4, 3}}},
        {"two weak facts take turns", std::vector<FactAnswers>{{7, 8, "-"}, {8, 7, "s"}} + learnt, {{7, 8}, {8, 7}}, {}},
        {"one weak fact fills the sheet", std::vector<FactAnswers>{{7, 8, "---"}} + learnt, {{7, 8}}, {}},
        {"72 facts: the second round is cut short after weak ones",
         tables(1, 4, "+-") + tables(5, 8, "+") + tables(9, 9, "+++"), {}, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const ChildFacts child = childOf(row.record);
        std::set<FactPair> weak = row.weak, notSure = row.notSure;
        if (weak.empty() && notSure.empty()) {  // the 72 facts: tables 1 to 4 weak, 5 to 8 not sure
            for (const auto& fact : tables(1, 4, "")) weak.insert({fact.factor, fact.multiplier});
            for (const auto& fact : tables(5, 8, "")) notSure.insert({fact.factor, fact.multiplier});
        }
        EXPECT_EQ(std::set<FactPair>(child.weak.begin(), child.weak.end()), weak);
        EXPECT_EQ(std::set<FactPair>(child.notSure.begin(), child.notSure.end()), notSure);
        const std::size_t pool = weak.size() + notSure.size();

        std::vector<std::vector<FactPair>> sheets;
        for (std::uint32_t seed : {1u, 2u, 3u, 4u, 5u, 1u}) {
            std::string error;
            const std::vector<FactPair> facts = sheetOf(child, seed, error);
            EXPECT_EQ(error, "");
            ASSERT_EQ(facts.size(), 81u);
            std::map<FactPair, int> times;
            for (std::size_t i = 0; i < facts.size(); ++i) {
                ++times[facts[i]];
                EXPECT_TRUE(weak.count(facts[i]) || notSure.count(facts[i]))
                    << "slot " << i + 1 << ": " << facts[i].first << " × " << facts[i].second;
                if (pool > 1 && i > 0) {
                    EXPECT_NE(facts[i], facts[i - 1]) << "twice in a row at slot " << i + 1;
                }
                // Round by round, the weak facts take its first places.
                EXPECT_EQ(weak.count(facts[i]) == 1, i % pool < weak.size()) << "slot " << i + 1;
            }
            // Every fact comes round as often as the others, give or take the cut-short round.
            EXPECT_EQ(times.size(), pool);
            for (const auto& [fact, n] : times)
                EXPECT_TRUE(n == static_cast<int>(81 / pool) || n == static_cast<int>((81 + pool - 1) / pool)) << n;
            sheets.push_back(facts);
        }
        EXPECT_EQ(sheets.front(), sheets.back()) << "the same number makes the same sheet";
        if (pool > 1) {
            EXPECT_NE(sheets[0], sheets[1]) << "another number, another order";
        }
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
    choice.child = childOf({{7, 8, "-"}, {6, 7, "-"}, {2, 2, "+++"}, {3, 3, "+++"}, {4, 4, "+++"}});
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
