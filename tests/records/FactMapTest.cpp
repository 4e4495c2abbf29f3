// SPDX-License-Identifier: MIT
#include "records/FactMap.h"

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
        a.milliseconds = mark == 's' ? SureWithinMilliseconds + 1 : 1200;
        answers.push_back(a);
    }
    return answers;
}

} // namespace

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
    EXPECT_EQ(stateOf(atBound), FactState::Learnt);
}

TEST(FactMap, MapsEachFactFromItsOwnAnswers)
{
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
        const auto facts = weakFirst(map, 20, random);
        ASSERT_EQ(facts.size(), 20u);
        std::set<std::int32_t> seen;
        for (std::size_t n = 0; n < facts.size(); ++n) {
            const std::int32_t i = factIndex(facts[n].first, facts[n].second);
            EXPECT_TRUE(seen.insert(i).second) << "a fact twice in a drill of 20, seed " << seed;
            const bool expected = n < 3 ? weak.count(i) == 1 : n < 5 ? unsure.count(i) == 1 : !weak.count(i) && !unsure.count(i);
            EXPECT_TRUE(expected) << "problem " << n + 1 << " is " << facts[n].first << " × " << facts[n].second;
        }
        orders.insert(facts);
    }
    EXPECT_GT(orders.size(), 30u) << "the groups are shuffled";
}
