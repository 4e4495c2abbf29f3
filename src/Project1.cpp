// SPDX-License-Identifier: MIT
// The main routine: opens the program's window.
#include <QApplication>
#include <QPalette>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);

    // The drill window comes here; until then an empty window of its size and colour.
    QWidget window;
    window.setWindowTitle(QStringLiteral("Velmora"));
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor(0, 128, 0));
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    window.resize(818, 684);
    window.show();

    return app.exec();
}
