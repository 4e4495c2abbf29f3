// SPDX-License-Identifier: MIT
// The worksheet window's printing and saving, driven without its dialogs: print-from-window.sh
// runs it against a spooler of its own, SaveHangUpTest sends it signals after a save.
//   sheetwindow-print-probe print QUEUE COPIES [two-sided]
//                                                the times tables with answers, COPIES of the sheet,
//                                                on both sides of the paper when asked
//   sheetwindow-print-probe follow QUEUE SECONDS the times tables printed once, then the window runs
//                                                until its status says the jobs have ended, or for
//                                                SECONDS; says its status after printing and at the end
//   sheetwindow-print-probe twice WAITING REFUSING SECONDS
//                                                the times tables printed on WAITING, whose jobs the
//                                                window follows, then on REFUSING; says the status
//                                                after both, then runs until the status changes or
//                                                for SECONDS, and says it again after a line "then"
//   sheetwindow-print-probe setup                "印刷…", its print dialog (if it comes) cancelled;
//                                                says the failure's reason, then the status
//   sheetwindow-print-probe save PATH SECONDS    "PDFに保存…" to PATH, then the window runs on for
//                                                SECONDS and says "still running"
// Prints what the window said (its status, or its failure's reason) on standard output.
#include "qtsupport/FontSubstitutions.h"
#include "qtsupport/Translations.h"
#include "sheetwindow/WorksheetWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>

#include <cstring>
#include <iostream>

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    installTranslations(app, QLocale(QLocale::Japanese, QLocale::Japan));
    installFontSubstitutions();
    WorksheetWindow window;
    if ((argc == 4 || (argc == 5 && std::strcmp(argv[4], "two-sided") == 0)) && std::strcmp(argv[1], "print") == 0) {
        for (QCheckBox* box : window.findChildren<QCheckBox*>())
            if (box->text() == QStringLiteral("答え"))
                box->click();
        QtPrintCanvas canvas;
        if (!canvas.usePrinter(QString::fromLocal8Bit(argv[2])))
            return 1;
        canvas.printer().setCopyCount(std::atoi(argv[3]));
        if (argc == 5)
            canvas.printer().setDuplex(QPrinter::DuplexLongSide);
        const bool printed = window.printOn(canvas);
        std::cout << window.findChild<QLabel*>(QStringLiteral("Status"))->text().toStdString() << "\n"
                  << "copies afterwards " << canvas.printer().copyCount() << std::endl;
        return printed ? 0 : 1;
    }
    if (argc == 4 && std::strcmp(argv[1], "follow") == 0) {
        QtPrintCanvas canvas;
        if (!canvas.usePrinter(QString::fromLocal8Bit(argv[2])))
            return 1;
        if (!window.printOn(canvas))
            return 1;
        auto* status = window.findChild<QLabel*>(QStringLiteral("Status"));
        std::cout << status->text().toStdString() << std::endl;
        QTimer::singleShot(std::atoi(argv[3]) * 1000, &app, &QCoreApplication::quit);
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &app, [status] {
            if (status->text() == QStringLiteral("印刷がおわりました"))
                QCoreApplication::quit();
        });
        poll.start(100);
        app.exec();
        std::cout << status->text().toStdString() << std::endl;
        return 0;
    }
    if (argc == 5 && std::strcmp(argv[1], "twice") == 0) {
        QtPrintCanvas waiting, refusing;
        if (!waiting.usePrinter(QString::fromLocal8Bit(argv[2])) ||
            !refusing.usePrinter(QString::fromLocal8Bit(argv[3])))
            return 1;
        if (!window.printOn(waiting) || window.printOn(refusing))
            return 1;
        auto* status = window.findChild<QLabel*>(QStringLiteral("Status"));
        const QString after = status->text();
        std::cout << after.toStdString() << "\nthen" << std::endl;
        QTimer::singleShot(std::atoi(argv[4]) * 1000, &app, &QCoreApplication::quit);
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &app, [status, &after] {
            if (status->text() != after)
                QCoreApplication::quit();
        });
        poll.start(100);
        app.exec();
        std::cout << status->text().toStdString() << std::endl;
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "setup") == 0) {
        // The print dialog is cancelled as soon as it is up.
        QTimer cancel;
        QObject::connect(&cancel, &QTimer::timeout, &app, [] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                dialog->reject();
        });
        cancel.start(100);
        window.runPrinterSetup();
        const auto* failure = window.findChild<QMessageBox*>(QStringLiteral("Failure"));
        std::cout << (failure ? failure->informativeText().toStdString() : std::string("no failure")) << "\n"
                  << window.findChild<QLabel*>(QStringLiteral("Status"))->text().toStdString() << std::endl;
        return 0;
    }
    if (argc == 4 && std::strcmp(argv[1], "save") == 0) {
        if (!window.savePdf(QString::fromLocal8Bit(argv[2])))
            return 1;
        std::cout << "saved" << std::endl;
        QTimer::singleShot(std::atoi(argv[3]) * 1000, &app, [] {
            std::cout << "still running" << std::endl;
            QCoreApplication::quit();
        });
        return app.exec();
    }
    std::cerr << "usage: sheetwindow-print-probe print QUEUE COPIES [two-sided] | follow QUEUE SECONDS |\n"
                 "       twice WAITING REFUSING SECONDS | setup | save PATH SECONDS\n";
    return 2;
}
