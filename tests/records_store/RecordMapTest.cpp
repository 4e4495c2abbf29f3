// SPDX-License-Identifier: MIT
// The 九九 map read from each fact's last answers through the record's index is the map of every
// answer, also with one drill left out (the map before that drill).
#include "records/FactMap.h"
#include "TwoChildrenRecord.h"

#include <random>

using RecordMap = TwoChildrenRecord;

TEST_F(RecordMap, EachFactsLastAnswersMakeTheMapOfTheWholeRecord)
{
    // 600 answers in drills of 20 on facts of a few tables (so that facts come round often), slips
    // and slow answers among them, and another child's answers in between.
    std::mt19937 random(7);
    std::vector<std::int64_t> drills;
    for (int d = 0; d < 30; ++d) {
        drills.push_back(store->beginDrill(child, "drill", 1765800000000 + d, error).value_or(0));
        for (int n = 0; n < 20; ++n) {
            RecordedAnswer a;
            a.when = 1765800000000 + d * 100 + n;
            a.factor = 2 + static_cast<int>(random() % 4);
            a.multiplier = 1 + static_cast<int>(random() % 9);
            a.firstTry = random() % 5 != 0;
            a.milliseconds = random() % 6 == 0 ? 7000 : 1200;
            a.drill = drills.back();
            ASSERT_TRUE(store->add(child, a, error)) << error.toStdString();
            a.firstTry = !a.firstTry;
            a.drill = 0;
            ASSERT_TRUE(store->add(other, a, error)) << error.toStdString();
        }
    }
    const std::vector<RecordedAnswer> all = store->answers(taro);
    ASSERT_EQ(all.size(), 600u);
    EXPECT_EQ(factMap(store->latestAnswers(child)), factMap(all));
    for (const std::int64_t left : {drills.back(), drills[drills.size() - 2], drills.front()}) {
        std::vector<RecordedAnswer> without = all;
        std::erase_if(without, [left](const RecordedAnswer& a) { return a.drill == left; });
        EXPECT_EQ(factMap(store->latestAnswers(child, left)), factMap(without)) << "drill " << left << " left out";
    }
    EXPECT_LE(store->latestAnswers(child).size(), static_cast<std::size_t>(FactCount) * LatestAnswers);
}
