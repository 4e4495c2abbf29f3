// SPDX-License-Identifier: MIT
// The worksheet window beside a print service that takes connections and never answers (a
// listening socket of the test's own that accepts nothing): the window is shown without having
// waited on the service, and its preview still comes, its question to the service bounded.
#include "sheetwindow/WorksheetWindow.h"

#include <QElapsedTimer>
#include <QPrintPreviewWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <poll.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Connections the service holds that the other side has given up on (closed); each is taken off
// the queue of connections waiting.
int connectionsGivenUp(int listener)
{
    int givenUp = 0;
    for (int connection; (connection = ::accept4(listener, nullptr, nullptr, SOCK_NONBLOCK)) >= 0;) {
        char byte;
        // What the client sent is still there; a closed connection reads as its end after it.
        while (::recv(connection, &byte, 1, 0) > 0) {
        }
        givenUp += ::recv(connection, &byte, 1, MSG_PEEK) == 0;
        ::close(connection);
    }
    return givenUp;
}

} // namespace

TEST(FrozenPrintService, WindowShowsWithoutWaitingAndThePreviewStillComes)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray path = dir.filePath(QStringLiteral("cups.sock")).toLocal8Bit();
    const int listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(static_cast<std::size_t>(path.size()), sizeof address.sun_path);
    std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
    ASSERT_EQ(::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(listener, 64), 0);
    // Each test runs in a process of its own: nothing has asked the print service before.
    const QByteArray before = qgetenv("CUPS_SERVER");
    qputenv("CUPS_SERVER", path);
    {
        WorksheetWindow window;
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        // A window that had waited on the service would have given up on a connection by now.
        EXPECT_EQ(connectionsGivenUp(listener), 0);
        EXPECT_TRUE(QTest::qWaitFor([&window] { return window.preview() && window.preview()->isVisible(); }, 60000));
        ASSERT_NE(window.preview(), nullptr);
        EXPECT_EQ(window.preview()->pageCount(), 1);
    }
    qputenv("CUPS_SERVER", before);
    ::close(listener);
}

namespace {

// A print service that answers every question on the first connection with an empty success (no
// printers), then takes each later connection and never answers: the bounded question finds it
// well, Qt's printer would then wait on it.
void answerFirstThenStall(int listener, const std::atomic<bool>& stop)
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

} // namespace

// The window beside a print service that answers its first question and then stalls: a key
// pressed every 100 ms for five seconds from the first frame on is answered each time; the longest
// gap between two presses answered is the window's longest freeze.
TEST(FrozenPrintService, WindowAnswersKeysWhileTheServiceStalls)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray path = dir.filePath(QStringLiteral("cups.sock")).toLocal8Bit();
    const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
    ASSERT_EQ(::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(listener, 64), 0);
    std::atomic<bool> stop = false;
    std::thread service(answerFirstThenStall, listener, std::cref(stop));
    const QByteArray before = qgetenv("CUPS_SERVER");
    qputenv("CUPS_SERVER", path);
    {
        WorksheetWindow window;
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QElapsedTimer clock;
        clock.start();
        qint64 last = 0, longest = 0;
        int answered = 0;
        QTimer presses;
        presses.setInterval(100);
        QObject::connect(&presses, &QTimer::timeout, &window, [&] {
            QTest::keyClick(&window, Qt::Key_Shift);
            ++answered;
            longest = std::max(longest, clock.elapsed() - last);
            last = clock.elapsed();
        });
        presses.start();
        QTest::qWait(5000);
        presses.stop();
        std::cout << "longest gap between key presses answered: " << longest << " ms (" << answered << " presses)\n";
        EXPECT_LT(longest, 300) << "the window froze";
        EXPECT_TRUE(window.preview() != nullptr) << "the preview did not come";
    }
    qputenv("CUPS_SERVER", before);
    stop = true;
    service.join();
    ::close(listener);
}
