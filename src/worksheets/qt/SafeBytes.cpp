// SPDX-License-Identifier: MIT
#include "worksheets/qt/SafeBytes.h"

#include "worksheets/qt/PdfOutput.h"

#include <QIODevice>

// Writes the bytes through a one-file PdfOutput, committing only once write() has taken every one
// of them.
bool writeBytesSafely(const std::string& target, const QByteArray& bytes, std::string& error)
{
    PdfOutput output;
    QIODevice* file = output.add(target, error, PdfOutput::Content::Bytes);
    return file && file->write(bytes) == bytes.size() && output.commit(error);
}
