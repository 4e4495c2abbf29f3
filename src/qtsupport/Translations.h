// SPDX-License-Identifier: MIT
#pragma once

#include <QCoreApplication>
#include <QLocale>
#include <QString>

#include <string>

// The program's messages, and Qt's own dialogs, in the language of the locale where there is a
// translation (Japanese; Qt's come with the package qt6-translations-l10n); English otherwise.
// Call once the application is made; a later call replaces the language.
void installTranslations(QCoreApplication& app, const QLocale& locale);

// A message that a layer below passed on, in the language installed: the layers that know no
// translations return their messages in English, and the command line and the windows turn them
// into the user's language here, all through the one catalogue. A message that is already
// translated, or that has no translation, stays as it is. UTF-8.
std::string translatedMessage(const std::string& message);

// The word for times table t (0 to 9) wherever a window offers a table to choose: "2の段".
inline QString tableWord(int table) { return QCoreApplication::translate("velmora", "%1の段").arg(table); }
