// SPDX-License-Identifier: MIT
#include "records/Kentei.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>

namespace {

using Facts = std::vector<std::pair<std::int32_t, std::int32_t>>;

// One step's drill as the record keeps it: the facts asked in that order, each right at the
// first try after `milliseconds`.
std::vector<RecordedAnswer> drill(const Facts& facts, std::int32_t milliseconds = 2000)
{
    std::vector<RecordedAnswer> answers;
    std::int64_t when = 1765800000000;
    // The stored order says "rising" for every drill, also for falling and shuffled facts. The
    // falling rows below pass all the same, so the verdict rests on the sequence of the facts and
    // not on this label.
    for (const auto& [factor, multiplier] : facts)
        answers.push_back({when += 3000, factor, multiplier, "product", "rising", true, "", milliseconds, 0, "", false});
    return answers;
}

// Nine facts, multiplier 1 to 9. It takes any table, so it can also build the 0の段 that the けんてい
// must refuse.
Facts rising(std::int32_t table)
{
    Facts facts;
    for (std::int32_t m = 1; m <= 9; ++m)
        facts.emplace_back(table, m);
    return facts;
}

Facts falling(std::int32_t table)
{
    Facts facts = rising(table);
    std::reverse(facts.begin(), facts.end());
    return facts;
}

} // namespace

TEST(Kentei, FactsOfEachStep)
{
    RandomSource random(7);
    EXPECT_EQ(kenteiFacts(7, KenteiStep::Rising, random), rising(7));
    EXPECT_EQ(kenteiFacts(7, KenteiStep::Falling, random), falling(7));
    // Shuffled: the same nine facts, and not one fixed order.
    std::set<Facts> orders;
    for (int n = 0; n < 20; ++n) {
        Facts shuffled = kenteiFacts(7, KenteiStep::Shuffled, random);
        // Kept before the sort, which destroys the order being counted.
        orders.insert(shuffled);
        std::sort(shuffled.begin(), shuffled.end());
        // All nine share the factor 7, so sorting the pairs puts the multipliers at 1 to 9;
        // equality rules out a missing, doubled or foreign fact.
        ASSERT_EQ(shuffled, rising(7));
    }
    // Nine facts have 362880 orders, so 20 draws seldom meet; the bound still leaves room for some
    // that do.
    EXPECT_GT(orders.size(), 15u);
    // The same seed gives the same order.
    RandomSource a(11), b(11);
    EXPECT_EQ(kenteiFacts(3, KenteiStep::Shuffled, a), kenteiFacts(3, KenteiStep::Shuffled, b));
    EXPECT_TRUE(kenteiFacts(0, KenteiStep::Rising, random).empty());
    EXPECT_TRUE(kenteiFacts(10, KenteiStep::Shuffled, random).empty());
}

TEST(Kentei, CaptionsAndKeysOfTheSteps)
{
    EXPECT_STREQ(kenteiStepCaption(KenteiStep::Rising), "上がり");
    EXPECT_STREQ(kenteiStepCaption(KenteiStep::Falling), "下がり");
    EXPECT_STREQ(kenteiStepCaption(KenteiStep::Shuffled), "ばらばら");
    // Each step's key has to read back as the same step; a key changed on one side alone fails
    // here.
    for (KenteiStep step : KenteiStepsInOrder)
        EXPECT_EQ(kenteiStepOfKey(kenteiStepKey(step)), step);
    EXPECT_FALSE(kenteiStepOfKey("sideways"));
}

