// SPDX-License-Identifier: MIT
#pragma once

#include "records/store/RecordServer.h"
#include "records/store/ServerSetting.h"

#include <QObject>
#include <QString>
#include <QThread>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

// The answers and けんてい stamps of the child named in the window, sent to the school's server in
// the background, on a thread of its own, from the local record (which stays the first place an
// answer is written): those the server does not have yet, each once (the server keeps an answer by
// its id, so one sent again after a connection lost before its mark was kept is still kept once).
// While the server is away or refuses, they wait on this machine and are tried again every
// RetryMilliseconds; nothing of it ever waits on the window's thread. The child is keyed on the
// server by the role that logged in and the child's name.
class ServerSending {
public:
    static constexpr int RetryMilliseconds = 15000;
    // Answers sent in one transaction.
    static constexpr std::int32_t BatchSize = 500;

    // recordPath: the local record's file (opened here only where it is there already). changed is
    // called on receiver's thread each time the state changes.
    ServerSending(QString recordPath, ServerSetting setting, QObject* receiver, std::function<void(ServerState)> changed);
    // Waits for a send under way (bounded by the connection's and statements' time limits).
    ~ServerSending();
    ServerSending(const ServerSending&) = delete;
    ServerSending& operator=(const ServerSending&) = delete;

    // The child (the local record's number) whose answers go from now on; 0 for nobody. Sends
    // what is waiting at once.
    void sendFor(std::int64_t child);
    // A new answer is kept: it goes at once where the server answers, else with the next try.
    void nudge();
    // Sends now on the sending thread and waits for it: how the server stood after (tests, bench).
    ServerState sendNow();

private:
    struct Work;
    void post(std::function<void(Work&)> job);
    QThread thread_;
    QObject* worker_ = nullptr;
    std::unique_ptr<Work> work_;
    // A send asked for and not begun: further nudges join it.
    std::atomic<bool> asked_{false};
};
