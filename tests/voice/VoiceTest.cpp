// SPDX-License-Identifier: MIT
#include "voice/Voice.h"

#include "problems/KukuReadings.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QElapsedTimer>
#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocalServer>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <memory>

namespace {

// A session bus of the tests' own, so that a screen reader running on the desktop cannot silence
// them; the AT-SPI bus is started on it by D-Bus activation, as on a desktop.
class PrivateSessionBus : public ::testing::Environment {
public:
    void SetUp() override
    {
        QProcess daemon;
        // The AT-SPI bus keeps the screen reader's flag in the user's settings unless told otherwise.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("GSETTINGS_BACKEND"), QStringLiteral("memory"));
        daemon.setProcessEnvironment(environment);
        daemon.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--session"), QStringLiteral("--fork"), QStringLiteral("--nopidfile"),
                                                     QStringLiteral("--print-address=1"), QStringLiteral("--print-pid=1")});
        ASSERT_TRUE(daemon.waitForFinished(10000) && daemon.exitCode() == 0) << "dbus-daemon does not run: install dbus";
        const QList<QByteArray> lines = daemon.readAllStandardOutput().split('\n');
        ASSERT_GE(lines.size(), 2);
        qputenv("DBUS_SESSION_BUS_ADDRESS", lines[0]);
        pid_ = lines[1].toInt();
    }
    void TearDown() override
    {
        if (pid_ > 0)
            ::kill(pid_, SIGTERM);
    }

private:
    pid_t pid_ = 0;
};

// What the recording engine was asked, line by line.
QStringList heard(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// A bound on a time, widened for a slower build (VELMORA_TIME_SCALE).
qint64 scaled(qint64 ms) { return ms * std::max(1, qEnvironmentVariableIntValue("VELMORA_TIME_SCALE")); }

QString said(const QString& text) { return QStringLiteral("say\tja_JP\t") + text; }

// A voice on the recording engine, writing into a folder of its own.
struct Recorded {
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("heard.txt"));

    explicit Recorded(const char* engine = "recording", const char* locales = "en_US,ja_JP", int startMs = 0, bool fails = false)
    {
        if (fails)
            qputenv("VELMORA_RECORDING_FAILS", "1");
        else
            qunsetenv("VELMORA_RECORDING_FAILS");
        qputenv("VELMORA_SPEECH_ENGINE", engine);
        qputenv("VELMORA_RECORDED_SPEECH", path.toUtf8());
        qputenv("VELMORA_RECORDING_LOCALES", locales);
        qputenv("VELMORA_RECORDING_START_MS", QByteArray::number(startMs));
    }
    QStringList lines() const { return heard(path); }
};

void setScreenReader(bool enabled)
{
    QDBusMessage set = QDBusMessage::createMethodCall(QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                                                      QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Set"));
    set << QStringLiteral("org.a11y.Status") << QStringLiteral("ScreenReaderEnabled") << QVariant::fromValue(QDBusVariant(enabled));
    const QDBusMessage reply = QDBusConnection::sessionBus().call(set, QDBus::Block, 10000);
    ASSERT_EQ(reply.type(), QDBusMessage::ReplyMessage) << "the AT-SPI bus does not answer (install at-spi2-core): "
                                                        << reply.errorMessage().toStdString();
}

}  // namespace

// A reading is heard exactly, in Japanese; where it cannot be, nothing is heard and the voice says
// why in one line.
TEST(Voice, SaysInJapaneseOrSaysWhyItCannot)
{
    struct Case {
        const char* what;
        const char* engine;
        const char* locales;
        bool fails;
        Silence silence;
    };
    const Case cases[]{
        {"an engine with a Japanese voice", "recording", "en_US,ja_JP,de_DE", false, Silence::None},
        {"an engine that is not installed", "missing", "", false, Silence::NoSpeechService},
        {"an engine without Japanese", "recording", "en_US,de_DE", false, Silence::NoJapaneseVoice},
        {"an engine that cannot play", "recording", "ja_JP", true, Silence::EngineError},
    };
    const QString reading = QString::fromUtf8(kukuReading(2, 2));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Recorded recorded(c.engine, c.locales, 0, c.fails);
        Voice voice;
        voice.say(reading);
        if (c.silence == Silence::None) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return !recorded.lines().isEmpty(); }, 5000));
            EXPECT_EQ(recorded.lines(), QStringList{said(reading)});
        } else {
            // The worker reports the silence after deciding on the say.
            EXPECT_TRUE(QTest::qWaitFor([&] { return voice.silence() == c.silence; }, 5000));
            EXPECT_EQ(recorded.lines(), QStringList{});
        }
        EXPECT_EQ(voice.silence(), c.silence);
        EXPECT_EQ(voice.silenceLine().isEmpty(), c.silence == Silence::None);
    }
}

