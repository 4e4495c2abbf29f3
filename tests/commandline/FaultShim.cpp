// SPDX-License-Identifier: MIT
// Loaded into the program under test with LD_PRELOAD: system calls that fail or take their time
// when the test asks for it through the environment.
//   VELMORA_SLOW_RENAME=SUFFIX       a rename to a name ending in SUFFIX first waits 1.5 s
//   VELMORA_FAIL_FOLDER_FSYNC=1      fsync of a folder fails with EIO
//   VELMORA_FAIL_OLD_REMOVAL=1       removing a ".old" file fails with EBUSY
//   VELMORA_NO_HARD_LINKS=1          linkat fails with EPERM, as on a file system without hard links
//   VELMORA_SLOW_FILE_LOCK=1         a shared lock on a regular file first waits 2 s
//   VELMORA_SLOW_FOLDER_LOCK=1       an exclusive lock taken on a folder is held 1 s before going on
//   VELMORA_FAIL_XATTR=PREFIX        setting an extended attribute whose name begins so fails (ENOTSUP)
//   VELMORA_FAIL_SECOND_RENAME=E     the second rename of the run fails with errno E (EIO, ENOSPC)
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string_view>

namespace {

template <typename Function>
Function real(const char* name)
{
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

bool endsWith(const char* text, const char* suffix)
{
    const std::size_t t = std::strlen(text), s = std::strlen(suffix);
    return t >= s && std::strcmp(text + t - s, suffix) == 0;
}

} // namespace

extern "C" int renameat(int from, const char* oldName, int to, const char* newName)
{
    static int renames = 0;
    const char* failing = std::getenv("VELMORA_FAIL_SECOND_RENAME");
    if (failing && ++renames == 2) {
        errno = std::string_view(failing) == "ENOSPC" ? ENOSPC : EIO;
        return -1;
    }
    const char* slow = std::getenv("VELMORA_SLOW_RENAME");
    if (slow && *slow && endsWith(newName, slow)) {
        const timespec pause{1, 500000000L};
        ::nanosleep(&pause, nullptr);
    }
    return real<int (*)(int, const char*, int, const char*)>("renameat")(from, oldName, to, newName);
}

extern "C" int fsync(int fd)
{
    struct stat info {};
    if (std::getenv("VELMORA_FAIL_FOLDER_FSYNC") && ::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
        errno = EIO;
        return -1;
    }
    return real<int (*)(int)>("fsync")(fd);
}

extern "C" int unlinkat(int folder, const char* name, int flags)
{
    if (std::getenv("VELMORA_FAIL_OLD_REMOVAL") && endsWith(name, ".old")) {
        errno = EBUSY;
        return -1;
    }
    return real<int (*)(int, const char*, int)>("unlinkat")(folder, name, flags);
}

extern "C" int linkat(int from, const char* oldName, int to, const char* newName, int flags)
{
    if (std::getenv("VELMORA_NO_HARD_LINKS")) {
        errno = EPERM;
        return -1;
    }
    return real<int (*)(int, const char*, int, const char*, int)>("linkat")(from, oldName, to, newName, flags);
}

extern "C" int flock(int fd, int operation)
{
    struct stat info {};
    const bool known = ::fstat(fd, &info) == 0;
    if (std::getenv("VELMORA_SLOW_FILE_LOCK") && known && S_ISREG(info.st_mode) && (operation & LOCK_SH)) {
        const timespec pause{2, 0};
        ::nanosleep(&pause, nullptr);
    }
    const int result = real<int (*)(int, int)>("flock")(fd, operation);
    if (std::getenv("VELMORA_SLOW_FOLDER_LOCK") && result == 0 && known && S_ISDIR(info.st_mode) && (operation & LOCK_EX)) {
        const timespec pause{1, 0};
        ::nanosleep(&pause, nullptr);
    }
    return result;
}

extern "C" int fsetxattr(int fd, const char* name, const void* value, std::size_t size, int flags)
{
    const char* prefix = std::getenv("VELMORA_FAIL_XATTR");
    if (prefix && *prefix && std::strncmp(name, prefix, std::strlen(prefix)) == 0) {
        errno = ENOTSUP;
        return -1;
    }
    return real<int (*)(int, const char*, const void*, std::size_t, int)>("fsetxattr")(fd, name, value, size, flags);
}
