// SPDX-License-Identifier: MIT
#include "qtsupport/DisplayCheck.h"

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string_view>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

enum class Answer { Replied, Refused, Silent, Denied };

// Whether the last connection was refused for want of permission (a socket this user may not open).
thread_local bool connectionDenied = false;

std::string environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

} // namespace

std::string namedPlatforms(int argc, char* argv[])
{
    std::string list = environment("QT_QPA_PLATFORM");
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            list = argv[++i];
    return list;
}

namespace {

// The platforms the toolkit (Qt 6.4) tries, in its order: -platform, else QT_QPA_PLATFORM, else
// a Wayland session's wayland before the default xcb.
std::vector<std::string> platformsTried(int argc, char* argv[])
{
    std::string list = namedPlatforms(argc, argv);
    if (list.empty())
        list = environment("XDG_SESSION_TYPE") == "wayland" ? "wayland;xcb" : "xcb";
    std::vector<std::string> platforms;
    for (std::size_t start = 0; start <= list.size();) {
        const std::size_t end = std::min(list.find(';', start), list.size());
        const std::string entry = list.substr(start, end - start);
        platforms.push_back(entry.substr(0, entry.find(':')));  // "name:option:…"
        start = end + 1;
    }
    return platforms;
}

// A connected, non-blocking stream socket, or -1 when the display refuses or does not exist. A
// listener whose queue is full makes a non-blocking connect fail with EAGAIN: it is tried again
// until the deadline, and counts as silent after it.
int connectedSocket(int family, const sockaddr* address, socklen_t length, Clock::time_point deadline, bool& silent)
{
    for (;;) {
        const int fd = ::socket(family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (fd < 0)
            return -1;
        if (::connect(fd, address, length) == 0)
            return fd;
        const int error = errno;
        connectionDenied = connectionDenied || error == EACCES || error == EPERM;
        if (error == EINPROGRESS) {
            pollfd p{fd, POLLOUT, 0};
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            int soError = 0;
            socklen_t size = sizeof soError;
            const int ready = ::poll(&p, 1, static_cast<int>(std::max<std::int64_t>(left.count(), 0)));
            if (ready > 0 && ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &soError, &size) == 0 && soError == 0)
                return fd;
            silent = ready == 0;
        }
        ::close(fd);
        if (error != EAGAIN)
            return -1;
        if (Clock::now() >= deadline) {
            silent = true;
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

int unixSocket(const std::string& path, bool abstract, Clock::time_point deadline, bool& silent)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::size_t offset = abstract ? 1 : 0;
    if (path.size() + offset >= sizeof address.sun_path)
        return -1;
    std::memcpy(address.sun_path + offset, path.data(), path.size());
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset + path.size() + (abstract ? 0 : 1));
    return connectedSocket(AF_UNIX, reinterpret_cast<const sockaddr*>(&address), length, deadline, silent);
}

// Sends the greeting and waits for the first byte back (or the end of the connection).
Answer greet(int fd, const void* greeting, std::size_t size, Clock::time_point deadline)
{
    if (fd < 0)
        return Answer::Refused;
    Answer answer = Answer::Refused;
    if (::send(fd, greeting, size, MSG_NOSIGNAL) == static_cast<ssize_t>(size)) {
        pollfd p{fd, POLLIN, 0};
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        int ready;
        do
            ready = ::poll(&p, 1, static_cast<int>(std::max<std::int64_t>(left.count(), 0)));
        while (ready < 0 && errno == EINTR);
        answer = ready > 0 ? Answer::Replied : ready == 0 ? Answer::Silent : Answer::Refused;
    }
    ::close(fd);
    return answer;
}

// DISPLAY is [host]:number[.screen]; without a host (or with "unix") the server listens on the
// abstract socket and the socket file of that number, as libxcb tries them; a host is TCP.
Answer askX11(const std::string& display, Clock::time_point deadline)
{
    const std::size_t colon = display.rfind(':');
    if (colon == std::string::npos)
        return Answer::Refused;
    const std::string host = display.substr(0, colon);
    const std::string number = display.substr(colon + 1, display.find('.', colon) - colon - 1);
    if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos)
        return Answer::Refused;
    // The connection set-up without authorisation: little-endian, protocol 11.0. Any server
    // replies, if only to refuse it.
    static constexpr unsigned char setup[12]{'l', 0, 11, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    bool silent = false;
    int fd = -1;
    connectionDenied = false;
    if (host.empty() || host == "unix") {
        const std::string path = "/tmp/.X11-unix/X" + number;
        fd = unixSocket(path, true, deadline, silent);
        if (fd < 0 && !silent)
            fd = unixSocket(path, false, deadline, silent);
    } else {
        addrinfo hints{};
        hints.ai_socktype = SOCK_STREAM;
        addrinfo* found = nullptr;
        if (::getaddrinfo(host.c_str(), std::to_string(6000 + std::atoi(number.c_str())).c_str(), &hints, &found) != 0)
            return Answer::Refused;
        for (addrinfo* a = found; a && fd < 0 && !silent; a = a->ai_next)
            fd = connectedSocket(a->ai_family, a->ai_addr, a->ai_addrlen, deadline, silent);
        ::freeaddrinfo(found);
    }
    if (fd < 0 && connectionDenied)
        return Answer::Denied;
    return silent ? Answer::Silent : greet(fd, setup, sizeof setup, deadline);
}

// WAYLAND_DISPLAY is a socket's path, or its name in XDG_RUNTIME_DIR (wayland-0 when unset).
Answer askWayland(const std::string& path, Clock::time_point deadline)
{
    // wl_display (object 1) sync (request 0, 12 bytes) with the new callback's id 2; the
    // compositor answers with the callback's done event.
    static constexpr std::uint32_t sync[3]{1, (12u << 16) | 0u, 2};
    bool silent = false;
    connectionDenied = false;
    const int fd = unixSocket(path, false, deadline, silent);
    if (fd < 0 && connectionDenied)
        return Answer::Denied;
    return silent ? Answer::Silent : greet(fd, sync, sizeof sync, deadline);
}

std::optional<std::string> waylandSocket()
{
    if (!environment("WAYLAND_SOCKET").empty())
        return std::nullopt;  // a connection handed over: nothing to check before using it
    std::string name = environment("WAYLAND_DISPLAY");
    if (name.empty())
        name = "wayland-0";
    if (name.front() == '/')
        return name;
    const std::string runtime = environment("XDG_RUNTIME_DIR");
    if (runtime.empty())
        return std::nullopt;
    return runtime + "/" + name;
}

} // namespace

SilentDisplay findSilentDisplay(int argc, char* argv[], std::chrono::milliseconds patience)
{
    SilentDisplay denied;
    for (const std::string& platform : platformsTried(argc, argv)) {
        const Clock::time_point deadline = Clock::now() + patience;
        Answer answer = Answer::Refused;
        std::string name;
        if (platform == "xcb") {
            name = "DISPLAY=" + environment("DISPLAY");
            if (!environment("DISPLAY").empty())
                answer = askX11(environment("DISPLAY"), deadline);
        } else if (std::string_view(platform).substr(0, 7) == "wayland") {
            const std::optional<std::string> socket = waylandSocket();
            name = "WAYLAND_DISPLAY=" + (socket ? *socket : std::string());
            if (socket)
                answer = askWayland(*socket, deadline);
        } else {
            return {};  // a platform without a display server to wait for
        }
        if (answer == Answer::Silent)
            return {true, name};
        // Denied: the toolkit goes on to the next platform too, and says only that none answers.
        if (answer == Answer::Denied && denied.name.empty())
            denied = {false, name, true};
        if (answer == Answer::Replied)
            return {};
        // Refused: the toolkit says so at once and goes on to the next platform.
    }
    return denied;
}
