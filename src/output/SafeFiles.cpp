// SPDX-License-Identifier: MIT
#include "output/SafeFiles.h"

#include "qtsupport/Text.h"
#include "output/WaitCancel.h"

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <functional>
#include <random>
#include <vector>

namespace {

// Only what a signal handler may safely touch: folder descriptors, fixed-size names, atomics.
struct TemporaryName {
    // Set last by remember, so a handler that sees true finds the folder and name already filled
    // in.
    std::atomic<bool> used{false};
    std::atomic<int> folder{-1};
    // The longest name freshName makes, with a ten-digit process id and ".journal", has 40
    // characters. The last byte is never written and stays NUL.
    char name[64]{};
};
std::array<TemporaryName, 8> temporaryNames;

constexpr int LinksFollowedAtMost = 40;
constexpr int LockWaitMilliseconds = 10000;
constexpr int LockPollMilliseconds = 20;

std::string reason() { return std::strerror(errno); }

bool cannotWrite(const std::string& path, std::string& error)
{
    error = say(QT_TRANSLATE_NOOP("velmora", "cannot write %1: %2"), shown(path), reason());
    return false;
}

} // namespace

std::string folderOf(const std::string& path)
{
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    // A bare name such as "a.pdf" has an empty parent, which could not be opened as a folder; "."
    // can.
    return folder.empty() ? "." : folder.string();
}

std::string baseName(const std::string& path) { return std::filesystem::path(path).filename().string(); }

bool finalTarget(const std::string& path, std::string& final, bool& exists, std::string& error)
{
    struct stat info {};
    // stat follows links, so a link to an existing file is judged by the file it leads to.
    if (::stat(path.c_str(), &info) == 0) {
        if (S_ISDIR(info.st_mode)) {
            error = say(QT_TRANSLATE_NOOP("velmora", "%1 is a folder"), shown(path));
            return false;
        }
        if (!S_ISREG(info.st_mode)) {
            error = say(QT_TRANSLATE_NOOP("velmora", "%1 is not a regular file; it is left as it is"), shown(path));
            return false;
        }
        char resolved[PATH_MAX];
        // Resolves every link on the way, so the result names the file itself and not a link to
        // it.
        if (!::realpath(path.c_str(), resolved))
            return cannotWrite(path, error);
        final = resolved;
        exists = true;
        return true;
    }
    // Only a missing name may go on: the name is new, or it is a link whose target does not exist.
    if (errno != ENOENT)
        return cannotWrite(path, error);
    // A new name, or a link that points to one: follow the links to the name that is missing.
    final = path;
    exists = false;
    // lstat does not follow links, so the loop ends well when the name reached is itself missing.
    // For a plain new name that is at once, with final equal to path.
    for (int links = 0; ::lstat(final.c_str(), &info) == 0; ++links) {
        char link[PATH_MAX];
        const ssize_t size = ::readlink(final.c_str(), link, sizeof link - 1);
        // Something other than a link here appeared after the stat above and is reported as
        // ENOENT. An unreadable link, or a 41st after 40 were followed, is reported as ELOOP,
        // which also ends a circle of links.
        if (!S_ISLNK(info.st_mode) || size <= 0 || links == LinksFollowedAtMost) {
            errno = S_ISLNK(info.st_mode) ? ELOOP : ENOENT;
            return cannotWrite(path, error);
        }
        const std::string next(link, static_cast<std::size_t>(size));
        // A relative link counts from the folder that holds it: "/a/b/x" pointing to "../y"
        // becomes "/a/b/../y".
        final = next[0] == '/' ? next : folderOf(final) + "/" + next;
    }
    return true;
}

bool writeAll(int fd, const char* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            pollfd ready{fd, POLLOUT, 0};
            // Sleeps without a time limit until the descriptor takes more, instead of spinning on
            // EAGAIN.
            if (::poll(&ready, 1, -1) >= 0 || errno == EINTR)
                continue;
            return false;
        }
        if (written <= 0) {
            // A write that returns 0 sets no errno, so one is given here for the caller's message.
            if (written == 0)
                errno = EIO;
            return false;
        }
        // A short write is normal for pipes; the next turn goes on from the first byte not yet
        // taken.
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

