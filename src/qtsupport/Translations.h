// SPDX-License-Identifier: MIT
#pragma once

#include <QCoreApplication>
#include <QLocale>
#include <QString>

#include <memory>
#include <string>

class QTranslator;

// The program's texts, and Qt's own dialogs, in the language of the locale where there is a
// catalogue (Japanese, English; Qt's come with the package qt6-translations-l10n); as written
// otherwise: the windows' and the sheets' words in Japanese, the messages in English. Call once
// the application is made; a later call replaces the language.
void installTranslations(QCoreApplication& app, const QLocale& locale);

// The language the user's locale names, as its two or three letters ("en" of "en_US.UTF-8"): the
// first of LANGUAGE (its first entry), LC_ALL, LC_MESSAGES and LANG that is set; empty for the C
// and POSIX locales and when none is set.
QString localeLanguage();

// Whether the program has a catalogue for the language ("en", "ja" …).
bool hasCatalogue(const QString& language);

// The windows, and the sheets they print, speak the locale's language where the program has a
// catalogue for it (English, Japanese) and Japanese otherwise, also in what they pass on from the
// layers below.
QLocale windowLocale();
// The command line speaks the locale's language where there is a catalogue for it; otherwise it
// writes its messages in English and its sheets' words in Japanese.
QLocale commandLineLocale();

// A message that a layer below passed on, in the language installed: the layers that know no
// translations return their messages in English, and the command line and the windows turn them
// into the user's language here, all through the one catalogue. A message that is already
// translated, or that has no translation, stays as it is. UTF-8.
std::string translatedMessage(const std::string& message);

// While one lives, the program's texts written in Japanese (the record's messages, written for the
// windows) are said in English where no catalogue of the program is installed, that is where the
// messages are the English they are written in: the command line under the C locale or a language
// without a catalogue. Where a catalogue is installed it changes nothing. The worksheets keep one
// while they open the record; the sheets' words, asked for later, stay Japanese.
class EnglishWhereNoCatalogue {
public:
    EnglishWhereNoCatalogue();
    ~EnglishWhereNoCatalogue();
    EnglishWhereNoCatalogue(const EnglishWhereNoCatalogue&) = delete;
    EnglishWhereNoCatalogue& operator=(const EnglishWhereNoCatalogue&) = delete;

private:
    std::unique_ptr<QTranslator> english_;
};

// The word for times table t (0 to 9) wherever a window offers a table to choose: "2の段".
inline QString tableWord(int table) { return QCoreApplication::translate("velmora", "%1の段", "one table").arg(table); }
