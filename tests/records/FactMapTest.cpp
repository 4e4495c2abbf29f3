// SPDX-License-Identifier: MIT
#include "records/FactMap.h"
#include "records/MapChange.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// A fact's answers, oldest first: "+" right at the first try within the time, "s" right at the
// first try but slow, "-" wrong at the first try.
std::vector<RecordedAnswer> history(const std::string& marks, std::int32_t factor = 7, std::int32_t multiplier = 8)
{
    std::vector<RecordedAnswer> answers;
    for (const char mark : marks) {
        RecordedAnswer a;
        a.factor = factor;
        a.multiplier = multiplier;
        a.firstTry = mark != '-';
        // A wrong answer takes the quick 1200 too, so its effect on the state comes from the miss
        // and not from the time. "s" lies one millisecond over the bound, the smallest time that
        // counts as slow.
        a.milliseconds = mark == 's' ? SureWithinMilliseconds + 1 : 1200;
        answers.push_back(a);
    }
    return answers;
}

} // namespace

// The rows pin one rule. No answers give NeverSeen; a miss or a slow answer among the last three
// gives Weak; otherwise three sure answers give Learnt and fewer give NotSure. "+-++" is still
// Weak because its last three are "-++", while in "-+++" the miss has dropped out.
TEST(FactMap, StateFollowsTheLastThreeAnswers)
{
    const struct {
        const char* marks;
        FactState state;
    } rows[]{
        {"", FactState::NeverSeen},  {"+", FactState::NotSure},   {"++", FactState::NotSure},
        {"+++", FactState::Learnt},  {"-+++", FactState::Learnt}, {"+-++", FactState::Weak},
        {"++-", FactState::Weak},    {"-", FactState::Weak},      {"++s", FactState::Weak},
        {"s+++", FactState::Learnt}, {"+++-", FactState::Weak},   {"--++", FactState::Weak},
    };
    for (const auto& row : rows)
        EXPECT_EQ(stateOf(history(row.marks)), row.state) << '"' << row.marks << '"';
    // Exactly at the bound is still sure.
    auto atBound = history("+++");
    atBound.back().milliseconds = SureWithinMilliseconds;
    // "++s" above is Weak at one millisecond more, so the two together fix the comparison as
    // inclusive.
    EXPECT_EQ(stateOf(atBound), FactState::Learnt);
}

TEST(FactMap, MapsEachFactFromItsOwnAnswers)
{
    // Answers of several facts go into one list, and factMap has to judge each pair by its own
    // answers: the later miss at 3 × 4 must not pull 7 × 8 down from Learnt.
    std::vector<RecordedAnswer> answers = history("+++", 7, 8);
    for (const RecordedAnswer& a : history("-", 3, 4))
        answers.push_back(a);
    for (const RecordedAnswer& a : history("+", 9, 9))
        answers.push_back(a);
    for (const RecordedAnswer& a : history("-", 0, 4))  // no fact: passed over
        answers.push_back(a);
    const auto map = factMap(answers);
    EXPECT_EQ(map[factIndex(7, 8)], FactState::Learnt);
    EXPECT_EQ(map[factIndex(8, 7)], FactState::NeverSeen) << "7 × 8 and 8 × 7 are facts of their own";
    EXPECT_EQ(map[factIndex(3, 4)], FactState::Weak);
    EXPECT_EQ(map[factIndex(9, 9)], FactState::NotSure);
    // Three facts were answered: 7 × 8, 3 × 4 and 9 × 9. A mark left by 0 × 4 on a further slot
    // would lower this count.
    EXPECT_EQ(std::count(map.begin(), map.end(), FactState::NeverSeen), FactCount - 3);
}

