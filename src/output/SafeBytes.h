// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>

#include <string>

// Writes the bytes to the target the user named, as safely as the sheets' PDFs (see PdfOutput):
// a temporary file beside it, every write and both flushes checked, then the name; a link is
// followed, anything but a regular file or a new name in an existing folder is refused, "-" is
// standard output. False, with a one-line reason, when it fails; the old file then stays as it was.
bool writeBytesSafely(const std::string& target, const QByteArray& bytes, std::string& error);
