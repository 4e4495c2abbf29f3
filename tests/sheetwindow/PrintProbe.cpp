// SPDX-License-Identifier: MIT
// The worksheet window's printing, driven without its dialogs for a test with a real print
// service: print-from-window.sh runs it against a spooler of its own.
//   sheetwindow-print-probe print QUEUE COPIES   the times tables with answers, COPIES of the sheet
//   sheetwindow-print-probe setup                "印刷…" where the service has no printer
// Prints what the window said (its status, or its failure's reason) on standard output.
#include "qtsupport/FontSubstitutions.h"
#include "qtsupport/Translations.h"
#include "sheetwindow/WorksheetWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMessageBox>

#include <cstring>
#include <iostream>

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    installTranslations(app, QLocale(QLocale::Japanese, QLocale::Japan));
    installFontSubstitutions();
    WorksheetWindow window;
    if (argc == 4 && std::strcmp(argv[1], "print") == 0) {
        for (QCheckBox* box : window.findChildren<QCheckBox*>())
            if (box->text() == QStringLiteral("答え"))
                box->click();
        QtPrintCanvas canvas;
        if (!canvas.usePrinter(QString::fromLocal8Bit(argv[2])))
            return 1;
        canvas.printer().setCopyCount(std::atoi(argv[3]));
        const bool printed = window.printOn(canvas);
        std::cout << window.findChild<QLabel*>(QStringLiteral("Status"))->text().toStdString() << "\n"
                  << "copies afterwards " << canvas.printer().copyCount() << std::endl;
        return printed ? 0 : 1;
    }
    if (argc == 2 && std::strcmp(argv[1], "setup") == 0) {
        window.runPrinterSetup();
        const auto* failure = window.findChild<QMessageBox*>(QStringLiteral("Failure"));
        std::cout << (failure ? failure->informativeText().toStdString() : std::string("no failure")) << std::endl;
        return 0;
    }
    std::cerr << "usage: sheetwindow-print-probe print QUEUE COPIES | setup\n";
    return 2;
}
