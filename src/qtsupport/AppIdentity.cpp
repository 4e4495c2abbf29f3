// SPDX-License-Identifier: MIT
#include "qtsupport/AppIdentity.h"

#include <QGuiApplication>
#include <QIcon>

void identifyApplication()
{
    // X11 takes the window class from the application's name, Wayland the app id from the
    // desktop file name.
    QGuiApplication::setApplicationName(QString::fromLatin1(AppId));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(AppId));
}

QIcon programIcon()
{
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128})
        icon.addFile(QStringLiteral(":/icons/%1-%2.png").arg(QString::fromLatin1(AppId)).arg(size), QSize(size, size));
    return icon;
}
