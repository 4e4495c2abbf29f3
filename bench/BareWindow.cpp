// SPDX-License-Identifier: MIT
// The baseline of the benchmarks: a bare Qt window of the drill window's size and colour.
#include "BareWindow.h"
#include "qtsupport/FirstFrameReport.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Velmora bare window"));
    makeBareWindow(window);
    reportFirstFrameIfAsked(window);
    window.show();
    return app.exec();
}
