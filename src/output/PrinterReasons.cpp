// SPDX-License-Identifier: MIT
#include "output/PrinterReasons.h"

#include "common/Translatable.h"
#include "qtsupport/Text.h"

#include <QString>
#include <QStringList>

namespace {

// The print service's reason keywords (without "-error", "-warning" or "-report"), and what they
// mean to a teacher at the printer.
struct Reason {
    const char* keyword;
    // Marked for translation only here; wordsFor translates it at each call through say.
    const char* words;
};

// Order does not matter, since wordsFor compares whole keywords. The keywords must be lower case
// and without a suffix, or they can never match.
constexpr Reason Reasons[]{
    {"paused", QT_TRANSLATE_NOOP("velmora", "the printer is paused")},
    {"printer-stopped", QT_TRANSLATE_NOOP("velmora", "the printer is stopped")},
    {"media-empty", QT_TRANSLATE_NOOP("velmora", "the printer is out of paper")},
    {"media-needed", QT_TRANSLATE_NOOP("velmora", "the printer needs paper")},
    {"media-jam", QT_TRANSLATE_NOOP("velmora", "paper is jammed in the printer")},
    {"toner-empty", QT_TRANSLATE_NOOP("velmora", "the printer is out of toner")},
    {"toner-low", QT_TRANSLATE_NOOP("velmora", "the printer's toner is low")},
    {"marker-supply-empty", QT_TRANSLATE_NOOP("velmora", "the printer is out of ink")},
    {"marker-supply-low", QT_TRANSLATE_NOOP("velmora", "the printer's ink is low")},
    {"offline", QT_TRANSLATE_NOOP("velmora", "the printer is offline")},
    {"connecting-to-device", QT_TRANSLATE_NOOP("velmora", "connecting to the printer")},
    {"cover-open", QT_TRANSLATE_NOOP("velmora", "a cover of the printer is open")},
    {"door-open", QT_TRANSLATE_NOOP("velmora", "a cover of the printer is open")},
    {"input-tray-missing", QT_TRANSLATE_NOOP("velmora", "a paper tray is missing")},
    {"output-area-full", QT_TRANSLATE_NOOP("velmora", "the output tray is full")},
    {"job-hold-until-specified", QT_TRANSLATE_NOOP("velmora", "the job is held")},
};

QString wordsFor(const QString& reason)
{
    QString keyword = reason.trimmed().toLower();
    // A keyword may come with its severity: "media-empty-error" loses six characters and becomes
    // "media-empty", while "paused" stays as it is.
    for (const char* suffix : {"-error", "-warning", "-report"})
        if (keyword.endsWith(QLatin1String(suffix)))
            keyword.chop(static_cast<qsizetype>(std::char_traits<char>::length(suffix)));
    for (const Reason& r : Reasons)
        if (keyword == QLatin1String(r.keyword))
            return qText(say(r.words));
    // An unknown reason keeps its own capitals and its suffix, because only the copy in keyword
    // was changed.
    return reason.trimmed();
}

} // namespace

std::string printerReasonsText(const std::string& why)
{
    QStringList parts;
    // A free message that holds a comma is split too; its pieces are trimmed and joined again
    // below.
    for (const QString& reason : qText(why).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString words = wordsFor(reason);
        // Duplicates are dropped after translation, so "cover-open,door-open" gives one phrase
        // although the keywords differ. A piece of blanks only comes back empty and is skipped, as
        // is "none", which has no entry in the table and returns unchanged.
        if (!words.isEmpty() && words != QLatin1String("none") && !parts.contains(words))
            parts << words;
    }
    return parts.join(qText(say(QT_TRANSLATE_NOOP("velmora", ", ")))).toStdString();
}
