// SPDX-License-Identifier: MIT
// A display whose socket accepts but never answers: the windows say so in one line and exit 1
// within seconds instead of waiting for ever. A display that answers, if only with nonsense, is
// left to the toolkit, which refuses it at once (a Wayland display that answers is the Wayland
// test's, with a real compositor). The real program, under a time limit.
#include "ProgramRun.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>

#include <algorithm>
#include <cstring>
#include <thread>

namespace {

// A listening unix socket on a path or, for X11, on the abstract name libxcb tries first for a
// display number; with `answers`, each connection gets one byte back after it has spoken.
class Listener {
public:
    Listener(const std::string& name, bool abstract, bool answers)
    {
        fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path + (abstract ? 1 : 0), name.data(), name.size());
        const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + name.size() + 1);
        listening_ = ::bind(fd_, reinterpret_cast<sockaddr*>(&address), length) == 0 && ::listen(fd_, 8) == 0;
        if (listening_ && answers)
            server_ = std::thread([fd = fd_] {
                for (int client; (client = ::accept(fd, nullptr, nullptr)) >= 0; ::close(client)) {
                    char greeting[64];
                    if (::read(client, greeting, sizeof greeting) > 0)
                        (void)!::write(client, "\0", 1);
                }
            });
    }
    ~Listener()
    {
        ::shutdown(fd_, SHUT_RDWR);
        if (server_.joinable())
            server_.join();
        ::close(fd_);
    }
    bool listening() const { return listening_; }

private:
    int fd_ = -1;
    bool listening_ = false;
    std::thread server_;
};

struct DisplayCase {
    const char* what;
    bool wayland;        // else X11
    bool answers;
    const char* window;  // the program's argument: the drill window or the worksheet window
    bool unreadable = false;  // X11 on a socket file this user may not open
};

std::ostream& operator<<(std::ostream& out, const DisplayCase& c) { return out << c.what; }

class SilentDisplay : public ::testing::TestWithParam<DisplayCase> {};

} // namespace

TEST_P(SilentDisplay, IsSaidInOneLineWithinSeconds)
{
    const DisplayCase& c = GetParam();
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    ProgramRun run;
    run.secondsAllowed = 30;
    if (*c.window)
        run.arguments = {c.window};
    run.environment = {{"QT_QPA_PLATFORM", {}}};
    // An X display on a number nobody uses, on the abstract socket only: nothing on the file system.
    const auto xDisplay = [](std::optional<Listener>& x, bool answers) {
        std::string name;
        for (int number = 700; number < 800 && !(x && x->listening()); ++number) {
            x.emplace("/tmp/.X11-unix/X" + std::to_string(number), true, answers);
            name = ":" + std::to_string(number);
        }
        return name;
    };
    std::optional<Listener> listener, x;
    std::string named;
    std::string socketFile;
    if (c.unreadable) {
        if (::geteuid() != 0)
            GTEST_SKIP() << "a socket another user may not open needs root to set up";
        ::mkdir("/tmp/.X11-unix", 01777);
        for (int number = 800; number < 900 && !(listener && listener->listening()); ++number) {
            socketFile = "/tmp/.X11-unix/X" + std::to_string(number);
            if (::access(socketFile.c_str(), F_OK) == 0)
                continue;
            listener.emplace(socketFile, false, true);
            named = "DISPLAY=:" + std::to_string(number);
        }
        ASSERT_EQ(::chmod(socketFile.c_str(), 0), 0);
        run.user = 65534;
        run.environment.insert({{"XDG_SESSION_TYPE", {}}, {"DISPLAY", named.substr(8)}, {"WAYLAND_DISPLAY", {}}});
    } else if (c.wayland) {
        // Chosen as the toolkit chooses: the session's type, also on GNOME and with an X display
        // that answers beside it; the display's name in the runtime folder.
        listener.emplace(scratch.filePath("wayland-7").toStdString(), false, c.answers);
        run.environment.insert({{"XDG_SESSION_TYPE", "wayland"}, {"XDG_CURRENT_DESKTOP", "GNOME"},
                                {"XDG_RUNTIME_DIR", scratch.path().toStdString()},
                                {"WAYLAND_DISPLAY", "wayland-7"}, {"DISPLAY", xDisplay(x, true)}});
        named = "WAYLAND_DISPLAY=" + scratch.filePath("wayland-7").toStdString();
    } else {
        named = "DISPLAY=" + xDisplay(listener, c.answers);
        run.environment.insert({{"XDG_SESSION_TYPE", {}}, {"DISPLAY", named.substr(8)}, {"WAYLAND_DISPLAY", {}}});
    }
    ASSERT_TRUE(listener->listening());

    const ProgramEnd end = runProgram(run);
    EXPECT_FALSE(end.killedForTime) << "still waiting after " << end.seconds << " s";
    EXPECT_EQ(end.exitCode(), 1) << end.err;
    EXPECT_LT(end.seconds, 15) << end.err;
    EXPECT_EQ(std::count(end.err.begin(), end.err.end(), '\n'), 1) << end.err;
    if (!socketFile.empty())
        ::unlink(socketFile.c_str());
    if (c.unreadable) {
        EXPECT_EQ(end.err.rfind("velmora: the display " + named + " cannot be opened", 0), 0u) << end.err;
    } else if (c.answers) {
        EXPECT_EQ(end.err.rfind("velmora: the window cannot be shown", 0), 0u) << end.err;
    } else {
        EXPECT_EQ(end.err.rfind("velmora: the display " + named + " does not answer", 0), 0u) << end.err;
        EXPECT_GE(end.seconds, 4.5) << "gave up before its time: " << end.err;
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, SilentDisplay, ::testing::Values(
    DisplayCase{"X11ThatNeverAnswersTheDrillWindow", false, false, ""},
    DisplayCase{"WaylandThatNeverAnswersTheWorksheetWindow", true, false, "--worksheets"},
    DisplayCase{"X11ThatAnswersNonsense", false, true, ""},
    DisplayCase{"X11OnASocketThisUserMayNotOpen", false, true, "", true}),
    [](const ::testing::TestParamInfo<DisplayCase>& info) { return std::string(info.param.what); });
