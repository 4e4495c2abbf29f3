// SPDX-License-Identifier: MIT
// Runs the window tests inside one QApplication, on the offscreen platform unless told otherwise.
#include "qtsupport/FontSubstitutions.h"
#include "../support/Prerequisites.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    installFontSubstitutions();
    ::testing::AddGlobalTestEnvironment(new Prerequisites({FaceUse::Window}, false));
    return RUN_ALL_TESTS();
}