// Asking never waits for a slow engine; of the texts asked for meanwhile only the newest is said,
// and a new text stops the one still being said.
TEST(Voice, NewestTextReplacesTheOthersWithoutWaiting)
{
    Recorded recorded("recording", "ja_JP", 1500);
    Voice voice;
    QElapsedTimer asking;
    asking.start();
    voice.say(QString::fromUtf8(kukuReading(3, 1)));
    EXPECT_LT(asking.elapsed(), scaled(200));
    // Now the engine is being made, for the first text.
    QTest::qWait(300);
    asking.restart();
    for (int multiplier : {2, 3})
        voice.say(QString::fromUtf8(kukuReading(3, multiplier)));
    EXPECT_LT(asking.elapsed(), scaled(200));
    const QString third = QString::fromUtf8(kukuReading(3, 3)), fourth = QString::fromUtf8(kukuReading(3, 4));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !recorded.lines().isEmpty(); }, 10000));
    voice.say(fourth);
    EXPECT_TRUE(QTest::qWaitFor([&] { return recorded.lines().size() >= 3; }, 5000));
    voice.stop();
    EXPECT_TRUE(QTest::qWaitFor([&] { return recorded.lines().size() >= 4; }, 5000));
    EXPECT_EQ(recorded.lines(), (QStringList{said(third), QStringLiteral("stop"), said(fourth), QStringLiteral("stop")}));
}

// While the AT-SPI bus says a screen reader runs, nothing is said; the voice follows the flag as
// it changes, and stops speaking when a screen reader starts.
TEST(Voice, QuietWhileTheScreenReaderSpeaks)
{
    Recorded recorded;
    // The flag lives on the bus that every test of this run shares: it ends off, as it began.
    const auto screenReaderOff = qScopeGuard([] { setScreenReader(false); });
    setScreenReader(true);
    Voice voice;
    voice.say(QString::fromUtf8(kukuReading(4, 4)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return voice.silence() == Silence::ScreenReaderSpeaks; }, 5000));
    EXPECT_FALSE(voice.silenceLine().isEmpty());

    setScreenReader(false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return voice.silence() == Silence::None; }, 5000));
    const QString reading = QString::fromUtf8(kukuReading(5, 5));
    voice.say(reading);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !recorded.lines().isEmpty(); }, 5000));

    setScreenReader(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return voice.silence() == Silence::ScreenReaderSpeaks; }, 5000));
    EXPECT_EQ(recorded.lines(), (QStringList{said(reading), QStringLiteral("stop")}));
}

// The threads of this process with the voice's name (the speech library's own threads started from
// it carry the name too).
int voiceThreads()
{
    int count = 0;
    for (const QFileInfo& task : QDir(QStringLiteral("/proc/self/task")).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(task.filePath() + QStringLiteral("/comm"));
        if (comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == "velmora-voice")
            ++count;
    }
    return count;
}

