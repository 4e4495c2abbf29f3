// SPDX-License-Identifier: MIT
#include "records/store/RecordThread.h"

#include <QCoreApplication>
#include <QFileInfo>

bool RecordOnItsThread::open(bool make, QString& notice)
{
    if (store)
        return true;
    // A family that never makes a name never has a record file.
    if (!make && !QFileInfo::exists(path))
        return false;
    store = RecordStore::open(path, notice);
    return store != nullptr;
}

RecordThread::RecordThread(QString path) : worker_(new QObject)
{
    record_.path = std::move(path);
    thread_.setObjectName(QStringLiteral("record"));
    worker_->moveToThread(&thread_);
    thread_.start();
}

RecordThread::~RecordThread()
{
    // The last job in the line: the store closes on the thread that opened it, after every write
    // asked for before.
    post([](RecordOnItsThread& record) {
        record.store.reset();
        QThread::currentThread()->quit();
    });
    thread_.wait();
    delete worker_;
}

void RecordThread::post(std::function<void(RecordOnItsThread&)> job)
{
    QMetaObject::invokeMethod(worker_, [this, job = std::move(job)] { job(record_); }, Qt::QueuedConnection);
}

void RecordThread::settle()
{
    call<bool>([](RecordOnItsThread&) { return true; });
    // The answers of earlier jobs were queued before this one's: they have been delivered.
}
