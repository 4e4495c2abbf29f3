// SPDX-License-Identifier: MIT
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// What pdftotext reads in a PDF, with its options ("-layout", "-bbox" …); empty when it cannot
// read the file or does not finish within 20 seconds.
inline QString pdfText(const QString& pdf, const QStringList& options = {})
{
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), QStringList(options) << pdf << QStringLiteral("-"));
    if (!pdftotext.waitForFinished(20000) || pdftotext.exitStatus() != QProcess::NormalExit || pdftotext.exitCode() != 0)
        return {};
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}
