// SPDX-License-Identifier: MIT
// The worksheet window beside a print service that takes connections and never answers (a
// listening socket of the test's own that accepts nothing): the window is shown without having
// waited on the service, and its preview still comes, its question to the service bounded.
#include "ResponsivenessProbe.h"
#include "sheetwindow/WorksheetWindow.h"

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


// The window beside a print service that answers its first question and then stalls: a key
// pressed every 100 ms for five seconds from the first frame on is answered each time; the longest
// gap between two presses answered is the window's longest freeze.
TEST(FrozenPrintService, WindowAnswersKeysWhileTheServiceStalls)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray path = dir.filePath(QStringLiteral("cups.sock")).toLocal8Bit();
    const int listener = listeningSocket(path.toStdString());
    ASSERT_GE(listener, 0);
    std::atomic<bool> stop = false;
    std::thread service(answerFirstThenStall, listener, std::cref(stop));
    const QByteArray before = qgetenv("CUPS_SERVER");
    qputenv("CUPS_SERVER", path);
    {
        WorksheetWindow window;
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        const KeyProbe probe = pressKeysEvery100Milliseconds(window, 5000);
        std::cout << "longest gap between key presses answered: " << probe.longestGap << " ms (" << probe.presses
                  << " presses)\n";
        EXPECT_LT(probe.longestGap, 300) << "the window froze";
        EXPECT_TRUE(window.preview() != nullptr) << "the preview did not come";
    }
    qputenv("CUPS_SERVER", before);
    stop = true;
    service.join();
    ::close(listener);
}
