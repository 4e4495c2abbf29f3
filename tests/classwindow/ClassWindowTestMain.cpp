// SPDX-License-Identifier: MIT
#include "../support/NoSchoolServer.h"
#include "../support/Prerequisites.h"
#include "qtsupport/FontSubstitutions.h"
#include "qtsupport/Translations.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // No spooler: the tests see a machine without printers, whatever this one has.
    qputenv("CUPS_SERVER", "/nonexistent/velmora-test/cups.sock");
    keepRecordsOffAnyServer();
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    // The windows speak Japanese, as the program sets them up.
    installTranslations(app, QLocale(QLocale::Japanese, QLocale::Japan));
    installFontSubstitutions();
    ::testing::AddGlobalTestEnvironment(new Prerequisites({FaceUse::Window, FaceUse::Sheets}, true));
    return RUN_ALL_TESTS();
}
