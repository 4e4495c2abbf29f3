// SPDX-License-Identifier: MIT
// The baselines of the benchmarks: a bare Qt window of the drill window's size and colour, and,
// built with JAPANESE_LABEL, the same window with one Japanese label in the windows' face.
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
#ifdef JAPANESE_LABEL
    addJapaneseLabel(window);
#endif
    reportFirstFrameIfAsked(window);
    window.show();
    return app.exec();
}
