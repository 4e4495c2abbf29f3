// SPDX-License-Identifier: MIT
#include "voice/Voice.h"

#include "voice/SpeechWorker.h"

#include <QDeadlineTimer>
#include <QThread>

// Hands speech requests to a worker on a second thread and keeps the last silence reason it sends
// back. The first prepare or say creates both. Calls are queued and run in posting order, while a
// shared atomic counter overtakes the queue and outdates says still waiting there.
Voice::Voice(QObject* parent) : QObject(parent) {}

Voice::~Voice()
{
    if (!thread_)
        return;
    // Makes says queued ahead of the shutdown return without speaking.
    ++*newest_;
    QMetaObject::invokeMethod(
        worker_, [worker = worker_] {
            // Runs on the worker's thread, so the engine is deleted there before its event loop
            // quits.
            worker->shutdown();
            QThread::currentThread()->quit();
        },
        Qt::QueuedConnection);
    // A service that hangs must not hold the window's closing: the thread is then let go, and
    // goes (with its worker) once the service gives up.
    connect(thread_, &QThread::finished, thread_, &QObject::deleteLater);
    if (thread_->wait(QDeadlineTimer(500)))
        delete thread_;
}

void Voice::start()
{
    if (thread_)
        return;
    // No parent, since the thread may outlive this object when the destructor's wait runs out.
    thread_ = new QThread;
    thread_->setObjectName(QStringLiteral("velmora-voice"));
    worker_ = new SpeechWorker(newest_);
    worker_->moveToThread(thread_);
    connect(thread_, &QThread::finished, worker_, &QObject::deleteLater);
    // With this as context, the slot runs on this object's thread, so silence_ needs no lock.
    connect(worker_, &SpeechWorker::silenceChanged, this, [this](int silence) { setSilence(static_cast<Silence>(silence)); });
    thread_->start();
}

void Voice::prepare()
{
    start();
    QMetaObject::invokeMethod(worker_, &SpeechWorker::prepare, Qt::QueuedConnection);
}

void Voice::say(const QString& text)
{
    start();
    // With says 1 and 2 both queued, the worker reads 2, drops 1 and speaks 2.
    const quint64 request = ++*newest_;
    QMetaObject::invokeMethod(
        worker_, [worker = worker_, text, request] { worker->say(text, request); }, Qt::QueuedConnection);
}

void Voice::stop()
{
    if (!thread_)
        return;
    // No say carries this number, so none still waiting matches it.
    ++*newest_;
    QMetaObject::invokeMethod(worker_, &SpeechWorker::stop, Qt::QueuedConnection);
}

QString Voice::silenceLine() const
{
    return lineFor(silence_);
}

QString Voice::lineFor(Silence silence)
{
    switch (silence) {
    case Silence::None: return {};
    case Silence::NoSpeechService: return tr("こえを だす しくみ（スピーチサービス）が ないので、こえは でません");
    case Silence::NoJapaneseVoice: return tr("にほんごの こえが ないので、こえは でません");
    case Silence::EngineError: return tr("おとが だせないので、こえは でません");
    case Silence::ScreenReaderSpeaks: return tr("スクリーンリーダーが よみあげて いるので、こえは でません");
    }
    return {};
}

void Voice::setSilence(Silence silence)
{
    if (silence == silence_)
        return;
    silence_ = silence;
    emit silenceChanged(silence);
}
