// SPDX-License-Identifier: MIT
// The main routine: the program's one window until it is closed, or, with "--" arguments, a
// worksheet from the command line. Nothing is saved.
#include "commandline/WorksheetCommand.h"
#include "qtsupport/FirstFrameReport.h"
#include "window/Unit1.h"
#include "qtsupport/FontSubstitutions.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char* argv[])
{
    if (wantsCommandLine(argc, argv)) {
        // The arguments' bytes as given: a file name need not be valid text.
        const std::vector<std::string> arguments(argv, argv + argc);
        // Worksheets need no display: the command line works on a machine without one.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // The command says what went wrong in its own words; the toolkit's notes are noise here.
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
            if (type == QtCriticalMsg || type == QtFatalMsg)
                std::cerr << message.toStdString() << "\n";
        });
        QGuiApplication app(argc, argv);
        installFontSubstitutions();
        return runWorksheetCommand(arguments, std::cout, std::cerr);
    }

    QApplication app(argc, argv);
    installFontSubstitutions();

    TForm1 Form1;
    // Centred on the screen when first shown.
    if (const QScreen* screen = Form1.screen())
        Form1.move(screen->availableGeometry().center() - Form1.rect().center());
    reportFirstFrameIfAsked(Form1);
    Form1.show();

    return app.exec();
}