// A speech service that takes the connection and never answers holds Qt's speechd engine for ever:
// the caller is never held by it, neither asking nor letting the voice go; the voice's thread goes
// once the service gives up.
TEST(Voice, AHungSpeechServiceNeverHoldsTheCaller)
{
    if (!QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/texttospeech/libqtexttospeech_speechd.so")))
        GTEST_SKIP() << "Qt's speechd engine is not installed (Debian package qt6-speech-speechd-plugin)";
    QTemporaryDir dir;
    auto hung = std::make_unique<QLocalServer>();
    ASSERT_TRUE(hung->listen(dir.filePath(QStringLiteral("speechd.sock"))));
    qputenv("SPEECHD_ADDRESS", ("unix_socket:" + hung->fullServerName()).toUtf8());
    qunsetenv("VELMORA_SPEECH_ENGINE");
    QElapsedTimer held;
    qint64 asking = 0;
    {
        Voice voice;
        voice.say(QString::fromUtf8(kukuReading(6, 6)));
        QTest::qWait(500);
        EXPECT_TRUE(hung->hasPendingConnections()) << "the engine never reached the service";
        EXPECT_GE(voiceThreads(), 1);
        held.start();
        voice.say(QString::fromUtf8(kukuReading(6, 7)));
        voice.stop();
        asking = held.elapsed();
    }
    EXPECT_LT(asking, scaled(100));
    EXPECT_LT(held.elapsed(), 500 + scaled(500)) << "letting the voice go waited for the service";
    EXPECT_GE(voiceThreads(), 1) << "the voice's thread should still be held by the service";
    hung.reset();
    EXPECT_TRUE(QTest::qWaitFor([] { return voiceThreads() == 0; }, scaled(5000)));
    QTest::qWait(50);  // the thread's own object is deleted by this event loop
}

// The desktop's own speech service, started privately: speech-dispatcher with espeak-ng, its log at
// the highest level, its sound into a WAV file through ALSA's file plugin.
TEST(Voice, TheSpeechServiceIsAskedToSpeakTheReading)
{
    const QString server = QStandardPaths::findExecutable(QStringLiteral("speech-dispatcher"));
    if (server.isEmpty() || !QFileInfo::exists(QStringLiteral("/usr/lib/speech-dispatcher-modules/sd_espeak-ng")))
        GTEST_SKIP() << "speech-dispatcher and espeak-ng are not installed (Debian packages speech-dispatcher, "
                        "speech-dispatcher-espeak-ng)";
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("modules")));
    ASSERT_TRUE(QFile::copy(QStringLiteral("/etc/speech-dispatcher/modules/espeak-ng.conf"), dir.filePath(QStringLiteral("modules/espeak-ng.conf"))));
    const QString log = dir.filePath(QStringLiteral("speech-dispatcher.log")), wav = dir.filePath(QStringLiteral("spoken.wav"));
    QFile config(dir.filePath(QStringLiteral("speechd.conf"))), alsa(dir.filePath(QStringLiteral(".asoundrc")));
    ASSERT_TRUE(config.open(QIODevice::WriteOnly) && alsa.open(QIODevice::WriteOnly));
    config.write(QStringLiteral("LogLevel 5\nLogDir \"%1\"\nAudioOutputMethod \"alsa\"\n"
                                "AddModule \"espeak-ng\" \"sd_espeak-ng\" \"espeak-ng.conf\"\nDefaultModule espeak-ng\n")
                     .arg(dir.path())
                     .toUtf8());
    alsa.write(QStringLiteral("pcm.!default { type file; slave.pcm \"null\"; file \"%1\"; format \"wav\" }\n").arg(wav).toUtf8());
    config.close();
    alsa.close();
    // espeak-ng's data without its hundred voice variants: every language's voice is still there,
    // and the service lists a hundred voices rather than ten thousand (a list that a sanitizer
    // build takes minutes to read).
    const QString espeakData = dir.filePath(QStringLiteral("espeak/espeak-ng-data"));
    ASSERT_TRUE(QDir().mkpath(espeakData + QStringLiteral("/voices")));
    QDir installed(QStringLiteral("/usr/lib/x86_64-linux-gnu/espeak-ng-data"));
    if (!installed.exists())
        installed.setPath(QStringLiteral("/usr/share/espeak-ng-data"));
    ASSERT_TRUE(installed.exists(QStringLiteral("lang"))) << "espeak-ng's data is not where Debian puts it";
    for (const QString& entry : installed.entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
        if (entry != QStringLiteral("voices")) {
            ASSERT_TRUE(QFile::link(installed.filePath(entry), espeakData + QLatin1Char('/') + entry));
        }

    const QString socket = dir.filePath(QStringLiteral("speechd.sock"));
    QProcess service;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), dir.path());  // where ALSA finds .asoundrc
    environment.insert(QStringLiteral("ESPEAK_DATA_PATH"), dir.filePath(QStringLiteral("espeak")));
    service.setProcessEnvironment(environment);
    service.start(server, {QStringLiteral("--run-single"), QStringLiteral("--timeout"), QStringLiteral("0"),
                           QStringLiteral("--config-dir"), dir.path(), QStringLiteral("--log-dir"), dir.path(),
                           QStringLiteral("--communication-method"), QStringLiteral("unix_socket"),
                           QStringLiteral("--socket-path"), socket, QStringLiteral("--pid-file"), dir.filePath(QStringLiteral("pid"))});
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(socket); }, 10000)) << "speech-dispatcher did not start";
    qputenv("SPEECHD_ADDRESS", ("unix_socket:" + socket).toUtf8());
    qunsetenv("VELMORA_SPEECH_ENGINE");

    const QString reading = QString::fromUtf8(kukuReading(8, 8));
    const auto logHas = [&](const QString& text) {
        QFile file(log);
        return file.open(QIODevice::ReadOnly) && QString::fromUtf8(file.readAll()).contains(text);
    };
    {
        Voice voice;
        voice.say(reading);
        EXPECT_TRUE(QTest::qWaitFor([&] { return logHas(QStringLiteral("DATA:|") + reading); }, scaled(10000)))
            << "the service's log never received " << reading.toStdString();
        EXPECT_EQ(voice.silence(), Silence::None) << voice.silenceLine().toStdString();
        EXPECT_TRUE(logHas(QStringLiteral("SET SELF LANGUAGE ja")));
        // Half a second of 16-bit sound at 22050 Hz, past the WAV header.
        EXPECT_TRUE(QTest::qWaitFor([&] { return QFileInfo(wav).size() > 44 + 22050; }, scaled(10000)))
            << "no sound was made: " << QFileInfo(wav).size() << " bytes";
    }
    service.terminate();
    service.waitForFinished(5000);
}

// For a sanitizer build: the speech service's client library keeps one list of its replies that
// Qt's speechd engine never frees; LeakSanitizer reads this to leave it out.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libspeechd.so\n";
}

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new PrivateSessionBus);
    return RUN_ALL_TESTS();
}
