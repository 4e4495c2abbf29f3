// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <atomic>
#include <memory>

class QTextToSpeech;

// The voice's side on its own thread: the engine and the screen reader's status, both of which
// may keep their caller waiting. Every function runs on that thread.
class SpeechWorker : public QObject {
    Q_OBJECT
public:
    explicit SpeechWorker(std::shared_ptr<const std::atomic<quint64>> newest) : newest_(std::move(newest)) {}

    void prepare();
    // Says text unless a newer request came in since it was asked for.
    void say(const QString& text, quint64 request);
    void stop();
    // Stops speaking and lets the engine go, before the thread ends.
    void shutdown();

signals:
    // A Silence, as its number.
    void silenceChanged(int silence);

private slots:
    void statusChanged(const QString& interface, const QVariantMap& changed, const QStringList& invalidated);

private:
    bool ready();
    void makeEngine();
    void watchScreenReader();
    void report();

    std::shared_ptr<const std::atomic<quint64>> newest_;
    QTextToSpeech* speech_ = nullptr;
    bool watching_ = false;
    bool screenReader_ = false;
    int engineSilence_ = 0;
    int reported_ = 0;
};
