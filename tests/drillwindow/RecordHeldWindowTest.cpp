// SPDX-License-Identifier: MIT
// A drill goes on while another window holds the child's record: every answer is taken at once
// and kept once the record is free, also when the window closes while a write waits.
#include "DrillEndingFixture.h"

#include <QLabel>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QThread>

#include <chrono>
#include <future>
#include <thread>

namespace {

// Another program holding the record's write lock, as a second window busy writing does, on a
// thread of its own; it lets go when told, or when it ends.
class RecordHolder {
public:
    explicit RecordHolder(const QString& path)
        : thread_(QThread::create([this, path] {
              const QString connection = QStringLiteral("holder");
              {
                  QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
                  db.setDatabaseName(path);
                  QSqlQuery query(db);
                  held_.set_value(db.open() && query.exec(QStringLiteral("BEGIN IMMEDIATE")));
                  letGo_.get_future().wait();
                  query.exec(QStringLiteral("COMMIT"));
                  db.close();
              }
              QSqlDatabase::removeDatabase(connection);
          }))
    {
        thread_->start();
    }
    ~RecordHolder()
    {
        if (timer_.joinable())
            timer_.join();
        letGo();
        thread_->wait();
    }
    bool holding() { return held_.get_future().get(); }
    void letGo()
    {
        if (!letGone_)
            letGo_.set_value();
        letGone_ = true;
    }
    // Lets go after `milliseconds`, whatever the window's thread is doing meanwhile.
    void letGoAfter(int milliseconds)
    {
        letGone_ = true;
        timer_ = std::thread([this, milliseconds] {
            std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
            letGo_.set_value();
        });
    }

private:
    std::promise<bool> held_;
    std::promise<void> letGo_;
    bool letGone_ = false;
    std::thread timer_;
    std::unique_ptr<QThread> thread_;
};

} // namespace

// A second window holding the record does not hold up the drill: every answer is taken and
// cheered at once while its write waits its turn, nothing is said lost, and once the record is
// free every answer is kept and the line on the map follows.
TEST_F(DrillEndingWindowTest, TheDrillGoesOnWhileAnotherWindowHoldsTheRecord)
{
    pickName(QStringLiteral("はなこ"));
    const std::int64_t before = openRecord()->answerCount(QStringLiteral("はなこ"));
    RecordHolder other(recordPath);
    ASSERT_TRUE(other.holding());
    clickStart();
    for (int n = 0; n < 10; ++n)
        answerRight();
    ASSERT_TRUE(child("StartButton")->isEnabled()) << "the drill ended while the record was held";
    EXPECT_EQ(form->childRecord().notice(), QString()) << "a write that waits is no write lost";
    other.letGo();
    EXPECT_EQ(openRecord()->answerCount(QStringLiteral("はなこ")), before + 10);
    EXPECT_EQ(form->childRecord().notice(), QString());
    EXPECT_FALSE(child<QLabel>("MapChange")->text().isEmpty());
}

// The window closed while an answer's write waits for the record: the answer is still kept.
TEST_F(DrillEndingWindowTest, AnAnswerWaitingToBeWrittenIsKeptWhenTheWindowCloses)
{
    pickName(QStringLiteral("はなこ"));
    const std::int64_t before = openRecord()->answerCount(QStringLiteral("はなこ"));
    RecordHolder other(recordPath);
    ASSERT_TRUE(other.holding());
    clickStart();
    answerRight();
    other.letGoAfter(500);
    form.reset();
    EXPECT_EQ(openRecord()->answerCount(QStringLiteral("はなこ")), before + 1);
}
