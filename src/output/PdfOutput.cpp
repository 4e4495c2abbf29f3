// SPDX-License-Identifier: MIT
#include "output/PdfOutput.h"

#include "output/OutputFailure.h"
#include "output/SafeFiles.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <climits>
#include <csignal>

namespace {

constexpr std::array StopSignals{SIGINT, SIGTERM, SIGHUP};

extern "C" void removeTemporariesAndStop(int signal)
{
    removeRememberedFiles();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

} // namespace

using namespace outputfailure;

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

QIODevice* PdfOutput::add(const std::string& target, std::string& error, Content content)
{
    Sheet sheet;
    sheet.target = target;
    sheet.content = content;
    if (target != "-") {
        std::string final;
        bool exists = false;
        if (!finalTarget(target, final, exists, error))
            return nullptr;
        const std::string folder = folderOf(final);
        sheet.name = baseName(final);
        if (sheet.name.empty() || sheet.name == "." || sheet.name == "..") {
            struct stat info {};
            error = ::stat(folder.c_str(), &info) != 0 && errno == ENOENT
                        ? say(QT_TRANSLATE_NOOP("velmora", "the folder %1 does not exist"), shown(folder))
                        : say(QT_TRANSLATE_NOOP("velmora", "%1 is a folder"), shown(target));
            return nullptr;
        }
        sheet.folder = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (sheet.folder < 0) {
            // A drop box that may be written but not read: its files' names cannot be checked.
            const bool dropBox = errno == EACCES && ::access(folder.c_str(), W_OK | X_OK) == 0;
            error = errno == ENOENT ? say(QT_TRANSLATE_NOOP("velmora", "the folder %1 does not exist"), shown(folder))
                    : dropBox ? say(QT_TRANSLATE_NOOP("velmora", "cannot write to the folder %1: it must be readable as well as writable"),
                                    shown(folder))
                              : say(QT_TRANSLATE_NOOP("velmora", "cannot write to the folder %1: %2"), shown(folder), reason());
            return nullptr;
        }
        folders_.push_back(sheet.folder);
        sheet.folderName = folder;
        char absolute[PATH_MAX];
        sheet.folderPath = ::realpath(folder.c_str(), absolute) ? absolute : folder;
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
