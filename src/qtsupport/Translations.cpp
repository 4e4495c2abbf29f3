// SPDX-License-Identifier: MIT
#include "qtsupport/Translations.h"

#include "qtsupport/Text.h"

#include <QFile>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

// Whether the program's texts are looked up in a catalogue of the program.
bool catalogueInstalled = false;

} // namespace

void installTranslations(QCoreApplication& app, const QLocale& locale)
{
    // The program's own messages, embedded; Qt's own (the file and print dialogs, their buttons and
    // questions) from the system, where the package of Qt's translations put them.
    static QTranslator program;
    static QTranslator toolkit;
    // Both translators are static, so they outlive the call. Taking them out first lets a second
    // call load another language into the same two objects; on the first call there is nothing to
    // remove.
    app.removeTranslator(&program);
    app.removeTranslator(&toolkit);
    // True only if a catalogue was both found and installed; EnglishWhereNoCatalogue reads this
    // flag. The toolkit's own catalogue below does not affect it.
    catalogueInstalled = program.load(locale, QStringLiteral("velmora"), QStringLiteral("_"), QStringLiteral(":/translations")) &&
                         app.installTranslator(&program);
    if (toolkit.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(&toolkit);
}

QString localeLanguage()
{
    // A variable that is set but empty is passed over. Of a list only the first entry counts:
    // "de:en" gives "de", and "en" is not tried.
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = qEnvironmentVariable(variable).section(QLatin1Char(':'), 0, 0);
        if (value.isEmpty())
            continue;
        // "de_DE.UTF-8" becomes "de_DE", then "de"; "de_DE@euro" also ends as "de".
        const QString language = value.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0).section(QLatin1Char('_'), 0, 0);
        // "C.UTF-8" has been cut to "C" by now. The empty result ends the search, so LC_ALL=C
        // hides a LANG of en_US.
        return language == QLatin1String("C") || language == QLatin1String("POSIX") ? QString() : language.toLower();
    }
    return {};
}

bool hasCatalogue(const QString& language)
{
    return !language.isEmpty() && QFile::exists(QStringLiteral(":/translations/velmora_%1.qm").arg(language));
}

QLocale windowLocale()
{
    const QString language = localeLanguage();
    return hasCatalogue(language) ? QLocale(language) : QLocale(QLocale::Japanese, QLocale::Japan);
}

QLocale commandLineLocale()
{
    const QString language = localeLanguage();
    return hasCatalogue(language) ? QLocale(language) : QLocale::c();
}

// No texts are passed on, so say() fills in nothing and a "%1" in the message stays as it is.
std::string translatedMessage(const std::string& message) { return say(message.c_str()); }

EnglishWhereNoCatalogue::EnglishWhereNoCatalogue()
{
    if (catalogueInstalled || !QCoreApplication::instance())
        return;
    english_ = std::make_unique<QTranslator>();
    // english_ stays set only when its translator is really installed, which is what the
    // destructor goes by.
    if (!english_->load(QStringLiteral(":/translations/velmora_en.qm")) || !QCoreApplication::installTranslator(english_.get()))
        english_.reset();
}

EnglishWhereNoCatalogue::~EnglishWhereNoCatalogue()
{
    if (english_)
        QCoreApplication::removeTranslator(english_.get());
}
