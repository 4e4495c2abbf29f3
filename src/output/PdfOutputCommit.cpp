// SPDX-License-Identifier: MIT
// PdfOutput's commit, step by step: each file written to a temporary file beside its target, the
// folders locked, then the names given under the replace's journal.
#include "output/PdfOutput.h"

#include "output/OutputFailure.h"
#include "output/ReplaceJournal.h"
#include "output/SafeFiles.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

// A PDF that Qt finished ends with its end-of-file marker.
bool isCompletePdf(const QByteArray& data)
{
    const QByteArray end = data.trimmed();
    return data.startsWith("%PDF-") && end.endsWith("%%EOF");
}

} // namespace

using namespace outputfailure;

bool PdfOutput::writeTemporary(Sheet& sheet, std::string& error)
{
    const QByteArray& pdf = sheet.pdf->data();
    if (sheet.content == Content::Pdf && !isCompletePdf(pdf)) {
        error = say(QT_TRANSLATE_NOOP("velmora", "the PDF for %1 was not made in full"), shown(sheet.target));
        return false;
    }
    if (sheet.folder < 0) {
        if (writeAll(STDOUT_FILENO, pdf.constData(), static_cast<std::size_t>(pdf.size())))
            return true;
        error = say(QT_TRANSLATE_NOOP("velmora", "cannot write to standard output: %1"), reason());
        return false;
    }
    // The temporary file is made and locked under the folder's lock: a writer that removes the
    // temporary files of the dead holds that lock too, and so never sees this one unlocked. It
    // stays locked while this writer lives.
    if (!lockFolder(sheet.folder))
        return failedToLock(sheet, error);
    sheet.temporary = freshName(TemporarySuffix);
    sheet.temporaryFd = ::openat(sheet.folder, sheet.temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    const int saved = errno;
    if (sheet.temporaryFd >= 0) {
        remember(sheet.folder, sheet.temporary);
        ::flock(sheet.temporaryFd, LOCK_SH);
    }
    ::flock(sheet.folder, LOCK_UN);
    if (sheet.temporaryFd < 0) {
        sheet.temporary.clear();
        errno = saved;
        return failed(error, QT_TRANSLATE_NOOP("velmora", "cannot write to the folder %1: %2"), sheet.folderName);
    }
    // A replaced file keeps mode, owner and group (where allowed), then its extended attributes and access lists;
    // a new one gets the permissions of a newly made file, not the private ones of a temporary.
    struct stat old {};
    const bool replacing = ::fstatat(sheet.folder, sheet.name.c_str(), &old, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(old.st_mode);
    mode_t mode = old.st_mode & 07777;
    if (replacing && ::fchown(sheet.temporaryFd, old.st_uid, old.st_gid) != 0 && errno == EPERM)
        (void)!::fchown(sheet.temporaryFd, static_cast<uid_t>(-1), old.st_gid);
    if (!replacing) {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    if (!writeAll(sheet.temporaryFd, pdf.constData(), static_cast<std::size_t>(pdf.size())) ||
        ::fchmod(sheet.temporaryFd, mode) != 0)
        return failed(error, CannotWrite, sheet.target);
    // The old file stays as it is when what it carries besides its bytes cannot go with them.
    if (std::string lost; replacing && !copyExtendedAttributes(sheet.folderName + "/" + sheet.name, sheet.temporaryFd, lost)) {
        error = lost.rfind("system.posix_acl_", 0) == 0
                    ? say(QT_TRANSLATE_NOOP("velmora", "cannot replace %1: its access list could not be copied (%2); it is left as it is"),
                          shown(sheet.target), reason())
                    : say(QT_TRANSLATE_NOOP("velmora", "cannot replace %1: its extended attribute %2 could not be copied (%3); it is left as it is"),
                          shown(sheet.target), shown(lost), reason());
        return false;
    }
    if (::fsync(sheet.temporaryFd) != 0)
        return failed(error, CannotWrite, sheet.target);
    // The close is checked too; a second descriptor keeps the lock meanwhile.
    const int kept = ::openat(sheet.folder, sheet.temporary.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (kept >= 0)
        ::flock(kept, LOCK_SH);
    const int written = sheet.temporaryFd;
    sheet.temporaryFd = kept;
    if (::close(written) != 0 || kept < 0)
        return failed(error, CannotWrite, sheet.target);
    return true;
}

bool PdfOutput::lockFolders(std::string& error)
{
    // Each distinct folder once, locked in the order of (device, inode): two writers whose files
    // lie in each other's folders then never wait for each other in a circle.
    struct Folder {
        std::pair<dev_t, ino_t> id;
        const Sheet* sheet;
    };
    std::vector<Folder> distinct;
    for (const Sheet& sheet : sheets_) {
        struct stat a {};
        if (sheet.folder < 0 || ::fstat(sheet.folder, &a) != 0)
            continue;
        const std::pair<dev_t, ino_t> id{a.st_dev, a.st_ino};
        if (std::none_of(distinct.begin(), distinct.end(), [&](const Folder& f) { return f.id == id; }))
            distinct.push_back({id, &sheet});
    }
    std::sort(distinct.begin(), distinct.end(), [](const Folder& a, const Folder& b) { return a.id < b.id; });
    std::vector<std::pair<dev_t, ino_t>> locked;
    for (const Folder& f : distinct) {
        if (!lockFolder(f.sheet->folder))
            return failedToLock(*f.sheet, error);
        locked.push_back(f.id);
    }
    // What writers that died left: first the replaces they did not finish, then their temporaries.
    for (const Folder& f : distinct) {
        recoverInterruptedReplaces(f.sheet->folder, locked);
        std::vector<std::string> targets;
        for (const Sheet& sheet : sheets_)
            targets.push_back(sheet.name);
        removeStaleTemporaries(f.sheet->folder, targets);
    }
    return true;
}

bool PdfOutput::failedToLock(const Sheet& sheet, std::string& error) const
{
    error = errno == EWOULDBLOCK
                ? say(QT_TRANSLATE_NOOP("velmora", "cannot write %1: another program keeps writing in its folder"),
                      shown(sheet.target))
                : say(CannotWrite, shown(sheet.target), reason());
    return false;
}

bool PdfOutput::renameAll(std::string& error)
{
    // An existing target is kept under a second name until every sheet has its name, so that a
    // failure half-way can put it back: a hard link, or where the file system has none (exFAT,
    // FAT) the old file itself moved aside. A journal beside the first sheet says what is
    // replaced, so that a writer killed half-way is completed or undone by the next one.
    std::vector<ReplacedFile> files;
    for (const Sheet& sheet : sheets_) {
        if (sheet.folder < 0)
            continue;
        ReplacedFile file{sheet.folderPath, sheet.folder, sheet.name, sheet.temporary, {}};
        struct stat info {};
        if (::fstatat(sheet.folder, sheet.name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0) {
            if (!S_ISREG(info.st_mode)) {
                errno = S_ISDIR(info.st_mode) ? EISDIR : EEXIST;
                return failed(error, CannotWrite, sheet.target);
            }
            file.kept = freshName(KeptSuffix);
        }
        files.push_back(file);
    }
    if (files.empty())
        return true;
    ReplaceJournal journal;
    if (!journal.begin(files.front().folder, files)) {
        const Sheet& first = *std::find_if(sheets_.begin(), sheets_.end(), [](const Sheet& s) { return s.folder >= 0; });
        return failed(error, CannotWrite, first.target);
    }
    const auto undo = [&](const std::string& target) {
        failed(error, CannotWrite, target);
        rollBack(files);
        journal.end();
        return false;
    };
    std::size_t index = 0;
    for (Sheet& sheet : sheets_) {
        if (sheet.folder < 0)
            continue;
        const ReplacedFile& file = files[index++];
        if (!file.kept.empty()) {
            stopIfAskedAtStep();
            if (::linkat(sheet.folder, sheet.name.c_str(), sheet.folder, file.kept.c_str(), 0) != 0) {
                const bool noLinks = errno == EPERM || errno == EOPNOTSUPP || errno == ENOSYS || errno == EMLINK;
                if (!noLinks || ::renameat(sheet.folder, sheet.name.c_str(), sheet.folder, file.kept.c_str()) != 0)
                    return undo(sheet.target);
            }
        }
        if (index > 1)
            pauseIfAsked("between");
        stopIfAskedAtStep();
        if (::renameat(sheet.folder, sheet.temporary.c_str(), sheet.folder, sheet.name.c_str()) != 0)
            return undo(sheet.target);
        forget(sheet.folder, sheet.temporary);
        sheet.temporary.clear();
    }
    // Every name is given: the new names reach the disk, then the old files go. Should either
    // fail before an old file is gone, the old files are put back rather than a success claimed.
    for (int folder : folders_)
        if (::fsync(folder) != 0)
            return undo(sheets_.front().target);
    if (!journal.markReplaced(true))
        return undo(sheets_.front().target);
    bool removedAny = false;
    for (const ReplacedFile& file : files) {
        if (file.kept.empty())
            continue;
        stopIfAskedAtStep();
        if (::unlinkat(file.folder, file.kept.c_str(), 0) != 0) {
            const std::string target = std::find_if(sheets_.begin(), sheets_.end(), [&](const Sheet& s) {
                                           return s.folder == file.folder && s.name == file.name;
                                       })->target;
            if (!removedAny && journal.markReplaced(false))
                return undo(target);
            // The new pair stands; the journal stays for the next writer to remove what is left.
            return failed(error, CannotWrite, target);
        }
        removedAny = true;
    }
    journal.end();
    return true;
}
