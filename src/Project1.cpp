// SPDX-License-Identifier: MIT
// The main routine: the program's one window, until it is closed. Nothing is saved.
#include "worksheets/qt/FontSubstitutions.h"
#include "window/Unit1.h"

#include <QApplication>
#include <QScreen>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    installFontSubstitutions();

    TForm1 Form1;
    // Centred on the screen when first shown.
    if (const QScreen* screen = Form1.screen())
        Form1.move(screen->availableGeometry().center() - Form1.rect().center());
    Form1.show();

    return app.exec();
}
