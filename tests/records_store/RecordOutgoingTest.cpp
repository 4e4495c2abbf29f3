// SPDX-License-Identifier: MIT
// The answers on their way to a school's server: every answer, those kept before the step too,
// with an id of its own made on this machine; the ones the server has are not sent again, and
// one child's answers never go as another's.
#include "RecordStoreFixture.h"

#include <QRegularExpression>
#include <QUuid>

#include <algorithm>
#include <set>

namespace {

using RecordOutgoingTest = RecordStoreTest;

QStringList idsOf(const std::vector<RecordStore::Outgoing>& outgoing)
{
    QStringList ids;
    for (const RecordStore::Outgoing& o : outgoing)
        ids << o.id;
    return ids;
}

TEST_F(RecordOutgoingTest, GivesEveryAnswerAnIdOfItsOwnAlsoThoseKeptBeforeTheStep)
{
    writeFirstVersion(true);
    auto store = open();
    ASSERT_TRUE(store);
    const std::int64_t taro = store->idOf(QStringLiteral("たろう")).value();
    QString error;
    for (std::int32_t n = 0; n < 20; ++n)
        ASSERT_TRUE(store->add(taro, answerOf(n), error)) << error.toStdString();
    const std::vector<RecordStore::Outgoing> outgoing = store->notOnServer(taro, 1000);
    // The two answers of the old record first, as they were kept, then the new ones.
    ASSERT_EQ(outgoing.size(), 22u);
    EXPECT_EQ(outgoing[0].answer.when, 1700000000000);
    EXPECT_EQ(outgoing[0].answer.wrongEntries, "54");
    EXPECT_EQ(outgoing[1].answer.factor, 3);
    EXPECT_EQ(outgoing[21].answer.when, answerOf(19).when);
    const QRegularExpression version4(QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$"));
    std::set<QString> distinct;
    for (const RecordStore::Outgoing& o : outgoing) {
        EXPECT_TRUE(version4.match(o.id).hasMatch()) << o.id.toStdString();
        distinct.insert(o.id);
    }
    EXPECT_EQ(distinct.size(), outgoing.size());
}

// Marked in part, the rest still goes, in its order; another child's answers stay hers; a record
// opened again remembers what the server has.
TEST_F(RecordOutgoingTest, SendsWhatTheServerDoesNotHaveOnceAndOnlyTheChildsOwn)
{
    auto store = open();
    ASSERT_TRUE(store);
    QString error;
    ASSERT_TRUE(store->addName(QStringLiteral("ゆき"), error));
    ASSERT_TRUE(store->addName(QStringLiteral("そら"), error));
    const std::int64_t yuki = store->idOf(QStringLiteral("ゆき")).value();
    const std::int64_t sora = store->idOf(QStringLiteral("そら")).value();
    for (std::int32_t n = 0; n < 10; ++n) {
        ASSERT_TRUE(store->add(yuki, answerOf(n), error));
        ASSERT_TRUE(store->add(sora, answerOf(100 + n), error));
    }
    const std::vector<RecordStore::Outgoing> first = store->notOnServer(yuki, 4);
    ASSERT_EQ(first.size(), 4u);
    EXPECT_EQ(first[3].answer.when, answerOf(3).when);
    ASSERT_TRUE(store->markOnServer(idsOf(first), error)) << error.toStdString();
    store.reset();
    store = open();
    ASSERT_TRUE(store);
    const std::vector<RecordStore::Outgoing> rest = store->notOnServer(yuki, 1000);
    ASSERT_EQ(rest.size(), 6u);
    EXPECT_EQ(rest.front().answer.when, answerOf(4).when);
    for (const QString& id : idsOf(first))
        EXPECT_FALSE(idsOf(rest).contains(id));
    const std::vector<RecordStore::Outgoing> hers = store->notOnServer(sora, 1000);
    ASSERT_EQ(hers.size(), 10u);
    EXPECT_EQ(hers.front().answer.when, answerOf(100).when);
}

// A stamp goes once; kept again with a later day it stays sent, moved to an earlier day it goes
// again; a stamp of a record made before the step goes too.
TEST_F(RecordOutgoingTest, SendsAStampOnceAndAgainOnlyWhenItMovesToAnEarlierDay)
{
    writeFirstVersion(true);
    auto store = open();
    ASSERT_TRUE(store);
    const std::int64_t taro = store->idOf(QStringLiteral("たろう")).value();
    QString error;
    const KenteiStamp old{3, KenteiStep::Rising, 1700000100000, 5};
    const KenteiStamp fresh{7, KenteiStep::Shuffled, 1700000500000, 4};
    ASSERT_TRUE(store->addStamp(QStringLiteral("たろう"), fresh, error)) << error.toStdString();
    std::vector<KenteiStamp> waiting = store->stampsNotOnServer(taro);
    std::sort(waiting.begin(), waiting.end(), [](const KenteiStamp& a, const KenteiStamp& b) { return a.table < b.table; });
    EXPECT_EQ(waiting, (std::vector<KenteiStamp>{old, fresh}));
    ASSERT_TRUE(store->markStampsOnServer(taro, waiting, error)) << error.toStdString();
    EXPECT_TRUE(store->stampsNotOnServer(taro).empty());

    const struct {
        KenteiStamp kept;
        std::vector<KenteiStamp> waiting;
    } cases[]{
        {{7, KenteiStep::Shuffled, 1700000900000, 3}, {}},
        {{7, KenteiStep::Shuffled, 1700000400000, 6}, {{7, KenteiStep::Shuffled, 1700000400000, 6}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kept.passedOn);
        ASSERT_TRUE(store->addStamp(QStringLiteral("たろう"), c.kept, error)) << error.toStdString();
        EXPECT_EQ(store->stampsNotOnServer(taro), c.waiting);
    }
    // Marked as it was sent: the stamp as it is now goes, not the one sent before.
    ASSERT_TRUE(store->addStamp(QStringLiteral("たろう"), {7, KenteiStep::Shuffled, 1700000300000, 5}, error));
    ASSERT_TRUE(store->markStampsOnServer(taro, {{7, KenteiStep::Shuffled, 1700000400000, 6}}, error));
    EXPECT_EQ(store->stampsNotOnServer(taro), (std::vector<KenteiStamp>{{7, KenteiStep::Shuffled, 1700000300000, 5}}));
}

}  // namespace
