// SPDX-License-Identifier: MIT
#include "records/store/ServerSending.h"

#include <QFileInfo>
#include <QPointer>
#include <QTimer>

#include <future>
#include <iostream>

struct ServerSending::Work {
    QString path;
    std::unique_ptr<RecordStore> store;
    std::unique_ptr<RecordServer> server;
    ServerSetting setting;
    std::int64_t child = 0;
    ServerState told = ServerState::Reached;
    QPointer<QObject> receiver;
    std::function<void(ServerState)> changed;
    QTimer* retry = nullptr;

    void tell(ServerState state, const QString& reason)
    {
        if (state == told)
            return;
        told = state;
        // The driver's own words, for the administrator; the window says one line of its own.
        if (state != ServerState::Reached && !reason.isEmpty())
            std::cerr << "velmora: the record server: " << reason.toStdString() << std::endl;
        if (receiver)
            QMetaObject::invokeMethod(
                receiver.data(), [changed = changed, state] { changed(state); }, Qt::QueuedConnection);
    }

    ServerState sendWaiting()
    {
        if (child == 0)
            return told;
        if (!store) {
            // A family that never made a name has no record, and none is made here.
            QString notice;
            if (!QFileInfo::exists(path) || !(store = RecordStore::open(path, notice)))
                return told;
        }
        const std::optional<QString> name = store->nameOf(child);
        if (!name)
            return told;
        if (!server)
            server = std::make_unique<RecordServer>(setting);
        // Reached even with nothing waiting, as the child is named: the connection and its
        // statements are then ready before the first answer comes.
        QString reason;
        ServerState now = server->reachToSend(reason);
        for (bool more = now == ServerState::Reached; more;) {
            const std::vector<RecordStore::Outgoing> batch = store->notOnServer(child, BatchSize);
            if (batch.empty())
                break;
            now = server->send(*name, batch, reason);
            if (now != ServerState::Reached)
                break;
            QStringList ids;
            for (const RecordStore::Outgoing& o : batch)
                ids << o.id;
            // Not marked (a full disk): sent again with the next try, and kept once there.
            QString error;
            more = store->markOnServer(ids, error) && batch.size() == static_cast<std::size_t>(BatchSize);
        }
        // The stamps once the answers are there.
        const std::vector<KenteiStamp> stamps = now == ServerState::Reached ? store->stampsNotOnServer(child) : std::vector<KenteiStamp>{};
        if (!stamps.empty()) {
            now = server->reach(reason);
            if (now == ServerState::Reached)
                now = server->sendStamps(*name, stamps, reason);
            QString error;
            if (now == ServerState::Reached)
                store->markStampsOnServer(child, stamps, error);
        }
        tell(now, reason);
        if (now == ServerState::Reached)
            retry->stop();
        else if (!retry->isActive())
            retry->start();
        return now;
    }
};

ServerSending::ServerSending(QString recordPath, ServerSetting setting, QObject* receiver, std::function<void(ServerState)> changed)
    : worker_(new QObject), work_(std::make_unique<Work>())
{
    work_->path = std::move(recordPath);
    work_->setting = std::move(setting);
    work_->receiver = receiver;
    work_->changed = std::move(changed);
    work_->retry = new QTimer(worker_);
    work_->retry->setInterval(RetryMilliseconds);
    QObject::connect(work_->retry, &QTimer::timeout, worker_, [work = work_.get()] { work->sendWaiting(); });
    thread_.setObjectName(QStringLiteral("record server"));
    worker_->moveToThread(&thread_);
    thread_.start();
}

ServerSending::~ServerSending()
{
    // The connections close on the thread that made them.
    post([](Work& work) {
        work.retry->stop();
        work.server.reset();
        work.store.reset();
        QThread::currentThread()->quit();
    });
    thread_.wait();
    delete worker_;
}

void ServerSending::post(std::function<void(Work&)> job)
{
    QMetaObject::invokeMethod(
        worker_, [work = work_.get(), job = std::move(job)] { job(*work); }, Qt::QueuedConnection);
}

void ServerSending::sendFor(std::int64_t child)
{
    post([child](Work& work) {
        work.child = child;
        work.sendWaiting();
    });
}

void ServerSending::nudge()
{
    if (asked_.exchange(true))
        return;
    post([this](Work& work) {
        asked_ = false;
        // While the server is away, the next try comes with the timer, not with each answer.
        if (!work.retry->isActive())
            work.sendWaiting();
    });
}

ServerState ServerSending::sendNow()
{
    std::promise<ServerState> done;
    std::future<ServerState> state = done.get_future();
    post([&done](Work& work) { done.set_value(work.sendWaiting()); });
    return state.get();
}
