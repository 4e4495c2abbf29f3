// SPDX-License-Identifier: MIT
// A speech engine for the tests, loaded by Qt TextToSpeech as "recording": it writes every text it
// is asked to say, with its locale, and every stop, as lines of the file VELMORA_RECORDED_SPEECH
// names ("say<TAB>ja_JP<TAB>text", "stop"). A text stays "being said" until stopped.
//   VELMORA_RECORDING_LOCALES  the locales it has voices for, by comma (en_US,ja_JP unless set)
//   VELMORA_RECORDING_START_MS how long making it takes, as a slow speech service would
//   VELMORA_RECORDING_FAILS    when set, every say fails as with no sound device
#include <QFile>
#include <QLocale>
#include <QThread>
#include <QtTextToSpeech/qtexttospeechplugin.h>

namespace {

class RecordingEngine : public QTextToSpeechEngine {
public:
    explicit RecordingEngine(QObject* parent) : QTextToSpeechEngine(parent)
    {
        QThread::msleep(qEnvironmentVariableIntValue("VELMORA_RECORDING_START_MS"));
        const QString names = qEnvironmentVariable("VELMORA_RECORDING_LOCALES", QStringLiteral("en_US,ja_JP"));
        for (const QString& name : names.split(QLatin1Char(','), Qt::SkipEmptyParts))
            locales_.append(QLocale(name));
    }

    QList<QLocale> availableLocales() const override { return locales_; }
    QList<QVoice> availableVoices() const override { return {}; }

    void say(const QString& text) override
    {
        if (qEnvironmentVariableIsSet("VELMORA_RECORDING_FAILS")) {
            error_ = QTextToSpeech::ErrorReason::Playback;
            emit errorOccurred(error_, QStringLiteral("no sound device"));
            setState(QTextToSpeech::Error);
            return;
        }
        record(QStringLiteral("say\t%1\t%2").arg(locale_.name(), text));
        setState(QTextToSpeech::Speaking);
    }
    void stop(QTextToSpeech::BoundaryHint) override
    {
        record(QStringLiteral("stop"));
        setState(QTextToSpeech::Ready);
    }
    void pause(QTextToSpeech::BoundaryHint) override {}
    void resume() override {}

    double rate() const override { return 0; }
    bool setRate(double) override { return true; }
    double pitch() const override { return 0; }
    bool setPitch(double) override { return true; }
    QLocale locale() const override { return locale_; }
    bool setLocale(const QLocale& locale) override
    {
        if (!locales_.contains(locale))
            return false;
        locale_ = locale;
        return true;
    }
    double volume() const override { return 1; }
    bool setVolume(double) override { return true; }
    QVoice voice() const override { return {}; }
    bool setVoice(const QVoice&) override { return false; }
    QTextToSpeech::State state() const override { return state_; }
    QTextToSpeech::ErrorReason errorReason() const override { return error_; }
    QString errorString() const override { return {}; }

private:
    void record(const QString& line)
    {
        QFile file(qEnvironmentVariable("VELMORA_RECORDED_SPEECH"));
        if (file.open(QIODevice::Append | QIODevice::Text))
            file.write((line + QLatin1Char('\n')).toUtf8());
    }
    void setState(QTextToSpeech::State state)
    {
        state_ = state;
        emit stateChanged(state);
    }

    QList<QLocale> locales_;
    QLocale locale_{QLocale::English, QLocale::UnitedStates};
    QTextToSpeech::State state_ = QTextToSpeech::Ready;
    QTextToSpeech::ErrorReason error_ = QTextToSpeech::ErrorReason::NoError;
};

}  // namespace

class RecordingSpeechPlugin : public QObject, public QTextToSpeechPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.qt.speech.tts.plugin/6.0" FILE "recording.json")
    Q_INTERFACES(QTextToSpeechPlugin)
public:
    QTextToSpeechEngine* createTextToSpeechEngine(const QVariantMap&, QObject* parent, QString*) const override
    {
        return new RecordingEngine(parent);
    }
};

#include "RecordingEngine.moc"
