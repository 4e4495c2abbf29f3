// SPDX-License-Identifier: MIT
#pragma once
// How the worksheet window answers while something it could wait on stalls, for the window's tests
// and its benchmark: a print service that answers its first connection and then stalls, and a
// key pressed every 100 ms.
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <string>
#include <vector>

// A print service on the caller's listening unix socket, until `stop`: it answers every question on
// the first connection with an empty success (no printers), then takes each later connection and
// never answers. The bounded question finds the service well; Qt's printer would then wait on it.
inline void answerFirstThenStall(int listener, const std::atomic<bool>& stop)
{
    std::vector<int> held;
    bool first = true;
    while (!stop) {
        pollfd ready{listener, POLLIN, 0};
        if (::poll(&ready, 1, 50) <= 0)
            continue;
        const int connection = ::accept(listener, nullptr, nullptr);
        if (connection < 0)
            continue;
        if (!first) {
            held.push_back(connection);
            continue;
        }
        first = false;
        std::string in;
        char buffer[4096];
        for (ssize_t n; (n = ::recv(connection, buffer, sizeof buffer, 0)) > 0;) {
            in.append(buffer, static_cast<std::size_t>(n));
            for (std::size_t end; (end = in.find("\r\n\r\n")) != std::string::npos;) {
                const std::string head = in.substr(0, end);
                const std::size_t length = head.find("Content-Length: ");
                const std::size_t size = length == std::string::npos ? 0 : std::stoul(head.substr(length + 16));
                if (head.find("100-continue") != std::string::npos && in.size() == end + 4)
                    ::send(connection, "HTTP/1.1 100 Continue\r\n\r\n", 25, MSG_NOSIGNAL);
                if (in.size() < end + 4 + size)
                    break;
                const std::string body = in.substr(end + 4, size);
                in.erase(0, end + 4 + size);
                // Version 2.0, successful-ok, the request's id, end of attributes.
                std::string answer{'\x02', '\x00', '\x00', '\x00'};
                answer += body.size() >= 8 ? body.substr(4, 4) : std::string(4, '\0');
                answer += '\x03';
                const std::string reply = "HTTP/1.1 200 OK\r\nContent-Type: application/ipp\r\nContent-Length: " +
                                          std::to_string(answer.size()) + "\r\n\r\n" + answer;
                ::send(connection, reply.data(), reply.size(), MSG_NOSIGNAL);
            }
        }
        ::close(connection);
    }
    for (int connection : held)
        ::close(connection);
}


// A listening unix socket at `path`; -1 when it cannot be made.
inline int listeningSocket(const std::string& path)
{
    const int listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (listener < 0 || path.size() >= sizeof address.sun_path)
        return -1;
    std::memcpy(address.sun_path, path.data(), path.size());
    if (::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 || ::listen(listener, 64) != 0) {
        ::close(listener);
        return -1;
    }
    return listener;
}

// A key pressed on the window every 100 ms for `milliseconds`: how many presses were answered, and
// the longest gap between two of them (100 ms when the window never stops answering).
struct KeyProbe {
    qint64 longestGap = 0;
    int presses = 0;
};

inline KeyProbe pressKeysEvery100Milliseconds(QWidget& window, int milliseconds)
{
    KeyProbe probe;
    QElapsedTimer clock;
    clock.start();
    qint64 last = 0;
    QTimer presses;
    presses.setInterval(100);
    QObject::connect(&presses, &QTimer::timeout, &window, [&] {
        QTest::keyClick(&window, Qt::Key_Shift);
        ++probe.presses;
        probe.longestGap = std::max(probe.longestGap, clock.elapsed() - last);
        last = clock.elapsed();
    });
    presses.start();
    QTest::qWait(milliseconds);
    return probe;
}
