// SPDX-License-Identifier: MIT
#include "qtsupport/Translations.h"
#include "output/PrinterReasons.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

// What the print service says of a waiting printer or job, as a teacher reads it: the common
// reasons in Japanese under a Japanese locale, in English under an English one, others as they are.
TEST(PrinterReasons, CommonReasonsAreSaidInTheUsersLanguage)
{
    struct Row {
        const char* why;       // as the print service says it
        const char* japanese;
        const char* english;
    };
    const Row rows[]{
        {"Paused", "プリンターが一時停止しています", "the printer is paused"},
        {"paused", "プリンターが一時停止しています", "the printer is paused"},
        {"media-empty-error", "用紙がありません", "the printer is out of paper"},
        {"media-jam-error,paused", "紙がつまっています、プリンターが一時停止しています",
         "paper is jammed in the printer, the printer is paused"},
        {"toner-empty-warning", "トナーがありません", "the printer is out of toner"},
        {"offline-report", "プリンターがオフラインです", "the printer is offline"},
        {"job-hold-until-specified", "印刷は保留されています", "the job is held"},
        {"out of paper", "out of paper", "out of paper"},
        {"com.example-lid-up-warning,none", "com.example-lid-up-warning", "com.example-lid-up-warning"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        installTranslations(*QCoreApplication::instance(), QLocale(QLocale::Japanese, QLocale::Japan));
        EXPECT_EQ(printerReasonsText(row.why), row.japanese);
        installTranslations(*QCoreApplication::instance(), QLocale(QLocale::English, QLocale::UnitedStates));
        EXPECT_EQ(printerReasonsText(row.why), row.english);
    }
}
