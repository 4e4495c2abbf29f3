// SPDX-License-Identifier: MIT
#include "output/ReplaceJournal.h"

#include "output/SafeFiles.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace {

// The journal: one byte, 'R' while names are still changing and 'D' once every file has its new
// name, a newline, then for each file its folder, name, temporary and kept name, each ended by a
// NUL (the one byte no name or path holds).
constexpr char Replacing = 'R';
constexpr char Replaced = 'D';

bool exists(int folder, const std::string& name)
{
    struct stat info {};
    return !name.empty() && ::fstatat(folder, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0;
}

bool sameFile(int folder, const std::string& a, const std::string& b)
{
    struct stat x {}, y {};
    return ::fstatat(folder, a.c_str(), &x, AT_SYMLINK_NOFOLLOW) == 0 &&
           ::fstatat(folder, b.c_str(), &y, AT_SYMLINK_NOFOLLOW) == 0 && x.st_dev == y.st_dev && x.st_ino == y.st_ino;
}

std::pair<dev_t, ino_t> identity(int fd)
{
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        return {0, 0};
    return {info.st_dev, info.st_ino};
}

std::vector<ReplacedFile> parse(const std::string& text, char& state)
{
    std::vector<ReplacedFile> files;
    if (text.size() < 2 || (text[0] != Replacing && text[0] != Replaced) || text[1] != '\n')
        return files;
    state = text[0];
    std::vector<std::string> fields;
    for (std::size_t at = 2; at < text.size();) {
        const std::size_t end = text.find('\0', at);
        if (end == std::string::npos)
            return {};
        fields.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    if (fields.size() % 4 != 0)
        return {};
    for (std::size_t i = 0; i < fields.size(); i += 4)
        files.push_back({fields[i], -1, fields[i + 1], fields[i + 2], fields[i + 3]});
    // A journal names files of its own writer only: nothing else is touched on its word.
    const bool sound = std::all_of(files.begin(), files.end(), [](const ReplacedFile& f) {
        return !f.folderPath.empty() && !f.name.empty() && f.name.find('/') == std::string::npos &&
               isWriterName(f.temporary, TemporarySuffix) && (f.kept.empty() || isWriterName(f.kept, KeptSuffix));
    });
    return sound ? files : std::vector<ReplacedFile>{};
}

std::string readAll(int fd)
{
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) != 0;) {
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return {};
        text.append(buffer, static_cast<std::size_t>(n));
    }
    return text;
}

} // namespace

ReplaceJournal::~ReplaceJournal()
{
    if (fd_ >= 0)
        ::close(fd_);
}

bool ReplaceJournal::begin(int folder, const std::vector<ReplacedFile>& files)
{
    std::string text{Replacing, '\n'};
    for (const ReplacedFile& f : files)
        for (const std::string* field : {&f.folderPath, &f.name, &f.temporary, &f.kept})
            text += *field + '\0';
    name_ = freshName(JournalSuffix);
    stopIfAskedAtStep();
    fd_ = ::openat(folder, name_.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd_ < 0)
        return false;
    folder_ = folder;
    // Locked while its writer lives, so that no one takes it for a dead writer's.
    ::flock(fd_, LOCK_EX);
    if (!writeAll(fd_, text.data(), text.size()) || ::fsync(fd_) != 0 || ::fsync(folder) != 0) {
        const int saved = errno;
        end();
        errno = saved;
        return false;
    }
    return true;
}

bool ReplaceJournal::markReplaced(bool replaced)
{
    const char state = replaced ? Replaced : Replacing;
    if (replaced)
        stopIfAskedAtStep();
    return fd_ >= 0 && ::pwrite(fd_, &state, 1, 0) == 1 && ::fsync(fd_) == 0;
}

void ReplaceJournal::end()
{
    if (fd_ < 0)
        return;
    stopIfAskedAtStep();
    ::unlinkat(folder_, name_.c_str(), 0);
    ::fsync(folder_);
    ::close(fd_);
    fd_ = -1;
}

void rollBack(const std::vector<ReplacedFile>& files)
{
    for (auto f = files.rbegin(); f != files.rend(); ++f) {
        if (!f->kept.empty() && exists(f->folder, f->kept)) {
            // The old file takes its name again. Where it was a second link to the file under
            // that name, the rename does nothing and the second name goes.
            ::renameat(f->folder, f->kept.c_str(), f->folder, f->name.c_str());
            if (exists(f->folder, f->kept) && sameFile(f->folder, f->kept, f->name))
                ::unlinkat(f->folder, f->kept.c_str(), 0);
        } else if (f->kept.empty() && !exists(f->folder, f->temporary) && exists(f->folder, f->name)) {
            // A new name that had no old file: the temporary already took it.
            ::unlinkat(f->folder, f->name.c_str(), 0);
        }
        if (exists(f->folder, f->temporary))
            ::unlinkat(f->folder, f->temporary.c_str(), 0);
    }
    for (const ReplacedFile& f : files)
        ::fsync(f.folder);
}

void finishReplace(const std::vector<ReplacedFile>& files)
{
    for (const ReplacedFile& f : files) {
        for (const std::string* name : {&f.kept, &f.temporary})
            if (exists(f.folder, *name))
                ::unlinkat(f.folder, name->c_str(), 0);
        ::fsync(f.folder);
    }
}

void recoverInterruptedReplaces(int folder, const std::vector<std::pair<dev_t, ino_t>>& locked)
{
    for (const std::string& journal : writerFilesIn(folder, JournalSuffix)) {
        const int fd = ::openat(folder, journal.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat info {};
        char state = 0;
        std::vector<ReplacedFile> files;
        if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid() &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            files = parse(readAll(fd), state);
        // Each folder of the replace, open and locked by this run.
        std::vector<int> opened;
        bool ready = !files.empty();
        for (ReplacedFile& f : files) {
            if (!ready)
                break;
            const int other = ::open(f.folderPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            if (other < 0) {
                ready = false;
                break;
            }
            const auto id = identity(other);
            if (id == identity(folder) || std::find(locked.begin(), locked.end(), id) != locked.end()) {
                f.folder = other;
                opened.push_back(other);
                continue;
            }
            const auto mine = std::find_if(opened.begin(), opened.end(), [&](int o) { return identity(o) == id; });
            if (mine != opened.end()) {
                f.folder = *mine;
                ::close(other);
            } else if (::flock(other, LOCK_EX | LOCK_NB) == 0) {
                f.folder = other;
                opened.push_back(other);
            } else {
                ::close(other);
                ready = false;
            }
        }
        if (ready) {
            if (state == Replaced)
                finishReplace(files);
            else
                rollBack(files);
            ::unlinkat(folder, journal.c_str(), 0);
            ::fsync(folder);
        }
        for (int o : opened)
            ::close(o);  // closing the descriptor gives up its lock
        ::close(fd);
    }
}