bool copyExtendedAttributes(const std::string& from, int to, std::string& lost)
{
    // A list can grow between asking its size and reading it: ask again then.
    const auto read = [](const std::function<ssize_t(char*, std::size_t)>& get, std::vector<char>& into) {
        ssize_t size;
        do {
            size = get(nullptr, 0);
            into.resize(static_cast<std::size_t>(std::max<ssize_t>(size, 0)));
            // When asking the size already failed, that result is kept and errno stays that of the
            // first call.
            size = size < 0 ? size : get(into.data(), into.size());
        } while (size < 0 && errno == ERANGE);
        into.resize(static_cast<std::size_t>(std::max<ssize_t>(size, 0)));
        return size >= 0;
    };
    std::vector<char> names;
    if (!read([&](char* list, std::size_t size) { return ::llistxattr(from.c_str(), list, size); }, names))
        return errno == ENOTSUP;  // a file system without them
    // The list is NUL-ended names back to back: for "user.a" and then "user.b", at goes from 0 to
    // 7.
    for (std::size_t at = 0; at < names.size(); at += std::strlen(names.data() + at) + 1) {
        const char* name = names.data() + at;
        std::vector<char> value;
        const bool kept = read([&](char* v, std::size_t size) { return ::lgetxattr(from.c_str(), name, v, size); }, value) &&
                          ::fsetxattr(to, name, value.data(), value.size(), 0) == 0;
        // The 17 and 5 are the lengths of the two prefixes and must change with them. Any other
        // attribute that fails is passed over, and the copy goes on.
        if (!kept && (std::strncmp(name, "system.posix_acl_", 17) == 0 || std::strncmp(name, "user.", 5) == 0)) {
            lost = name;
            return false;
        }
    }
    return true;
}

namespace {
// Shared by freshName and isWriterName: if the two disagreed, a writer's leftovers would no longer
// be recognised.
constexpr std::size_t RandomLetters = 12;
}

std::string freshName(const char* suffix)
{
    static std::mt19937 random{std::random_device{}()};
    static constexpr char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::string name = TemporaryPrefix + std::to_string(::getpid()) + "-";
    // The sizeof counts the closing NUL of letters, so one is taken off to keep it out of names.
    for (std::size_t i = 0; i < RandomLetters; ++i)
        name += letters[random() % (sizeof letters - 1)];
    return name + suffix;
}

