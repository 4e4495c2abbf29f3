// SPDX-License-Identifier: MIT
// The baseline of the benchmarks: a bare Qt window of the drill window's size and colour.
#include "window/FirstFrameReport.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Velmora bare window"));
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor(0, 128, 0));
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    window.resize(818, 684);
    reportFirstFrameIfAsked(window);
    window.show();
    return app.exec();
}