TEST(Kentei, WhichDrillsPassAStep)
{
    // A shuffled order of the 7の段's nine facts.
    const Facts mixed{{7, 4}, {7, 9}, {7, 1}, {7, 6}, {7, 2}, {7, 8}, {7, 3}, {7, 7}, {7, 5}};
    // These helpers take their list by value and change a copy, so `mixed` stays whole for the
    // other rows. at() throws on an index past the end.
    const auto changed = [](std::vector<RecordedAnswer> answers, std::size_t at, auto change) {
        change(answers.at(at));
        return answers;
    };
    const auto without = [](Facts facts, std::size_t at) {
        facts.erase(facts.begin() + static_cast<std::ptrdiff_t>(at));
        return facts;
    };
    // Overwrites one fact with another, so the count stays nine: twice(mixed, 0, 5) puts 7 × 4
    // over 7 × 8, and counting the answers alone would not notice.
    const auto twice = [](Facts facts, std::size_t at, std::size_t instead) {
        facts.at(instead) = facts.at(at);
        return facts;
    };
    const auto swapped = [](Facts facts, std::size_t a, std::size_t b) {
        std::swap(facts.at(a), facts.at(b));
        return facts;
    };
    // A pass needs exactly nine answers that cover the 段's facts, each asked for the product,
    // right at the first try and within the time, bound included: 5000 ms passes at 5 s and 5001
    // does not. Rising and falling also need their sequence; shuffled takes any. The last two rows
    // answer in 1 s and still fail, as the time per problem itself must lie between 3 and 10 s.
    const struct {
        const char* what;
        KenteiStep step;
        std::vector<RecordedAnswer> answers;
        std::int32_t seconds;
        bool passed;
    } rows[]{
        {"rising, all nine quick and right", KenteiStep::Rising, drill(rising(7)), 5, true},
        {"falling, all nine quick and right", KenteiStep::Falling, drill(falling(7)), 5, true},
        {"shuffled, in the order it was asked", KenteiStep::Shuffled, drill(mixed), 5, true},
        {"shuffled, asked rising also passes", KenteiStep::Shuffled, drill(rising(7)), 5, true},
        {"one slow answer", KenteiStep::Rising, changed(drill(rising(7)), 4, [](auto& a) { a.milliseconds = 5001; }), 5, false},
        {"one wrong at the first try", KenteiStep::Shuffled,
         changed(drill(mixed), 8, [](auto& a) { a.firstTry = false; a.wrongEntries = "36"; }), 5, false},
        {"a fact missing", KenteiStep::Rising, drill(without(rising(7), 3)), 5, false},
        {"a fact missing in shuffled", KenteiStep::Shuffled, drill(without(mixed, 8)), 5, false},
        {"a fact twice, another missing", KenteiStep::Shuffled, drill(twice(mixed, 0, 5)), 5, false},
        {"a tenth answer", KenteiStep::Shuffled, [&] { auto a = drill(mixed); a.push_back(a.front()); return a; }(), 5, false},
        {"no answers", KenteiStep::Rising, {}, 5, false},
        {"rising asked out of order", KenteiStep::Rising, drill(swapped(rising(7), 2, 8)), 5, false},
        {"rising, asked falling", KenteiStep::Rising, drill(falling(7)), 5, false},
        {"falling, asked rising", KenteiStep::Falling, drill(rising(7)), 5, false},
        {"another 段's facts", KenteiStep::Rising, drill(rising(6)), 5, false},
        {"a factor asked, not the product", KenteiStep::Rising, changed(drill(rising(7)), 0, [](auto& a) { a.form = "factor"; }), 5, false},
        {"3 s at its bound", KenteiStep::Rising, drill(rising(7), 3000), 3, true},
        {"3 s, one just over", KenteiStep::Rising, changed(drill(rising(7), 3000), 8, [](auto& a) { a.milliseconds = 3001; }), 3, false},
        {"10 s at its bound", KenteiStep::Falling, drill(falling(7), 10000), 10, true},
        {"10 s, one just over", KenteiStep::Falling, changed(drill(falling(7), 10000), 0, [](auto& a) { a.milliseconds = 10001; }), 10, false},
        {"5 s exactly", KenteiStep::Shuffled, drill(mixed, 5000), 5, true},
        {"a time per problem under 3 s", KenteiStep::Rising, drill(rising(7), 1000), 2, false},
        {"a time per problem over 10 s", KenteiStep::Rising, drill(rising(7), 1000), 11, false},
    };
    for (const auto& row : rows)
        EXPECT_EQ(kenteiPassed(7, row.step, row.answers, row.seconds), row.passed) << row.what;
    // A full and quick drill, so the table number alone is what refuses it.
    EXPECT_FALSE(kenteiPassed(0, KenteiStep::Rising, drill(rising(0)), 5)) << "no 0の段 in the けんてい";
    EXPECT_TRUE(kenteiPassed(1, KenteiStep::Falling, drill(falling(1)), 5));
    EXPECT_TRUE(kenteiPassed(9, KenteiStep::Rising, drill(rising(9)), 5));
}

TEST(Kentei, TheCardsDateIsTheLocalDay)
{
    const char* tz = std::getenv("TZ");
    // Copied, because setenv may invalidate the pointer from getenv; afterwards tz only tells
    // whether TZ was set.
    const std::string before = tz ? tz : "";
    ::setenv("TZ", "Asia/Tokyo", 1);
    ::tzset();
    // 15:30 UTC on 14 December is already the 15th in Japan; 14:59:59 UTC on 31 December is the last
    // second of the year there.
    EXPECT_EQ(kenteiStampDate(1797262200000), "12/15");
    EXPECT_EQ(kenteiStampDate(1798729199000), "12/31");
    // One second after the time above: the year turns, and month and day carry no leading zero.
    EXPECT_EQ(kenteiStampDate(1798729200000), "1/1");
    // An unset TZ is not the same as an empty one, so it is removed again and not set to "". The
    // checks above are EXPECTs, which go on after a failure, so a wrong date does not skip this.
    if (tz)
        ::setenv("TZ", before.c_str(), 1);
    else
        ::unsetenv("TZ");
    ::tzset();
}

// After a pass the card offers the step that follows: 上がり → 下がり → ばらばら → the next 段.
TEST(Kentei, ThePassedStepLeadsToTheNext)
{
    using S = KenteiStep;
    using Next = std::optional<std::pair<std::int32_t, KenteiStep>>;
    // Table and step move together: ばらばら is the last step, so 3 leads to 4 at 上がり. The 9の段 has no
    // 段 after it, and a table outside 1 to 9 gives nullopt even at 上がり.
    const struct {
        std::int32_t table;
        KenteiStep step;
        Next next;
    } rows[]{
        {3, S::Rising, std::pair(3, S::Falling)}, {3, S::Falling, std::pair(3, S::Shuffled)},
        {3, S::Shuffled, std::pair(4, S::Rising)}, {9, S::Falling, std::pair(9, S::Shuffled)},
        {9, S::Shuffled, std::nullopt},           {0, S::Rising, std::nullopt},
        {10, S::Rising, std::nullopt},
    };
    for (const auto& row : rows)
        EXPECT_EQ(nextKenteiStep(row.table, row.step), row.next) << row.table << " " << kenteiStepKey(row.step);
}
