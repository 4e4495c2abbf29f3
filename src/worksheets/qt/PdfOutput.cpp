// SPDX-License-Identifier: MIT
#include "worksheets/qt/PdfOutput.h"

#include "qtsupport/Text.h"
#include "worksheets/qt/SafeFiles.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>

namespace {

constexpr std::array StopSignals{SIGINT, SIGTERM, SIGHUP};

extern "C" void removeTemporariesAndStop(int signal)
{
    removeRememberedFiles();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

std::string reason() { return std::strerror(errno); }

// A PDF that Qt finished ends with its end-of-file marker.
bool isCompletePdf(const QByteArray& data)
{
    const QByteArray end = data.trimmed();
    return data.startsWith("%PDF-") && end.endsWith("%%EOF");
}

bool failed(std::string& error, const char* message, const std::string& name)
{
    error = say(message, shown(name), reason());
    return false;
}

constexpr const char* CannotWrite = QT_TRANSLATE_NOOP("velmora", "cannot write %1: %2");

} // namespace

PdfOutput::PdfOutput()
{
    // A stop signal removes the temporary files; one that the caller ignored (nohup) stays so.
    // A file-size limit makes writes fail (and be said) rather than kill the program.
    for (int signal : StopSignals) {
        struct sigaction now {};
        ::sigaction(signal, nullptr, &now);
        before_.push_back(now);
        if (now.sa_handler != SIG_IGN)
            std::signal(signal, removeTemporariesAndStop);
    }
    std::signal(SIGXFSZ, SIG_IGN);
}

PdfOutput::~PdfOutput()
{
    removeTemporaries();
    for (std::size_t i = 0; i < before_.size(); ++i)
        ::sigaction(StopSignals[i], &before_[i], nullptr);
    for (int folder : folders_)
        ::close(folder);
}

bool PdfOutput::checkTarget(const Sheet& sheet, std::string& error) const
{
    if (sheet.folder < 0)
        return true;
    const long nameMax = ::fpathconf(sheet.folder, _PC_NAME_MAX);
    if (nameMax > 0 && sheet.name.size() > static_cast<std::size_t>(nameMax)) {
        errno = ENAMETOOLONG;
        return failed(error, CannotWrite, sheet.target);
    }
    struct stat info {};
    if (::fstatat(sheet.folder, sheet.name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT || failed(error, CannotWrite, sheet.target);
    if (S_ISDIR(info.st_mode)) {
        error = say(QT_TRANSLATE_NOOP("velmora", "%1 is a folder"), shown(sheet.target));
        return false;
    }
    if (!S_ISREG(info.st_mode)) {
        error = say(QT_TRANSLATE_NOOP("velmora", "%1 is not a regular file; it is left as it is"), shown(sheet.target));
        return false;
    }
    // In a shared folder with the sticky bit only a file's owner may replace it.
    struct stat folder {};
    const uid_t me = ::geteuid();
    if (::fstat(sheet.folder, &folder) == 0 && (folder.st_mode & S_ISVTX) && me != 0 && info.st_uid != me &&
        folder.st_uid != me) {
        error = say(QT_TRANSLATE_NOOP("velmora", "cannot replace %1: it belongs to another user in a shared folder"),
                    shown(sheet.target));
        return false;
    }
    return true;
}

QIODevice* PdfOutput::add(const std::string& target, std::string& error)
{
    Sheet sheet;
    sheet.target = target;
    if (target != "-") {
        std::string final;
        bool exists = false;
        if (!finalTarget(target, final, exists, error))
            return nullptr;
        const std::string folder = folderOf(final);
        sheet.name = baseName(final);
        if (sheet.name.empty() || sheet.name == "." || sheet.name == "..") {
            error = say(QT_TRANSLATE_NOOP("velmora", "%1 is a folder"), shown(target));
            return nullptr;
        }
        sheet.folder = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (sheet.folder < 0) {
            error = errno == ENOENT ? say(QT_TRANSLATE_NOOP("velmora", "the folder %1 does not exist"), shown(folder))
                                    : say(QT_TRANSLATE_NOOP("velmora", "cannot write to the folder %1: %2"), shown(folder), reason());
            return nullptr;
        }
        folders_.push_back(sheet.folder);
        sheet.folderName = folder;
        for (const Sheet& other : sheets_) {
            struct stat a {}, b {};
            if (other.folder >= 0 && other.name == sheet.name && ::fstat(other.folder, &a) == 0 &&
                ::fstat(sheet.folder, &b) == 0 && a.st_dev == b.st_dev && a.st_ino == b.st_ino) {
                error = say(QT_TRANSLATE_NOOP("velmora", "%1 and %2 are the same file"), shown(other.target), shown(target));
                return nullptr;
            }
        }
        if (!checkTarget(sheet, error))
            return nullptr;
        if (::faccessat(sheet.folder, ".", W_OK, AT_EACCESS) != 0) {
            error = say(QT_TRANSLATE_NOOP("velmora", "cannot write to the folder %1: %2"), shown(folder), reason());
            return nullptr;
        }
    }
    sheet.pdf->open(QIODevice::WriteOnly);
    sheets_.push_back(std::move(sheet));
    return sheets_.back().pdf.get();
}

bool PdfOutput::writeTemporary(Sheet& sheet, std::string& error)
{
    const QByteArray& pdf = sheet.pdf->data();
    if (!isCompletePdf(pdf)) {
        error = say(QT_TRANSLATE_NOOP("velmora", "the PDF for %1 was not made in full"), shown(sheet.target));
        return false;
    }
    if (sheet.folder < 0) {
        if (writeAll(STDOUT_FILENO, pdf.constData(), static_cast<std::size_t>(pdf.size())))
            return true;
        error = say(QT_TRANSLATE_NOOP("velmora", "cannot write to standard output: %1"), reason());
        return false;
    }
    sheet.temporary = freshName(".pdf");
    sheet.temporaryFd = ::openat(sheet.folder, sheet.temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (sheet.temporaryFd < 0) {
        sheet.temporary.clear();
        return failed(error, QT_TRANSLATE_NOOP("velmora", "cannot write to the folder %1: %2"), sheet.folderName);
    }
    remember(sheet.folder, sheet.temporary);
    // Locked while this writer lives: a later writer removes only the temporary files of the dead.
    ::flock(sheet.temporaryFd, LOCK_SH);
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
        ::fchmod(sheet.temporaryFd, mode) != 0 ||
        (replacing && !copyExtendedAttributes(sheet.folderName + "/" + sheet.name, sheet.temporaryFd)) ||
        ::fsync(sheet.temporaryFd) != 0)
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

void PdfOutput::removeTemporaries()
{
    for (Sheet& sheet : sheets_) {
        if (!sheet.temporary.empty()) {
            ::unlinkat(sheet.folder, sheet.temporary.c_str(), 0);
            forget(sheet.folder, sheet.temporary);
            sheet.temporary.clear();
        }
        if (sheet.temporaryFd >= 0)
            ::close(sheet.temporaryFd);
        sheet.temporaryFd = -1;
    }
}

bool PdfOutput::lockFolders(std::string& error)
{
    std::vector<int> distinct;
    for (const Sheet& sheet : sheets_) {
        struct stat a {};
        if (sheet.folder < 0 || ::fstat(sheet.folder, &a) != 0)
            continue;
        const bool seen = std::any_of(distinct.begin(), distinct.end(), [&](int f) {
            struct stat b {};
            return ::fstat(f, &b) == 0 && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
        });
        if (seen)
            continue;
        if (!lockFolder(sheet.folder)) {
            error = errno == EWOULDBLOCK
                        ? say(QT_TRANSLATE_NOOP("velmora", "cannot write %1: another program keeps writing in its folder"),
                              shown(sheet.target))
                        : say(CannotWrite, shown(sheet.target), reason());
            return false;
        }
        distinct.push_back(sheet.folder);
        removeStaleTemporaries(sheet.folder);
    }
    return true;
}

bool PdfOutput::renameAll(std::string& error)
{
    // An existing target is kept under a second name until every sheet has its name, so that a
    // failure half-way can put it back: a hard link, or where the file system has none (exFAT,
    // FAT) the old file itself moved aside.
    struct Step {
        const Sheet* sheet;
        std::string kept;  // the old file's second name; empty when there was none
        bool moved = false;  // the old file was moved to the second name rather than linked
    };
    std::vector<Step> done;
    const auto undo = [&] {
        for (auto step = done.rbegin(); step != done.rend(); ++step) {
            const Sheet& s = *step->sheet;
            if (step->kept.empty())
                ::unlinkat(s.folder, s.name.c_str(), 0);
            else if (::renameat(s.folder, step->kept.c_str(), s.folder, s.name.c_str()) == 0)
                forget(s.folder, step->kept);
        }
    };
    for (Sheet& sheet : sheets_) {
        if (sheet.folder < 0)
            continue;
        Step step{&sheet, {}};
        struct stat info {};
        if (::fstatat(sheet.folder, sheet.name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0) {
            if (!S_ISREG(info.st_mode)) {
                errno = S_ISDIR(info.st_mode) ? EISDIR : EEXIST;
                failed(error, CannotWrite, sheet.target);
                undo();
                return false;
            }
            step.kept = freshName(".old");
            remember(sheet.folder, step.kept);
            if (::linkat(sheet.folder, sheet.name.c_str(), sheet.folder, step.kept.c_str(), 0) != 0) {
                step.moved = errno == EPERM || errno == EOPNOTSUPP || errno == ENOSYS || errno == EMLINK;
                if (!step.moved || ::renameat(sheet.folder, sheet.name.c_str(), sheet.folder, step.kept.c_str()) != 0) {
                    failed(error, CannotWrite, sheet.target);
                    forget(sheet.folder, step.kept);
                    undo();
                    return false;
                }
            }
        }
        if (!done.empty())
            pauseIfAsked("between");
        if (::renameat(sheet.folder, sheet.temporary.c_str(), sheet.folder, sheet.name.c_str()) != 0) {
            failed(error, CannotWrite, sheet.target);
            if (step.moved && ::renameat(sheet.folder, step.kept.c_str(), sheet.folder, sheet.name.c_str()) == 0)
                forget(sheet.folder, step.kept);
            else if (!step.kept.empty() && ::unlinkat(sheet.folder, step.kept.c_str(), 0) == 0)
                forget(sheet.folder, step.kept);
            undo();
            return false;
        }
        forget(sheet.folder, sheet.temporary);
        sheet.temporary.clear();
        done.push_back(step);
    }
    // Every name is given: the new names reach the disk, then the old files go. Should either
    // fail, the old files are put back rather than a success claimed.
    for (int folder : folders_) {
        if (::fsync(folder) != 0) {
            failed(error, CannotWrite, sheets_.front().target);
            undo();
            return false;
        }
    }
    for (const Step& step : done) {
        if (!step.kept.empty() && ::unlinkat(step.sheet->folder, step.kept.c_str(), 0) != 0) {
            failed(error, CannotWrite, step.sheet->target);
            undo();
            return false;
        }
        if (!step.kept.empty())
            forget(step.sheet->folder, step.kept);
    }
    return true;
}

bool PdfOutput::commit(std::string& error)
{
    for (Sheet& sheet : sheets_) {
        if (!writeTemporary(sheet, error)) {
            removeTemporaries();
            return false;
        }
    }
    // Writers of one folder take their names one after another; the folder and every target are
    // checked again just before the names change: the folder may have changed.
    bool ready = lockFolders(error);
    for (const Sheet& sheet : sheets_)
        ready = ready && checkTarget(sheet, error);
    if (!ready) {
        removeTemporaries();
        return false;
    }
    // For tests of what comes next: the process stops itself here, its temporary files written,
    // until it is continued, so that a test can stop it or change the folder at this moment.
    pauseIfAsked("before");
    // The names change together: a stop signal waits until they have.
    sigset_t stops, before;
    sigemptyset(&stops);
    for (int signal : StopSignals)
        sigaddset(&stops, signal);
    ::sigprocmask(SIG_BLOCK, &stops, &before);
    const bool renamed = renameAll(error);
    removeTemporaries();
    for (int folder : folders_)
        ::flock(folder, LOCK_UN);
    ::sigprocmask(SIG_SETMASK, &before, nullptr);
    return renamed;
}