TEST(FactMap, WeakPracticeTakesWeakThenUnsureThenTheRest)
{
    std::array<FactState, FactCount> map{};
    map.fill(FactState::Learnt);
    const std::set<std::int32_t> weak{factIndex(7, 8), factIndex(6, 9), factIndex(8, 4)};
    const std::set<std::int32_t> unsure{factIndex(2, 3), factIndex(9, 9)};
    for (std::int32_t i : weak)
        map[static_cast<std::size_t>(i)] = FactState::Weak;
    for (std::int32_t i : unsure)
        map[static_cast<std::size_t>(i)] = FactState::NotSure;
    std::set<std::vector<std::pair<std::int32_t, std::int32_t>>> orders;
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        RandomSource random(seed);
        const auto facts = weakFirst(map, DrillTables(), 20, random);
        ASSERT_EQ(facts.size(), 20u);
        std::set<std::int32_t> seen;
        for (std::size_t n = 0; n < facts.size(); ++n) {
            const std::int32_t i = factIndex(facts[n].first, facts[n].second);
            EXPECT_TRUE(seen.insert(i).second) << "a fact twice in a drill of 20, seed " << seed;
            // Slots 0 to 2 must be weak, 3 and 4 unsure, 5 to 19 neither. As no fact comes twice,
            // three weak facts in three slots are all of the weak ones.
            const bool expected = n < 3 ? weak.count(i) == 1 : n < 5 ? unsure.count(i) == 1 : !weak.count(i) && !unsure.count(i);
            EXPECT_TRUE(expected) << "problem " << n + 1 << " is " << facts[n].first << " × " << facts[n].second;
        }
        orders.insert(facts);
    }
    // Some of the 40 seeds may give the same order; a fixed order would leave just one entry in
    // the set.
    EXPECT_GT(orders.size(), 30u) << "the groups are shuffled";
}

