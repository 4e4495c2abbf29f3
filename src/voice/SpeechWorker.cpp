// SPDX-License-Identifier: MIT
#include "voice/SpeechWorker.h"

#include "voice/Voice.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QFileInfo>
#include <QLocale>
#include <QTextToSpeech>

namespace {

const QString A11yService = QStringLiteral("org.a11y.Bus");
const QString A11yPath = QStringLiteral("/org/a11y/bus");
const QString A11yStatus = QStringLiteral("org.a11y.Status");
const QString ScreenReaderEnabled = QStringLiteral("ScreenReaderEnabled");
const QString Properties = QStringLiteral("org.freedesktop.DBus.Properties");
// The bus answers at once when it runs; a bus that hangs only delays this thread's first say.
constexpr int StatusTimeoutMs = 500;

QString chosenEngine()
{
    const QString named = qEnvironmentVariable("VELMORA_SPEECH_ENGINE");
    if (!named.isEmpty())
        return named;
    const QStringList engines = QTextToSpeech::availableEngines();
    return engines.contains(QStringLiteral("speechd")) ? QStringLiteral("speechd") : engines.value(0);
}

// Japanese as spoken in Japan where the engine has it, else any Japanese; the C locale if none.
QLocale japanese(const QList<QLocale>& locales)
{
    QLocale found = QLocale::c();
    for (const QLocale& locale : locales)
        if (locale.language() == QLocale::Japanese && (found == QLocale::c() || locale.territory() == QLocale::Japan))
            found = locale;
    return found;
}

int silenceOf(QTextToSpeech::ErrorReason reason)
{
    const bool noService = reason == QTextToSpeech::ErrorReason::Initialization || reason == QTextToSpeech::ErrorReason::Configuration;
    return static_cast<int>(noService ? Silence::NoSpeechService : Silence::EngineError);
}

}  // namespace

void SpeechWorker::prepare()
{
    ready();
    report();
}

void SpeechWorker::say(const QString& text, quint64 request)
{
    if (request != newest_->load())
        return;
    // Making the engine may take seconds; a text asked for meanwhile is said instead.
    const bool canSpeak = ready();
    if (canSpeak && !screenReader_ && request == newest_->load()) {
        // A failure to play may have passed (a sound device plugged in): each say tries anew.
        if (engineSilence_ == static_cast<int>(Silence::EngineError))
            engineSilence_ = static_cast<int>(Silence::None);
        if (speech_->state() == QTextToSpeech::Speaking || speech_->state() == QTextToSpeech::Paused)
            speech_->stop();
        speech_->say(text);
    }
    report();
}

void SpeechWorker::stop()
{
    if (speech_ && speech_->state() != QTextToSpeech::Ready)
        speech_->stop();
}

void SpeechWorker::shutdown()
{
    stop();
    delete speech_;
    speech_ = nullptr;
}

// Watches the screen reader and makes the engine on first use; an engine that could not be made
// (no service yet) is tried again on the next use. True when the engine can speak Japanese.
bool SpeechWorker::ready()
{
    if (!watching_)
        watchScreenReader();
    if (!speech_)
        makeEngine();
    return speech_ && engineSilence_ != static_cast<int>(Silence::NoJapaneseVoice);
}

void SpeechWorker::makeEngine()
{
    engineSilence_ = static_cast<int>(Silence::NoSpeechService);
    const QString name = chosenEngine();
    if (name.isEmpty() || !QTextToSpeech::availableEngines().contains(name))
        return;
    // The speechd engine connects to the service here, and lists its voices: seconds at worst.
    auto* speech = new QTextToSpeech(name, this);
    if (speech->state() == QTextToSpeech::Error) {
        engineSilence_ = silenceOf(speech->errorReason());
        delete speech;
        return;
    }
    speech_ = speech;
    connect(speech_, &QTextToSpeech::errorOccurred, this, [this](QTextToSpeech::ErrorReason reason) {
        engineSilence_ = silenceOf(reason);
        report();
    });
    const QLocale locale = japanese(speech_->availableLocales());
    if (locale == QLocale::c()) {
        engineSilence_ = static_cast<int>(Silence::NoJapaneseVoice);
        return;
    }
    // Picks the service's voice for Japanese, whichever is installed.
    speech_->setLocale(locale);
    engineSilence_ = static_cast<int>(Silence::None);
}

void SpeechWorker::watchScreenReader()
{
    watching_ = true;
    // Without a session bus there is no screen reader to hear: nothing to ask, and no D-Bus
    // machinery started for nothing (libdbus finds the bus by the variable, or by the user's
    // runtime folder).
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS") && (runtime.isEmpty() || !QFileInfo::exists(runtime + QStringLiteral("/bus"))))
        return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    // Listening first, so that a change between the two is not lost.
    bus.connect(A11yService, A11yPath, Properties, QStringLiteral("PropertiesChanged"), this,
                SLOT(statusChanged(QString, QVariantMap, QStringList)));
    QDBusMessage get = QDBusMessage::createMethodCall(A11yService, A11yPath, Properties, QStringLiteral("Get"));
    get << A11yStatus << ScreenReaderEnabled;
    const QDBusMessage reply = bus.call(get, QDBus::Block, StatusTimeoutMs);
    if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty())
        screenReader_ = reply.arguments().constFirst().value<QDBusVariant>().variant().toBool();
}

void SpeechWorker::statusChanged(const QString& interface, const QVariantMap& changed, const QStringList& /*invalidated*/)
{
    if (interface != A11yStatus || !changed.contains(ScreenReaderEnabled))
        return;
    screenReader_ = changed.value(ScreenReaderEnabled).toBool();
    if (screenReader_)
        stop();
    report();
}

void SpeechWorker::report()
{
    const int now = screenReader_ ? static_cast<int>(Silence::ScreenReaderSpeaks) : engineSilence_;
    if (now != reported_) {
        reported_ = now;
        emit silenceChanged(now);
    }
}
