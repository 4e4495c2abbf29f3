// SPDX-License-Identifier: MIT
#pragma once

#include "records/ClassFolder.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <thread>

// A class's folder read on a thread of its own (readClassFolder), so that the window goes on
// answering: progress and the end come to the window's thread as signals. A reading stopped
// (cancel) ends at the next file with what was read so far; a reading still running when this
// object goes is stopped and waited for.
class ClassReading : public QObject {
    Q_OBJECT
public:
    explicit ClassReading(QObject* parent = nullptr);
    ~ClassReading() override;

    // Reads the folder, after stopping a reading still running (whose end is then never told).
    void start(const QString& folder);
    // Reads the class from the school's server this machine names (records/store/ServerClass.h),
    // as start does; no progress is told, and a stop asked for ends nothing early.
    void startFromServer();
    // Asks the reading to stop before its next file.
    void cancel();
    bool running() const { return running_; }
    // What the last reading that ended found.
    const ClassFolder& result() const { return result_; }

signals:
    // After each file: how many of how many are read.
    void progressed(std::int32_t done, std::int32_t total);
    // The reading ended, done, stopped or failed (see result()).
    void finished();

private:
    void stopAndWait();
    // Runs read on the reading's thread and shows its result as the reading's end.
    void startWith(std::function<ClassFolder(const std::atomic<bool>*, const std::function<void(std::int32_t, std::int32_t)>&)> read);

    std::thread thread_;
    std::unique_ptr<std::atomic<bool>> cancel_;
    // Each reading's number: what an earlier reading posts after a new one began is dropped.
    std::int64_t reading_ = 0;
    bool running_ = false;
    ClassFolder result_;
};
