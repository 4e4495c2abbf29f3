// SPDX-License-Identifier: MIT
#include "commandline/PdfOutput.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <sys/stat.h>

#include <cstdio>

namespace {

// A target is reserved first, its sheet written to the path handed back, and commit called once
// the sheets are complete. Entry i of temporaries_ belongs to entry i of targets_, and commit
// empties an entry once it is renamed, which tells the destructor to leave that file alone.
std::string text(const QString& s) { return s.toStdString(); }

} // namespace

PdfOutput::~PdfOutput()
{
    for (const QString& file : temporaries_)
        if (!file.isEmpty())
            QFile::remove(file);
}

std::optional<QString> PdfOutput::reserve(const QString& target, std::string& error)
{
    const QFileInfo info(target);
    const QFileInfo folder(info.absolutePath());
    if (!folder.isDir()) {
        error = "the folder " + text(folder.filePath()) + " does not exist";
        return std::nullopt;
    }
    if (info.isDir()) {
        error = text(target) + " is a folder";
        return std::nullopt;
    }
    QTemporaryFile file(folder.filePath() + QStringLiteral("/.velmora-XXXXXX.pdf"));
    file.setAutoRemove(false);
    if (!folder.isWritable() || !file.open()) {
        error = "cannot write to the folder " + text(folder.filePath());
        return std::nullopt;
    }
    temporaries_.push_back(file.fileName());
    targets_.push_back(info.absoluteFilePath());
    return file.fileName();
}

bool PdfOutput::commit(std::string& error)
{
    // The mask can be read only by setting it, so it is put back at once; a mask of 022 gives 0666
    // & ~022 = 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    for (qsizetype i = 0; i < temporaries_.size(); ++i) {
        const QByteArray temporary = QFile::encodeName(temporaries_[i]);
        // Sheets renamed before a failure keep their new names.
        if (::chmod(temporary.constData(), 0666 & ~mask) != 0 ||
            std::rename(temporary.constData(), QFile::encodeName(targets_[i]).constData()) != 0) {
            error = "cannot write " + text(targets_[i]);
            return false;
        }
        temporaries_[i].clear();
    }
    return true;
}
