// SPDX-License-Identifier: MIT
#include "records/store/RecordFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace {

// The files SQLite keeps beside a database, by the suffix of their names.
constexpr const char* Companions[]{"-wal", "-shm", "-journal"};

QString kindOf(mode_t mode)
{
    if (S_ISLNK(mode))
        return QCoreApplication::translate("velmora", "シンボリックリンク");
    if (S_ISDIR(mode))
        return QCoreApplication::translate("velmora", "フォルダー");
    if (S_ISFIFO(mode))
        return QCoreApplication::translate("velmora", "名前つきパイプ");
    if (S_ISSOCK(mode))
        return QCoreApplication::translate("velmora", "ソケット");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QCoreApplication::translate("velmora", "デバイス");
    return QCoreApplication::translate("velmora", "ふつうでないファイル");
}

} // namespace

QString whatIsNoRecordFile(const QString& path)
{
    QStringList paths{path};
    for (const char* suffix : Companions)
        paths << path + QLatin1String(suffix);
    for (const QString& file : paths) {
        struct stat info {};
        if (::lstat(QFile::encodeName(file).constData(), &info) == 0 && !S_ISREG(info.st_mode))
            return QStringLiteral("%1: %2").arg(QFileInfo(file).fileName(), kindOf(info.st_mode));
    }
    return {};
}

bool makePrivateFolders(const QString& folder)
{
    const QString parent = QFileInfo(folder).absolutePath();
    struct stat info {};
    if (::stat(QFile::encodeName(folder).constData(), &info) == 0) {
        if (S_ISDIR(info.st_mode))
            return true;
        errno = ENOTDIR;
        return false;
    }
    if (parent != folder && !makePrivateFolders(parent))
        return false;
    return ::mkdir(QFile::encodeName(folder).constData(), 0700) == 0 || errno == EEXIST;
}

void keepPrivate(const QString& path)
{
    QStringList paths{path};
    for (const char* suffix : Companions)
        paths << path + QLatin1String(suffix);
    for (const QString& file : paths) {
        struct stat info {};
        const QByteArray name = QFile::encodeName(file);
        if (::lstat(name.constData(), &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid() &&
            (info.st_mode & 077) != 0)
            ::chmod(name.constData(), info.st_mode & 0700);
    }
}

bool moveAsideWithCompanions(const QString& path, const QString& aside)
{
    if (!QFile::rename(path, aside))
        return false;
    for (const char* suffix : Companions)
        if (QFileInfo::exists(path + QLatin1String(suffix)))
            QFile::rename(path + QLatin1String(suffix), aside + QLatin1String(suffix));
    return true;
}
