// SPDX-License-Identifier: MIT
#include "records/store/RecordFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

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

namespace {

std::uint32_t bigEndian(const QByteArray& bytes, qint64 at)
{
    const auto byte = [&](qint64 i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[static_cast<int>(at + i)])); };
    return byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
}

} // namespace

bool walIsForeign(const QString& path)
{
    QFile record(path), wal(path + QStringLiteral("-wal"));
    if (!record.open(QIODevice::ReadOnly) || !wal.open(QIODevice::ReadOnly))
        return false;
    const QByteArray header = record.read(100);
    const QByteArray walHeader = wal.read(32);
    if (header.size() < 100 || walHeader.size() < 32 || (bigEndian(walHeader, 0) & ~1u) != 0x377f0682u)
        return false;
    const std::uint32_t pageSize = (static_cast<unsigned char>(header[16]) << 8 | static_cast<unsigned char>(header[17])) == 1
                                       ? 65536u
                                       : static_cast<std::uint32_t>(static_cast<unsigned char>(header[16]) << 8 |
                                                                    static_cast<unsigned char>(header[17]));
    const std::uint32_t walPageSize = bigEndian(walHeader, 8);
    if (walPageSize != pageSize)
        return true;
    const std::uint32_t mark = bigEndian(header, 68);
    if (mark == 0)
        return false;
    // The frames written since the -wal last began carry its salts; older ones after them do not.
    const std::uint32_t salt1 = bigEndian(walHeader, 16), salt2 = bigEndian(walHeader, 20);
    for (qint64 at = 32;; at += 24 + walPageSize) {
        if (!wal.seek(at))
            break;
        const QByteArray frame = wal.read(24 + 100);
        if (frame.size() < 24 + 100 || bigEndian(frame, 8) != salt1 || bigEndian(frame, 12) != salt2)
            break;
        if (bigEndian(frame, 0) == 1 && bigEndian(frame, 24 + 68) != mark)
            return true;
    }
    return false;
}
