// SPDX-License-Identifier: MIT
#include "classwindow/ClassReading.h"

#include "qtsupport/Text.h"
#include "records/store/ServerClass.h"

#include <QFile>

#include <utility>

// Runs one reading at a time on a worker thread and brings its progress and result back to this
// object's thread as queued calls. Both ways of starting go through startWith, which ends the
// previous reading, then gives the new one its own stop flag and number. The worker itself never
// touches running_, reading_ or result_; only code on this object's thread does, so they need no
// lock.
ClassReading::ClassReading(QObject* parent) : QObject(parent) {}

ClassReading::~ClassReading() { stopAndWait(); }

void ClassReading::stopAndWait()
{
    if (cancel_)
        cancel_->store(true);
    if (thread_.joinable())
        thread_.join();
    running_ = false;
}

void ClassReading::cancel()
{
    if (cancel_)
        cancel_->store(true);
}

void ClassReading::start(const QString& folder)
{
    const std::string path = QFile::encodeName(folder).toStdString();
    startWith([path](const std::atomic<bool>* cancel, const std::function<void(std::int32_t, std::int32_t)>& progress) {
        return readClassFolder(path, translatedWord, progress, cancel);
    });
}

void ClassReading::startFromServer()
{
    startWith([](const std::atomic<bool>*, const std::function<void(std::int32_t, std::int32_t)>&) { return readNamedServerClass(); });
}

void ClassReading::startWith(
    std::function<ClassFolder(const std::atomic<bool>*, const std::function<void(std::int32_t, std::int32_t)>&)> read)
{
    // Must come first: the old worker holds a bare pointer to the flag replaced below, and
    // assigning to a std::thread that is still joinable ends the program.
    stopAndWait();
    const std::int64_t reading = ++reading_;
    cancel_ = std::make_unique<std::atomic<bool>>(false);
    running_ = true;
    const std::atomic<bool>* cancel = cancel_.get();
    // Whatever the thread posts goes through this object: posted events die with it, and the
    // thread is joined before it goes.
    thread_ = std::thread([this, reading, cancel, read = std::move(read)] {
        const auto progress = [this, reading](std::int32_t done, std::int32_t total) {
            QMetaObject::invokeMethod(
                this,
                [this, reading, done, total] {
                    if (reading == reading_)
                        emit progressed(done, total);
                },
                Qt::QueuedConnection);
        };
        // Shared, because the queued call below runs after this thread's own variables are gone.
        auto result = std::make_shared<ClassFolder>(read(cancel, progress));
        QMetaObject::invokeMethod(
            this,
            [this, reading, result] {
                if (reading != reading_)
                    return;
                // Posting this call was the worker's last step, so the join is short.
                if (thread_.joinable())
                    thread_.join();
                // State and result are set before the signal, so that a slot can read them or
                // start again.
                running_ = false;
                result_ = std::move(*result);
                emit finished();
            },
            Qt::QueuedConnection);
    });
}
