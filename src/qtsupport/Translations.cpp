// SPDX-License-Identifier: MIT
#include "qtsupport/Translations.h"

#include "qtsupport/Text.h"

#include <QLibraryInfo>
#include <QTranslator>

void installTranslations(QCoreApplication& app, const QLocale& locale)
{
    // The program's own messages, embedded; Qt's own (the file and print dialogs, their buttons and
    // questions) from the system, where the package of Qt's translations put them.
    static QTranslator program;
    static QTranslator toolkit;
    app.removeTranslator(&program);
    app.removeTranslator(&toolkit);
    if (program.load(locale, QStringLiteral("velmora"), QStringLiteral("_"), QStringLiteral(":/translations")))
        app.installTranslator(&program);
    if (toolkit.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(&toolkit);
}

std::string translatedMessage(const std::string& message) { return say(message.c_str()); }
