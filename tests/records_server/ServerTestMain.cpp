// SPDX-License-Identifier: MIT
#include "ServerEnvironment.h"
#include "../support/NoSchoolServer.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    // The class window is made on no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    keepRecordsOffAnyServer();
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new ServerEnvironment);
    return RUN_ALL_TESTS();
}
