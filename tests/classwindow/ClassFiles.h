// SPDX-License-Identifier: MIT
// Pupils' answers and files as a class's folder holds them, written by the tests.
#pragma once

#include "records/Answers.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTime>

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

// 09:00 local time on the day of December 2026.
inline std::int64_t morningOf(int day) { return QDateTime(QDate(2026, 12, day), QTime(9, 0)).toMSecsSinceEpoch(); }

// An answer of a finished product drill: right at the first try or after a wrong entry, in so
// many milliseconds.
inline RecordedAnswer answerOf(std::int64_t when, int factor, int multiplier, bool firstTry, int milliseconds = 2000)
{
    RecordedAnswer a;
    a.when = when;
    a.factor = factor;
    a.multiplier = multiplier;
    a.form = "product";
    a.order = "shuffled";
    a.firstTry = firstTry;
    a.wrongEntries = firstTry ? "" : "1";
    a.milliseconds = milliseconds;
    a.drill = 1;
    a.part = "drill";
    a.drillFinished = true;
    return a;
}

inline void writeFile(const QString& path, const std::string& text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(file.write(text.data(), static_cast<qint64>(text.size())), static_cast<qint64>(text.size()));
}
