// SPDX-License-Identifier: MIT
// Runs the window tests inside one QApplication, on the offscreen platform unless told otherwise.
#include "qtsupport/FontSubstitutions.h"
#include "qtsupport/Translations.h"
#include "../support/NoSchoolServer.h"
#include "../support/Prerequisites.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#ifdef VELMORA_SCREEN_SCALE
    // The screen's scale for every window of these tests: "2" for 200 %.
    qputenv("QT_SCALE_FACTOR", VELMORA_SCREEN_SCALE);
#endif
    // A data folder of the tests' own: no test reads or makes a record in the user's.
    QTemporaryDir data;
    if (!data.isValid())
        return 2;
    qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
    keepRecordsOffAnyServer();
#ifdef VELMORA_SPEECH_PLUGINS
    // The window speaks through the tests' recording engine, never through the desktop's speech
    // service; what it hears goes to the data folder unless a test names a file of its own.
    if (qEnvironmentVariableIsEmpty("VELMORA_SPEECH_ENGINE")) {
        qputenv("VELMORA_SPEECH_ENGINE", "recording");
        qputenv("VELMORA_RECORDED_SPEECH", QFile::encodeName(data.filePath(QStringLiteral("heard.txt"))));
        const QByteArray paths = qgetenv("QT_PLUGIN_PATH");
        qputenv("QT_PLUGIN_PATH", VELMORA_SPEECH_PLUGINS + (paths.isEmpty() ? QByteArray() : ":" + paths));
    }
#endif
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    installFontSubstitutions();
#ifdef VELMORA_LANGUAGE
    // The window in the language of a locale that names it.
    installTranslations(app, QLocale(QStringLiteral(VELMORA_LANGUAGE)));
#endif
    ::testing::AddGlobalTestEnvironment(new Prerequisites({FaceUse::Window}, false));
    return RUN_ALL_TESTS();
}
