// SPDX-License-Identifier: MIT
#include "records/store/RecordFile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

namespace {

// The files SQLite keeps beside a database, by the suffix of their names.
constexpr const char* Companions[]{"-wal", "-shm", "-journal"};

// The record and the files beside it.
QStringList withCompanions(const QString& path)
{
    // The record itself comes first, so a caller that stops at the first match reports it before
    // its companions.
    QStringList paths{path};
    for (const char* suffix : Companions)
        paths << path + QLatin1String(suffix);
    return paths;
}

QString kindOf(mode_t mode)
{
    // Can match only for a mode read with lstat; stat would give the mode of the link's target.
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

bool makePrivateFile(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    // Without O_TRUNC or O_EXCL an existing file is opened and keeps its content. The mode 0600
    // applies to a newly created file, so an existing one keeps its permissions too. O_NOFOLLOW
    // makes the call fail when the last part of the path is a symbolic link.
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return false;
    const bool closed = ::close(fd) == 0;
    return closed;
}

QString asidePath(const QString& path)
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = path + QStringLiteral(".damaged-") + stamp;
    // The stamp is exact to the second, so a name already taken in that second gets "-2", then
    // "-3" and so on.
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = path + QStringLiteral(".damaged-") + stamp + QStringLiteral("-") + QString::number(n);
    return aside;
}


QString whatIsNoRecordFile(const QString& path)
{
    // A file that is missing or cannot be examined is passed over. An empty result therefore means
    // that no wrong kind was found, not that the record exists.
    for (const QString& file : withCompanions(path)) {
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
    // stat follows links, so a link to a folder counts as a folder. Anything else in the way sets
    // errno, as a failed mkdir would.
    if (::stat(QFile::encodeName(folder).constData(), &info) == 0) {
        if (S_ISDIR(info.st_mode))
            return true;
        errno = ENOTDIR;
        return false;
    }
    // Parents are made first: for a/b/c with just a present, b is made and then c. The root is its
    // own parent, which ends the recursion.
    if (parent != folder && !makePrivateFolders(parent))
        return false;
    // EEXIST counts as success because another process may have made the folder since the stat
    // above.
    return ::mkdir(QFile::encodeName(folder).constData(), 0700) == 0 || errno == EEXIST;
}

void keepPrivate(const QString& path)
{
    for (const QString& file : withCompanions(path)) {
        struct stat info {};
        const QByteArray name = QFile::encodeName(file);
        // Touches regular files of the current user that give group or others some access. The
        // mask keeps the owner's bits as they are: 0644 becomes 0600.
        if (::lstat(name.constData(), &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid() &&
            (info.st_mode & 077) != 0)
            ::chmod(name.constData(), info.st_mode & 0700);
    }
}

bool moveAsideWithCompanions(const QString& path, const QString& aside)
{
    // The record goes first; if it cannot be moved, its companions stay beside it. The result
    // speaks for the record alone.
    if (!QFile::rename(path, aside))
        return false;
    for (const char* suffix : Companions)
        if (QFileInfo::exists(path + QLatin1String(suffix)))
            QFile::rename(path + QLatin1String(suffix), aside + QLatin1String(suffix));
    return true;
}

namespace {

// Reads four bytes with the highest first: 00 00 10 00 gives 4096. The cast through unsigned char
// keeps a byte of 0x80 or more from being sign-extended. The caller makes sure that at + 3 is
// within the bytes.
std::uint32_t bigEndian(const QByteArray& bytes, qint64 at)
{
    const auto byte = [&](qint64 i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[static_cast<int>(at + i)])); };
    return byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
}

} // namespace

namespace {

// SQLite's running checksum over pairs of 32-bit words, in the byte order the -wal's magic names.
void walChecksum(const QByteArray& bytes, qint64 from, qint64 length, bool bigEndianWords, std::uint32_t& s0, std::uint32_t& s1)
{
    const auto word = [&](qint64 at) {
        const std::uint32_t big = bigEndian(bytes, at);
        return bigEndianWords ? big : (big >> 24 | (big >> 8 & 0xff00u) | (big << 8 & 0xff0000u) | big << 24);
    };
    // Takes two words a turn, so the length must be a multiple of 8. The second sum uses the first
    // one just updated, and both wrap at 32 bits as the format expects. s0 and s1 carry on from
    // the values passed in.
    for (qint64 at = from; at < from + length; at += 8) {
        s0 += word(at) + s1;
        s1 += word(at + 4) + s0;
    }
}

} // namespace

// Tells whether the -wal beside the record was written for another database: its page size
// differs, or a committed copy of page 1 in it carries another application_id. Where this cannot
// be established, as with a missing, short or invalid -wal, the answer is false.
bool walIsForeign(const QString& path)
{
    QFile record(path), wal(path + QStringLiteral("-wal"));
    if (!record.open(QIODevice::ReadOnly) || !wal.open(QIODevice::ReadOnly))
        return false;
    const QByteArray header = record.read(100);
    const QByteArray walBytes = wal.readAll();
    // The database header is 100 bytes and the -wal's is 32. The two valid magic numbers differ in
    // the lowest bit, which is masked off here and read below as the byte order of the checksum.
    if (header.size() < 100 || walBytes.size() < 32 || (bigEndian(walBytes, 0) & ~1u) != 0x377f0682u)
        return false;
    const bool bigEndianWords = (bigEndian(walBytes, 0) & 1u) != 0;
    // Two bytes, highest first: 10 00 gives 4096. The field cannot hold 65536, so SQLite writes 1
    // for it.
    const std::uint32_t size = static_cast<std::uint32_t>(static_cast<unsigned char>(header[16]) << 8 | static_cast<unsigned char>(header[17]));
    const std::uint32_t pageSize = size == 1 ? 65536u : size;
    const std::uint32_t walPageSize = bigEndian(walBytes, 8);
    std::uint32_t s0 = 0, s1 = 0;
    // Covers the header's first 24 bytes; the sums it is compared with follow them. s0 and s1 are
    // not reset afterwards, as the frames' checksums continue from them.
    walChecksum(walBytes, 0, 24, bigEndianWords, s0, s1);
    if (s0 != bigEndian(walBytes, 24) || s1 != bigEndian(walBytes, 28))
        return false;  // no -wal SQLite would read
    if (walPageSize != pageSize)
        return true;
    // The application_id, which writeMarked sets. With 0 the record bears no mark to compare.
    const std::uint32_t mark = bigEndian(header, 68);
    if (mark == 0)
        return false;
    // Only frames SQLite takes in count: the -wal's salts, a running checksum that holds, and a
    // commit after them (a frame cut short by a crash, and any after it, are passed over).
    const std::uint32_t salt1 = bigEndian(walBytes, 16), salt2 = bigEndian(walBytes, 20);
    bool otherMark = false, foreign = false;
    const qint64 frameSize = 24 + static_cast<qint64>(walPageSize);
    for (qint64 at = 32; at + frameSize <= walBytes.size(); at += frameSize) {
        // Frames left from before the -wal was last restarted have other salts, so the valid part
        // ends here.
        if (bigEndian(walBytes, at + 8) != salt1 || bigEndian(walBytes, at + 12) != salt2)
            break;
        // The checksum covers the frame header's first 8 bytes and the page, but not the salts and
        // the stored sums between them.
        walChecksum(walBytes, at, 8, bigEndianWords, s0, s1);
        walChecksum(walBytes, at + 24, walPageSize, bigEndianWords, s0, s1);
        if (s0 != bigEndian(walBytes, at + 16) || s1 != bigEndian(walBytes, at + 20))
            break;
        // Page 1 begins with the database header, so its mark is at byte 68 of the page, after the
        // 24 bytes of the frame's own header.
        if (bigEndian(walBytes, at) == 1 && bigEndian(walBytes, at + 24 + 68) != mark)
            otherMark = true;
        if (bigEndian(walBytes, at + 4) != 0)  // a commit: what came before it is taken in
            foreign = foreign || otherMark;
    }
    return foreign;
}
