// SPDX-License-Identifier: MIT
#pragma once
// The command line run in the test's own process, in a scratch folder, and a record of children's
// answers made for it as the drill window makes one.
#include "commandline/WorksheetCommand.h"
#include "qtsupport/Translations.h"
#include "records/store/RecordStore.h"
#include "../support/PdfText.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sstream>

struct Outcome {
    int exitCode;
    std::string out, err;
};

inline Outcome run(const QStringList& arguments)
{
    std::vector<std::string> bytes{"velmora"};
    for (const QString& argument : arguments)
        bytes.push_back(argument.toStdString());
    std::ostringstream out, err;
    const int code = runWorksheetCommand(bytes, out, err);
    return {code, out.str(), err.str()};
}

inline QString textOf(const QString& pdf)
{
    const QString text = pdfText(pdf, {QStringLiteral("-layout")});
    EXPECT_FALSE(text.trimmed().isEmpty()) << "no text read from " << pdf.toStdString();
    return text;
}

class CommandTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    QStringList files() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot); }
};

// A record of children's answers in a data folder of the test's own ($XDG_DATA_HOME), written as
// the drill window writes it.
class RecordTest : public CommandTest {
protected:
    QTemporaryDir data;
    QString record() const { return data.filePath(QStringLiteral("velmora/record.sqlite")); }

    void SetUp() override { qputenv("XDG_DATA_HOME", QFile::encodeName(data.path())); }
    void TearDown() override { qunsetenv("XDG_DATA_HOME"); }

    // Each fact's answers, oldest first: "+" right at the first try within the time, "s" right
    // at the first try but slow, "-" wrong at the first try.
    struct FactAnswers {
        std::int32_t factor, multiplier;
        const char* marks;
    };
    void keep(const char* name, const std::vector<FactAnswers>& facts)
    {
        QString notice, error;
        const auto store = RecordStore::open(record(), notice);
        ASSERT_TRUE(store) << notice.toStdString();
        if (!store->names().contains(QString::fromUtf8(name))) {
            ASSERT_TRUE(store->addName(QString::fromUtf8(name), error)) << error.toStdString();
        }
        // A second apart: a file for the teacher keeps an answer's moment to the second.
        std::int64_t when = 1700000000000;
        for (const FactAnswers& fact : facts)
            for (const char* mark = fact.marks; *mark; ++mark, when += 1000) {
                const RecordedAnswer answer{when, fact.factor, fact.multiplier, "factor", "shuffled", *mark != '-',
                                            *mark == '-' ? "3" : "", *mark == 's' ? 9000 : 1500, 0, "", false};
                ASSERT_TRUE(store->add(QString::fromUtf8(name), answer, error)) << error.toStdString();
            }
    }
    QByteArray recordBytes() const
    {
        QFile file(record());
        return file.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256) : QByteArray();
    }
};