bool isWriterName(const std::string& name, const char* suffix)
{
    const std::string prefix = TemporaryPrefix;
    const std::size_t suffixSize = std::strlen(suffix);
    // The 2 stands for at least one digit and the dash; with ".part" the shortest name has 9 + 2 +
    // 12 + 5 = 28 characters. Checking the size first also keeps the subtractions below from
    // wrapping round.
    if (name.size() < prefix.size() + 2 + RandomLetters + suffixSize || name.rfind(prefix, 0) != 0 ||
        name.compare(name.size() - suffixSize, suffixSize, suffix) != 0)
        return false;
    const std::string middle = name.substr(prefix.size(), name.size() - prefix.size() - suffixSize);
    const std::size_t dash = middle.find('-');
    // The dash's position is the number of digits before it, from 1 to 10. For "123-" and twelve
    // letters, dash is 3 and 16 - 3 - 1 leaves the twelve.
    if (dash == 0 || dash == std::string::npos || dash > 10 || middle.size() - dash - 1 != RandomLetters)
        return false;
    const auto all = [](const std::string& text, auto isOk) { return std::all_of(text.begin(), text.end(), isOk); };
    return all(middle.substr(0, dash), [](char c) { return c >= '0' && c <= '9'; }) &&
           all(middle.substr(dash + 1), [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

void remember(int folder, const std::string& name)
{
    for (TemporaryName& t : temporaryNames) {
        if (!t.used.load()) {
            // Name and folder go in before used is set: a signal arriving between these lines must
            // not find a half-filled slot marked as used.
            std::strncpy(t.name, name.c_str(), sizeof t.name - 1);
            t.folder.store(folder);
            t.used.store(true);
            return;
        }
    }
}

void forget(int folder, const std::string& name)
{
    // Both must match, since a name only means something within its folder. Clearing the flag is
    // enough; the old text stays until the slot is taken again.
    for (TemporaryName& t : temporaryNames)
        if (t.used.load() && t.folder.load() == folder && name == t.name)
            t.used.store(false);
}

void removeRememberedFiles()
{
    // Uses only atomics and unlinkat, which POSIX allows in a signal handler. A name that is
    // already gone just makes the call fail, and the loop goes on.
    for (TemporaryName& t : temporaryNames)
        if (t.used.load())
            ::unlinkat(t.folder.load(), t.name, 0);
}

bool lockFolder(int folder)
{
    // Counts only the pauses: 10000 / 20 gives 500 of them, so up to 501 tries.
    for (int waited = 0;; waited += LockPollMilliseconds) {
        if (::flock(folder, LOCK_EX | LOCK_NB) == 0)
            return true;
        // Only a lock held by someone else is worth waiting for; any other error ends the wait at
        // once.
        if (errno != EWOULDBLOCK || waited >= LockWaitMilliseconds)
            return false;
        // Looked at between tries, so giving up takes effect within about one pause. ECANCELED
        // lets the caller tell it from a wait that ran out, which leaves EWOULDBLOCK.
        if (waitsCancelled) {
            errno = ECANCELED;
            return false;
        }
        const timespec pause{0, LockPollMilliseconds * 1000000L};
        ::nanosleep(&pause, nullptr);
    }
}

std::vector<std::string> writerFilesIn(int folder, const char* suffix)
{
    std::vector<std::string> names;
    // closedir closes the descriptor it was given, so it gets a duplicate and the caller's stays
    // open with its lock. The two share one reading position, hence the rewind before reading.
    const int listing = ::dup(folder);
    DIR* d = listing >= 0 ? ::fdopendir(listing) : nullptr;
    if (!d) {
        if (listing >= 0)
            ::close(listing);
        return names;
    }
    ::rewinddir(d);
    while (const dirent* e = ::readdir(d))
        if (isWriterName(e->d_name, suffix))
            names.emplace_back(e->d_name);
    ::closedir(d);
    return names;
}

void removeStaleTemporaries(int folder, const std::vector<std::string>& targets)
{
    for (const std::string& name : writerFilesIn(folder, TemporarySuffix)) {
        // A target may itself have a name of the writer's pattern; it is the user's file then and
        // stays.
        if (std::find(targets.begin(), targets.end(), name) != targets.end())
            continue;
        // O_NOFOLLOW refuses a symbolic link, and O_NONBLOCK keeps the open from hanging on a
        // named pipe.
        const int fd = ::openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat info {};
        const bool ours = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid();
        // Getting the lock without waiting shows that no live writer holds the file. The close
        // below gives the lock up again.
        if (ours && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlinkat(folder, name.c_str(), 0);
        ::close(fd);
    }
}

void stopIfAskedAtStep()
{
    // Counts only calls made while the variable is set, over the whole process.
    static int step = 0;
    const char* asked = std::getenv("VELMORA_STOP_AT_STEP");
    if (asked && std::atoi(asked) == ++step)
        ::raise(SIGSTOP);
}

void pauseIfAsked(const char* where)
{
    const char* asked = std::getenv("VELMORA_PAUSE_BEFORE_RENAME");
    // Compares two yes-or-no answers: "between" stops only at the call for "between", and any
    // other value stops only at the others.
    if (asked && (std::strcmp(asked, "between") == 0) == (std::strcmp(where, "between") == 0))
        ::raise(SIGSTOP);
}

