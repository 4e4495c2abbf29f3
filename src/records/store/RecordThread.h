// SPDX-License-Identifier: MIT
#pragma once

#include "records/store/RecordStore.h"

#include <QEventLoop>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QThread>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

// The record as one window holds it: the store, opened on a thread of its own, and what that
// thread remembers between two jobs (the drill that runs).
struct RecordOnItsThread {
    QString path;
    std::unique_ptr<RecordStore> store;
    // The record's number of the drill whose answers are being kept; 0 before its first is.
    std::int64_t drill = 0;

    // Opens the record where its file is there, or makes it when `make`; a line on what is not
    // kept goes to notice (empty when all is well). True when the record is open.
    bool open(bool make, QString& notice);
};

// Every access to the record runs here, on the record's own thread, one job after another in the
// order they were asked for: a second window holding the record, a slow disk or a damaged file
// never holds up the window, and a write that waits keeps its place in the line. A job's answer
// comes back to the window's thread as a queued call, after the answers of the jobs before it.
// When the record is let go, every job already asked for is done first: an answer typed just
// before the window closed is still kept.
class RecordThread {
public:
    explicit RecordThread(QString path);
    ~RecordThread();
    RecordThread(const RecordThread&) = delete;
    RecordThread& operator=(const RecordThread&) = delete;

    // Runs job on the record's thread after every job asked for before it.
    void post(std::function<void(RecordOnItsThread&)> job);

    // Runs job there, then done(its result) on the thread of `receiver`, unless the receiver is
    // gone by then.
    template <typename Result>
    void ask(std::function<Result(RecordOnItsThread&)> job, QObject* receiver, std::function<void(Result)> done)
    {
        QPointer<QObject> to(receiver);
        post([job = std::move(job), to, done = std::move(done)](RecordOnItsThread& record) {
            auto result = std::make_shared<Result>(job(record));
            if (to)
                QMetaObject::invokeMethod(to.data(), [done, result] { done(std::move(*result)); }, Qt::QueuedConnection);
        });
    }

    // Runs job there and returns its result, the window painting and its timers running
    // meanwhile (typed keys wait): for what a parent asked for and waits to see done.
    template <typename Result>
    Result call(std::function<Result(RecordOnItsThread&)> job)
    {
        std::optional<Result> result;
        QEventLoop loop;
        post([&](RecordOnItsThread& record) {
            Result r = job(record);
            QMetaObject::invokeMethod(&loop, [&loop, &result, r = std::move(r)]() mutable {
                result = std::move(r);
                loop.quit();
            }, Qt::QueuedConnection);
        });
        loop.exec(QEventLoop::ExcludeUserInputEvents);
        return std::move(*result);
    }

    // Waits until every job asked for so far is done and its answer delivered.
    void settle();

private:
    QThread thread_;
    QObject* worker_ = nullptr;
    RecordOnItsThread record_;
};
