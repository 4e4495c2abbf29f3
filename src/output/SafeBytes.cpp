// SPDX-License-Identifier: MIT
#include "output/SafeBytes.h"

#include "output/PdfOutput.h"

#include <QIODevice>

bool writeBytesSafely(const std::string& target, const QByteArray& bytes, std::string& error)
{
    PdfOutput output;
    QIODevice* file = output.add(target, error, PdfOutput::Content::Bytes);
    // The order matters: commit runs only once add has given a device and write has taken every
    // byte.
    return file && file->write(bytes) == bytes.size() && output.commit(error);
}
