// SPDX-License-Identifier: MIT
#include "qtsupport/Translations.h"

#include "qtsupport/Text.h"

#include <QTranslator>

void installTranslations(QCoreApplication& app, const QLocale& locale)
{
    static QTranslator translator;
    app.removeTranslator(&translator);
    if (translator.load(locale, QStringLiteral("velmora"), QStringLiteral("_"), QStringLiteral(":/translations")))
        app.installTranslator(&translator);
}

std::string translatedMessage(const std::string& message) { return say(message.c_str()); }