// A record's states × the 段 chosen → the にがて practice: the weak facts of the 段 practised first,
// then the unsure ones, then the rest of those 段; never a fact of a 段 the child neither chose nor
// met, and no fact twice in a row.
TEST(FactMap, WeakPracticeStaysInTheTablesPractised)
{
    using Fact = std::pair<std::int32_t, std::int32_t>;
    // A second-grader on the 2 and 5 段: 2 × 7 weak, 5 × 3 unsure, the rest of both 段 learnt.
    std::array<FactState, FactCount> twoAndFive{};
    // The slots outside these two 段 keep the enum's zero value, which the rows below count on as
    // not met.
    for (std::int32_t m = 1; m <= 9; ++m)
        for (std::int32_t t : {2, 5})
            twoAndFive[static_cast<std::size_t>(factIndex(t, m))] = FactState::Learnt;
    // Set after the loop, which would otherwise overwrite both with Learnt.
    twoAndFive[static_cast<std::size_t>(factIndex(2, 7))] = FactState::Weak;
    twoAndFive[static_cast<std::size_t>(factIndex(5, 3))] = FactState::NotSure;
    std::array<FactState, FactCount> oneWeak{};
    oneWeak[static_cast<std::size_t>(factIndex(7, 8))] = FactState::Weak;
    const std::array<FactState, FactCount> empty{};

    const struct {
        const char* what;
        // A reference, so the arrays above have to outlive the rows.
        const std::array<FactState, FactCount>& map;
        DrillTables chosen;
        std::set<std::int32_t> tables;  // the 段 practised
        std::vector<Fact> first;        // the first facts, in this order
    } rows[]{
        {"ぜんぶ: the 段 of her record", twoAndFive, DrillTables(), {2, 5}, {{2, 7}, {5, 3}}},
        {"the 5の段 chosen", twoAndFive, DrillTables::of({5}), {5}, {{5, 3}}},
        {"a 段 chosen that the record has not met", twoAndFive, DrillTables::of({3}), {3}, {}},
        {"one answer in the 7の段", oneWeak, DrillTables(), {7}, {{7, 8}}},
        {"no answer yet: every 段", empty, DrillTables(), {1, 2, 3, 4, 5, 6, 7, 8, 9}, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // A choice decides alone, even for the 3の段 that the record has not met. With no choice it
        // is the 段 holding a met fact, and with none met all nine.
        const DrillTables practised = tablesPractised(row.chosen, row.map);
        const std::vector<std::int32_t> tables = practised.tables();
        EXPECT_EQ(std::set<std::int32_t>(tables.begin(), tables.end()), row.tables);
        for (std::uint32_t seed = 1; seed <= 5; ++seed) {
            RandomSource random(seed);
            // One 段 has nine facts, so 20 problems from it need a second and a third round: 9 + 9
            // + 2.
            const auto facts = weakFirst(row.map, practised, 20, random);
            ASSERT_EQ(facts.size(), 20u);
            for (std::size_t n = 0; n < facts.size(); ++n) {
                EXPECT_TRUE(row.tables.count(facts[n].first)) << facts[n].first << " × " << facts[n].second;
                // The place to watch is the seam of two rounds, where problem 10 could repeat
                // problem 9.
                if (n > 0) {
                    EXPECT_NE(facts[n], facts[n - 1]) << "twice in a row at problem " << n + 1;
                }
            }
            EXPECT_TRUE(std::equal(row.first.begin(), row.first.end(), facts.begin())) << "red, then yellow first";
            const std::set<Fact> distinct(facts.begin(), facts.end());
            // One 段 gives 9 distinct facts, two give 18, and nine would give 81 but the drill
            // stops at 20.
            EXPECT_EQ(distinct.size(), std::min<std::size_t>(20, 9 * row.tables.size())) << "every fact of the 段 once "
                                                                                            "before any comes again";
        }
    }
}

// A map before and after a drill → the line under the score: weak facts left behind, facts
// learnt, facts that became weak (three named at most), or nothing changed.
TEST(FactMap, TheLineSaysWhatADrillChangedInTheMap)
{
    using S = FactState;
    struct Change {
        std::int32_t factor, multiplier;
        FactState before, after;
    };
    // Arrivals and departures are counted apart, with no net sum: in the fifth row one fact leaves
    // Weak and two enter it, and the line reports both. Newly weak facts are named by factor and
    // multiplier, 8×6 before 8×7, though the row lists 8×7 first. A step from NeverSeen to NotSure
    // counts as no change.
    const struct {
        std::vector<Change> changes;
        const char* line;
    } rows[]{
        {{}, "九九マップは そのままだよ"},
        {{{7, 8, S::Weak, S::NotSure}, {6, 7, S::Weak, S::Learnt}}, "にがてが 2つ へったよ\u3000できたが 1つ ふえたよ"},
        {{{7, 8, S::NotSure, S::Weak}}, "7×8 が にがて"},
        {{{2, 3, S::NotSure, S::NotSure}, {2, 4, S::NeverSeen, S::NotSure}}, "九九マップは そのままだよ"},
        {{{3, 4, S::Weak, S::Learnt}, {8, 7, S::NeverSeen, S::Weak}, {8, 6, S::Learnt, S::Weak}},
         "にがてが 1つ へったよ\u3000できたが 1つ ふえたよ\u30008×6、8×7 が にがて"},
        {{{1, 1, S::NotSure, S::Weak}, {1, 2, S::NotSure, S::Weak}, {1, 3, S::NotSure, S::Weak}, {1, 4, S::NotSure, S::Weak},
          {1, 5, S::NotSure, S::Weak}},
         "1×1、1×2、1×3 ほか 2つ が にがて"},
    };
    for (const auto& row : rows) {
        // Both maps start all Learnt, so only the row's own facts can differ between them.
        std::array<FactState, FactCount> before{}, after{};
        before.fill(S::Learnt);
        after.fill(S::Learnt);
        for (const Change& c : row.changes) {
            before[static_cast<std::size_t>(factIndex(c.factor, c.multiplier))] = c.before;
            after[static_cast<std::size_t>(factIndex(c.factor, c.multiplier))] = c.after;
        }
        EXPECT_EQ(mapChangeLine(before, after), row.line);
    }
}
