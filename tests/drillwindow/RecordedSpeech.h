// SPDX-License-Identifier: MIT
// What the tests' recording speech engine was asked to say.
#pragma once

#include <QFile>
#include <QString>
#include <QStringList>

// The texts the engine was asked to say, in order, from the file it writes.
inline QStringList heardIn(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList said;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        if (line.startsWith(QStringLiteral("say\t")))
            said << line.section(QLatin1Char('\t'), 2);
    return said;
}
