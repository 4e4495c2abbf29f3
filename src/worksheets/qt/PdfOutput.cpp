// SPDX-License-Identifier: MIT
#include "worksheets/qt/PdfOutput.h"

#include "qtsupport/Text.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <random>

namespace {

constexpr std::array StopSignals{SIGINT, SIGTERM, SIGHUP};

// The temporary files of the running output, for the signal handler: only what a handler may
// safely touch (a folder descriptor, fixed-size names, atomics).
struct TemporaryName {
    std::atomic<bool> used{false};
    char name[32]{};
};
std::array<TemporaryName, 8> temporaryNames;
std::atomic<int> temporaryFolder{-1};

extern "C" void removeTemporariesAndStop(int signal)
{
    const int folder = temporaryFolder.load();
    for (TemporaryName& t : temporaryNames)
        if (t.used.load() && folder >= 0)
            ::unlinkat(folder, t.name, 0);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void remember(const std::string& name)
{
    for (TemporaryName& t : temporaryNames) {
        if (!t.used.load()) {
            std::strncpy(t.name, name.c_str(), sizeof t.name - 1);
            t.used.store(true);
            return;
        }
    }
}

void forget(const std::string& name)
{
    for (TemporaryName& t : temporaryNames)
        if (t.used.load() && name == t.name)
            t.used.store(false);
}

std::string reason() { return std::strerror(errno); }

std::string baseName(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A name for a new file in the folder that no one else picks: ".velmora-XXXXXX<suffix>".
std::string freshName(const char* suffix)
{
    static std::mt19937 random{std::random_device{}()};
    static constexpr char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::string name = ".velmora-";
    for (int i = 0; i < 6; ++i)
        name += letters[random() % (sizeof letters - 1)];
    return name + suffix;
}

// Writes all of data to fd, however many calls it takes; false with errno set on failure.
bool writeAll(int fd, const char* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            if (written == 0)
                errno = EIO;
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

bool readAll(int fd, std::string& data)
{
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        return false;
    data.resize(static_cast<std::size_t>(info.st_size));
    std::size_t done = 0;
    while (done < data.size()) {
        const ssize_t got = ::pread(fd, data.data() + done, data.size() - done, static_cast<off_t>(done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        done += static_cast<std::size_t>(got);
    }
    return true;
}

// A PDF that Qt finished ends with its end-of-file marker.
bool isCompletePdf(const std::string& data)
{
    const std::size_t end = data.find_last_not_of("\r\n");
    return data.rfind("%PDF-", 0) == 0 && end != std::string::npos && end >= 4 &&
           data.compare(end - 4, 5, "%%EOF") == 0;
}

} // namespace

std::string folderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

PdfOutput::PdfOutput()
{
    for (int signal : StopSignals)
        std::signal(signal, removeTemporariesAndStop);
}

PdfOutput::~PdfOutput()
{
    for (int signal : StopSignals)
        std::signal(signal, SIG_DFL);
    for (const Sheet& sheet : sheets_)
        ::close(sheet.buffer);
    temporaryFolder.store(-1);
    if (folderFd_ >= 0)
        ::close(folderFd_);
}

bool PdfOutput::checkTarget(const std::string& target, std::string& error) const
{
    const std::string name = baseName(target);
    if (name.empty() || name == "." || name == "..") {
        error = say(QT_TRANSLATE_NOOP("velmora", "%1 is a folder"), target);
        return false;
    }
    const long nameMax = ::fpathconf(folderFd_, _PC_NAME_MAX);
    if (nameMax > 0 && name.size() > static_cast<std::size_t>(nameMax)) {
        error = say(QT_TRANSLATE_NOOP("velmora", "cannot write %1: %2"), target, std::strerror(ENAMETOOLONG));
        return false;
    }
    struct stat info {};
    if (::fstatat(folderFd_, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno == ENOENT)
            return true;
        error = say(QT_TRANSLATE_NOOP("velmora", "cannot write %1: %2"), target, reason());
        return false;
    }
    if (S_ISDIR(info.st_mode)) {
        error = say(QT_TRANSLATE_NOOP("velmora", "%1 is a folder"), target);
        return false;
    }
    if (!S_ISREG(info.st_mode) && !S_ISLNK(info.st_mode)) {
        error = say(QT_TRANSLATE_NOOP("velmora", "%1 is not a regular file; it is left as it is"), target);
        return false;
    }
    // In a shared folder with the sticky bit only a file's owner may replace it.
    struct stat folder {};
    const uid_t me = ::geteuid();
    if (::fstat(folderFd_, &folder) == 0 && (folder.st_mode & S_ISVTX) && me != 0 && info.st_uid != me &&
        folder.st_uid != me) {
        error = say(QT_TRANSLATE_NOOP("velmora", "cannot replace %1: it belongs to another user in a shared folder"), target);
        return false;
    }
    return true;
}

bool PdfOutput::add(const std::string& target, QString& pdfPath, std::string& error)
{
    const std::string folder = folderOf(target);
    if (folderFd_ < 0) {
        folderFd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (folderFd_ < 0) {
            error = errno == ENOENT ? say(QT_TRANSLATE_NOOP("velmora", "the folder %1 does not exist"), folder)
                                    : say(QT_TRANSLATE_NOOP("velmora", "cannot write to the folder %1: %2"), folder, reason());
            return false;
        }
        folder_ = folder;
        temporaryFolder.store(folderFd_);
    } else if (folder != folder_) {
        error = say(QT_TRANSLATE_NOOP("velmora", "both sheets must go to one folder"));
        return false;
    }
    if (!checkTarget(target, error))
        return false;
    if (::faccessat(folderFd_, ".", W_OK, AT_EACCESS) != 0) {
        error = say(QT_TRANSLATE_NOOP("velmora", "cannot write to the folder %1: %2"), folder_, reason());
        return false;
    }
    const int buffer = ::memfd_create("velmora-sheet", MFD_CLOEXEC);
    if (buffer < 0) {
        error = say(QT_TRANSLATE_NOOP("velmora", "cannot make room for the PDF in memory: %1"), reason());
        return false;
    }
    sheets_.push_back({target, buffer});
    pdfPath = QStringLiteral("/proc/self/fd/%1").arg(buffer);
    return true;
}

bool PdfOutput::writeTemporary(const Sheet& sheet, std::string& temporary, std::string& error)
{
    std::string pdf;
    if (!readAll(sheet.buffer, pdf) || !isCompletePdf(pdf)) {
        error = say(QT_TRANSLATE_NOOP("velmora", "the PDF for %1 was not made in full"), sheet.target);
        return false;
    }
    temporary = freshName(".pdf");
    const int fd = ::openat(folderFd_, temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = say(QT_TRANSLATE_NOOP("velmora", "cannot write to the folder %1: %2"), folder_, reason());
        temporary.clear();
        return false;
    }
    remember(temporary);
    // The sheet gets the permissions of a newly made file, not the private ones of a temporary.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    const bool written = writeAll(fd, pdf.data(), pdf.size()) && ::fchmod(fd, 0666 & ~mask) == 0 && ::fsync(fd) == 0;
    const int writeError = errno;
    const bool closed = ::close(fd) == 0;
    if (written && closed)
        return true;
    errno = written ? errno : writeError;
    error = say(QT_TRANSLATE_NOOP("velmora", "cannot write %1: %2"), sheet.target, reason());
    return false;
}

bool PdfOutput::renameAll(const std::vector<std::string>& temporaries, std::string& error)
{
    // An existing target is kept under a second name until every sheet has its name, so that a
    // failure half-way can put it back.
    struct Step {
        std::string name;
        std::string kept;  // the old file's second name; empty when there was none
    };
    std::vector<Step> done;
    const auto undo = [&] {
        for (const Step& step : done) {
            if (step.kept.empty())
                ::unlinkat(folderFd_, step.name.c_str(), 0);
            else if (::renameat(folderFd_, step.kept.c_str(), folderFd_, step.name.c_str()) == 0)
                forget(step.kept);
        }
    };
    for (std::size_t i = 0; i < sheets_.size(); ++i) {
        Step step{baseName(sheets_[i].target), {}};
        struct stat info {};
        if (i + 1 < sheets_.size() && ::fstatat(folderFd_, step.name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0) {
            step.kept = freshName(".old");
            remember(step.kept);
            if (::linkat(folderFd_, step.name.c_str(), folderFd_, step.kept.c_str(), 0) != 0) {
                error = say(QT_TRANSLATE_NOOP("velmora", "cannot write %1: %2"), sheets_[i].target, reason());
                forget(step.kept);
                undo();
                return false;
            }
        }
        if (::renameat(folderFd_, temporaries[i].c_str(), folderFd_, step.name.c_str()) != 0) {
            error = say(QT_TRANSLATE_NOOP("velmora", "cannot write %1: %2"), sheets_[i].target, reason());
            if (!step.kept.empty()) {
                ::unlinkat(folderFd_, step.kept.c_str(), 0);
                forget(step.kept);
            }
            undo();
            return false;
        }
        forget(temporaries[i]);
        done.push_back(step);
    }
    for (const Step& step : done) {
        if (!step.kept.empty()) {
            ::unlinkat(folderFd_, step.kept.c_str(), 0);
            forget(step.kept);
        }
    }
    return true;
}

bool PdfOutput::commit(std::string& error)
{
    std::vector<std::string> temporaries;
    const auto removeTemporaries = [&] {
        for (const std::string& t : temporaries) {
            ::unlinkat(folderFd_, t.c_str(), 0);
            forget(t);
        }
    };
    for (const Sheet& sheet : sheets_) {
        std::string temporary;
        const bool written = writeTemporary(sheet, temporary, error);
        if (!temporary.empty())
            temporaries.push_back(temporary);
        if (!written) {
            removeTemporaries();
            return false;
        }
    }
    // Every target is checked again just before the names change: the folder may have changed.
    for (const Sheet& sheet : sheets_) {
        if (!checkTarget(sheet.target, error)) {
            removeTemporaries();
            return false;
        }
    }
    // For tests of what comes next: the process stops itself here, its temporary files written,
    // until it is continued, so that a test can stop it or change the folder at this moment.
    if (std::getenv("VELMORA_PAUSE_BEFORE_RENAME"))
        ::raise(SIGSTOP);
    // The names change together: a stop signal waits until they have.
    sigset_t stops, before;
    sigemptyset(&stops);
    for (int signal : StopSignals)
        sigaddset(&stops, signal);
    ::sigprocmask(SIG_BLOCK, &stops, &before);
    const bool renamed = renameAll(temporaries, error);
    if (!renamed)
        removeTemporaries();
    else
        ::fsync(folderFd_);
    ::sigprocmask(SIG_SETMASK, &before, nullptr);
    return renamed;
}
