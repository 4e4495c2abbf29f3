// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QString>

#include <atomic>
#include <memory>

class QThread;
class SpeechWorker;

// Why the voice is silent. None: it speaks (or has not been used yet).
enum class Silence {
    None,
    NoSpeechService,    // no engine, or the speech service does not answer
    NoJapaneseVoice,    // the engine has no voice for Japanese
    EngineError,        // the engine failed while speaking (no sound device, …)
    ScreenReaderSpeaks  // a screen reader runs and says the same words
};

// The program's voice: says short Japanese texts (the readings of 九九) through Qt TextToSpeech,
// preferring the desktop's speech service ("speechd") and its Japanese voice.
//
// Made cheaply: the engine, its thread and the screen reader's bus are first touched by prepare()
// or say(). Nothing here waits: the engine lives on a thread of its own, and the calls only post
// to it. A failure is never thrown; the voice stays silent and silence()/silenceLine() say why.
// While a screen reader runs (the AT-SPI bus's ScreenReaderEnabled, followed as it changes) the
// voice stays silent, since the screen reader speaks the same words.
//
// VELMORA_SPEECH_ENGINE names the engine to use instead (tests use their own recording engine).
class Voice : public QObject {
    Q_OBJECT
public:
    explicit Voice(QObject* parent = nullptr);
    // Stops what is being said (waiting at most half a second for the engine's thread).
    ~Voice() override;

    // Makes the engine now, in the background, so that silence() is known before the first say.
    void prepare();
    // Says text (UTF-8 Japanese) in the background; it replaces whatever is still being said, and
    // of several texts asked for while the engine is busy only the newest is said.
    void say(const QString& text);
    // Stops what is being said, and what was asked for and not yet begun.
    void stop();

    Silence silence() const { return silence_; }
    // One short line in the user's language saying why the voice is silent; empty when it is not.
    QString silenceLine() const;
    static QString lineFor(Silence silence);

signals:
    void silenceChanged(Silence silence);

private:
    void start();
    void setSilence(Silence silence);

    QThread* thread_ = nullptr;
    SpeechWorker* worker_ = nullptr;
    // The number of the newest request; the worker drops any older one it has not begun.
    std::shared_ptr<std::atomic<quint64>> newest_ = std::make_shared<std::atomic<quint64>>(0);
    Silence silence_ = Silence::None;
};
