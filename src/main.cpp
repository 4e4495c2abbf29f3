// SPDX-License-Identifier: MIT
// The main routine: the drill window until it is closed, the worksheet window with --worksheets,
// the class window with --class FOLDER, or, with other arguments of its own, a worksheet from the command line. What the program keeps
// is a named child's record (only once a name is made) and the choices of the drill window.
#include "commandline/WorksheetCommand.h"
#include "qtsupport/DisplayCheck.h"
#include "qtsupport/FaceCheck.h"
#include "qtsupport/FirstFrameReport.h"
#include "qtsupport/ImagePluginsAhead.h"
#include "qtsupport/FontSubstitutions.h"
#include "qtsupport/AppIdentity.h"
#include "qtsupport/Text.h"
#include "qtsupport/Translations.h"
#include "qtsupport/WorkArea.h"
#include "sheetwindow/WorksheetWindow.h"
#include "classwindow/ClassWindow.h"
#include "drillwindow/LayoutScale.h"
#include "drillwindow/DrillWindow.h"

#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QLocale>
#include <QMessageBox>
#include <QScreen>
#include <QSettings>

#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr const char* NoDisplay =
    "velmora: the window needs a graphical session, and no display was found; "
    "worksheets can be made without one with --worksheet PRESET --output FILE.pdf (see --help)";
constexpr const char* DisplayFailed =
    "velmora: the window cannot be shown: the display does not answer, or Qt has no platform plugin "
    "for it (Wayland needs the package qt6-wayland); worksheets can be made without one with "
    "--worksheet PRESET --output FILE.pdf (see --help)";

// The window needs a display: say so in one line rather than let the toolkit abort. A display
// that is named but cannot be reached, or a platform without its plugin, shows up as the
// toolkit's fatal message while the application is made.
void stopWithoutDisplay(QtMsgType type, const QMessageLogContext&, const QString&)
{
    if (type == QtFatalMsg) {
        std::cerr << DisplayFailed << std::endl;
        std::_Exit(ExitFailed);
    }
}

int runCommandLine(int argc, char* argv[])
{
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
    installTranslations(app, commandLineLocale());
    installFontSubstitutions();
    return runWorksheetCommand(arguments, std::cout, std::cerr);
}

// Missing faces draw the window's texts as empty boxes: the window says so, in words that need
// no Japanese face, and goes on.
void warnOfMissingFaces(QWidget& window, bool sheetsToo)
{
    QStringList packages = missingFacePackages(FaceUse::Window);
    if (sheetsToo)
        for (const QString& package : missingFacePackages(FaceUse::Sheets))
            if (!packages.contains(package))
                packages << package;
    if (packages.isEmpty())
        return;
    const QString warning = QStringLiteral("The Japanese faces are missing, so texts show as empty boxes: install %1.")
                                .arg(packages.join(QStringLiteral(" ")));
    std::cerr << "velmora: " << warning.toStdString() << std::endl;
    auto* box = new QMessageBox(QMessageBox::Warning, window.windowTitle(), warning, QMessageBox::Ok, &window);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

} // namespace

int main(int argc, char* argv[])
{
    guardStandardStreams();
    if (wantsCommandLine(argc, argv))
        return runCommandLine(argc, argv);

    if (namedPlatforms(argc, argv).empty() && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        std::cerr << NoDisplay << std::endl;
        return ExitFailed;
    }
    // A display that accepts but never answers would hold the toolkit's first read forever.
    if (const SilentDisplay display = findSilentDisplay(argc, argv, std::chrono::seconds(5)); display.silent || display.denied) {
        std::cerr << "velmora: the display " << shown(display.name)
                  << (display.silent ? " does not answer (nothing in 5 seconds); "
                                     : " cannot be opened: this user may not use its socket; ")
                  << "worksheets can be made without one with --worksheet PRESET --output FILE.pdf (see --help)" << std::endl;
        return ExitFailed;
    }
    const QtMessageHandler toolkitMessages = qInstallMessageHandler(stopWithoutDisplay);
    QApplication app(argc, argv);
    qInstallMessageHandler(toolkitMessages);
    loadImagePluginsAhead();
    installTranslations(app, windowLocale());
    identifyApplication();
    installFontSubstitutions();

    if (wantsWorksheetWindow(argc, argv)) {
        WorksheetWindow sheets;
        reportFirstFrameIfAsked(sheets);
        sheets.show();
        keepFrameInWorkArea(sheets);
        // As in the drill window, the faces are checked once the first frame is up.
        QObject::connect(&sheets, &WorksheetWindow::firstFramePainted, &sheets, [&sheets] { warnOfMissingFaces(sheets, true); });
        return app.exec();
    }

    // 「--class server」 is the class on the school's server; a folder of that name is ./server.
    if (std::string folder; wantsClassWindow(argc, argv, folder)) {
        const QString named = QFile::decodeName(QByteArray::fromStdString(folder));
        const std::unique_ptr<ClassWindow> classWindow = named == QLatin1String("server")
                                                             ? std::make_unique<ClassWindow>(ClassWindow::FromServer{})
                                                             : std::make_unique<ClassWindow>(named);
        reportFirstFrameIfAsked(*classWindow);
        classWindow->show();
        keepFrameInWorkArea(*classWindow);
        return app.exec();
    }

    DrillWindow drillWindow;
    // The 段 a child last chose are chosen again.
    QSettings settings(QString::fromLatin1(AppId), QStringLiteral("velmora"));
    drillWindow.keepChoicesIn(&settings);
    // At the layout's own size where the screen has room, else as large as fits with the window
    // manager's frame around it; centred.
    if (const QScreen* screen = drillWindow.screen()) {
        const QRect available = screen->availableGeometry();
        drillWindow.resize(openingClientSize(available.size(), (drillWindow.frameGeometry().size() - drillWindow.size()).expandedTo(FrameAllowance)));
        drillWindow.move(available.center() - drillWindow.rect().center());
    }
    reportFirstFrameIfAsked(drillWindow);
    // The faces are checked once the window is up: the check need not hold up its first frame.
    QObject::connect(&drillWindow, &DrillWindow::startUpFinished, &drillWindow, [&drillWindow] { warnOfMissingFaces(drillWindow, false); });
    if (wantsFullScreen(argc, argv))
        drillWindow.toggleFullScreen();
    else
        drillWindow.show();
    keepFrameInWorkArea(drillWindow);

    return app.exec();
}
