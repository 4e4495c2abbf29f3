// SPDX-License-Identifier: MIT
// The command line's PDF output under real faults: a full file system, a shared folder, names that
// are too long or not text, special files, a stop signal and a folder that changes under the
// program. Each case runs the real program in a scratch folder of its own and checks the exit
// code, the message, that the files that were there keep their bytes, and that no temporary file
// is left behind.
#include <QByteArray>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "FileFaultHelpers.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Outcome {
    int status = 0;  // as waitpid gives it
    std::string err;
};

// A run of the program that has not ended after this many seconds is killed (SIGALRM): a hang
// fails its case instead of holding up the suite.
constexpr unsigned TimeLimit = 60;

// Runs the program with these argument bytes. With `paused`, the program stops itself just before
// its files take their names; `paused` then runs and the program is continued.
using Environment = std::map<std::string, std::optional<std::string>>;  // nothing: unset

Outcome runProgram(const std::vector<std::string>& arguments, const std::function<void(pid_t)>& paused = {},
                   uid_t user = 0, const char* standardOutput = "/dev/null", const Environment& environment = {},
                   const char* program = VELMORA_PROGRAM)
{
    int errPipe[2];
    if (::pipe(errPipe) != 0)
        return {-1, "no pipe"};
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(errPipe[1], 2);
        ::dup2(::open(standardOutput, O_WRONLY), 1);
        ::close(errPipe[0]);
        if (paused)
            ::setenv("VELMORA_PAUSE_BEFORE_RENAME", "1", 1);
        for (const auto& [name, value] : environment)
            value ? ::setenv(name.c_str(), value->c_str(), 1) : ::unsetenv(name.c_str());
        if (user != 0 && (::setgid(user) != 0 || ::setuid(user) != 0))
            ::_exit(99);
        ::alarm(TimeLimit);  // kept across exec
        std::vector<char*> argv{const_cast<char*>(program)};
        for (const std::string& a : arguments)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(program, argv.data());
        ::_exit(98);
    }
    ::close(errPipe[1]);
    int status = 0;
    ::waitpid(child, &status, paused ? WUNTRACED : 0);
    if (WIFSTOPPED(status)) {
        paused(child);
        ::kill(child, SIGCONT);
        ::waitpid(child, &status, 0);
    }
    std::string err;
    char buffer[4096];
    for (ssize_t n; (n = ::read(errPipe[0], buffer, sizeof buffer)) > 0;)
        err.append(buffer, static_cast<std::size_t>(n));
    ::close(errPipe[0]);
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM)
        err += "(killed: still running after " + std::to_string(TimeLimit) + " s)";
    return {status, err};
}

int exitCode(const Outcome& o) { return WIFEXITED(o.status) ? WEXITSTATUS(o.status) : -1; }


class OutputFault : public ::testing::Test {
public:
    void SetUp() override
    {
        ASSERT_TRUE(scratch.isValid());
        folder = scratch.path().toStdString();
    }

    std::string in(const std::string& name) const { return folder + "/" + name; }

    // The files the case starts with, and their bytes.
    void keep(const std::string& path, const std::string& content)
    {
        writeFile(path, content);
        kept[path] = content;
    }

    void expectKeptAndNothingLeft()
    {
        for (const auto& [path, content] : kept)
            EXPECT_EQ(contentOf(path), content) << path << " changed";
        EXPECT_FALSE(leftTemporaries(folder)) << "a temporary file was left in " << folder;
    }

    QTemporaryDir scratch;
    std::string folder;
    std::map<std::string, std::string> kept;
};

const std::vector<std::string> TimesTables{"--worksheet", "times-tables", "--answers", "--seed", "5", "--output"};

std::vector<std::string> writing(const std::string& target)
{
    std::vector<std::string> arguments = TimesTables;
    arguments.push_back(target);
    return arguments;
}

} // namespace

TEST_F(OutputFault, FullFileSystemKeepsTheOldSheetAndSaysWhy)
{
    if (!isRoot())
        GTEST_SKIP() << "mounting a small tmpfs needs root";
    const std::string mnt = in("small");
    ASSERT_EQ(::mkdir(mnt.c_str(), 0755), 0);
    if (::mount("tmpfs", mnt.c_str(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "this machine does not let a tmpfs be mounted here: " << std::strerror(errno);
    folder = mnt;
    keep(in("s1.pdf"), "an older sheet the teacher still needs");
    // Leave a few KiB: enough to start writing, not enough for a sheet.
    struct statvfs fs {};
    ASSERT_EQ(::statvfs(mnt.c_str(), &fs), 0);
    const std::size_t room = fs.f_bavail * fs.f_frsize;
    writeFile(in("filler"), std::string(room > 8192 ? room - 8192 : 0, 'x'));

    // Without an answer sheet no later failure rolls a short sheet back: its own write must fail.
    for (const bool answers : {true, false}) {
        SCOPED_TRACE(answers ? "with --answers" : "without --answers");
        std::vector<std::string> arguments = writing(in("s1.pdf"));
        if (!answers)
            arguments.erase(std::find(arguments.begin(), arguments.end(), "--answers"));
        const Outcome o = runProgram(arguments);
        EXPECT_EQ(exitCode(o), 1) << o.err;
        EXPECT_NE(o.err.find("No space left on device"), std::string::npos) << o.err;
        expectKeptAndNothingLeft();
        EXPECT_FALSE(std::ifstream(in("s1-answers.pdf")).good());
    }
    ::umount(mnt.c_str());
}

// A file-size limit (SIGXFSZ ignored) smaller than a sheet: Qt makes the PDF in memory, which no
// file-size limit bounds, so the limit is met in writing the sheet beside its target. That write
// fails, is said, and the old sheet stays.
TEST_F(OutputFault, FileSizeLimitKeepsTheOldSheet)
{
    keep(in("s1.pdf"), "an older sheet the teacher still needs");
    // 16 blocks of 512 bytes: less than a sheet.
    std::vector<std::string> limited{"-c", "trap '' XFSZ && ulimit -f 16 && exec \"$0\" \"$@\"", VELMORA_PROGRAM};
    for (const std::string& argument : writing(in("s1.pdf")))
        limited.push_back(argument);
    const Outcome o = runProgram(limited, {}, 0, "/dev/null", {}, "/bin/sh");
    EXPECT_EQ(exitCode(o), 1) << o.err;
    EXPECT_NE(o.err.find("cannot write " + in("s1.pdf") + ": File too large"), std::string::npos) << o.err;
    expectKeptAndNothingLeft();
    EXPECT_FALSE(std::ifstream(in("s1-answers.pdf")).good());
}

TEST_F(OutputFault, AnswerSheetOfAnotherUserInASharedFolderLeavesBothAlone)
{
    if (!isRoot())
        GTEST_SKIP() << "files of two owners need root to set up";
    const uid_t nobody = 65534;
    ASSERT_EQ(::chmod(folder.c_str(), 01777), 0);
    keep(in("w.pdf"), "the user's own old sheet");
    ASSERT_EQ(::chown(in("w.pdf").c_str(), nobody, nobody), 0);
    keep(in("w-answers.pdf"), "someone else's answers");

    // A copy of the program where the other user can run it, whatever the build folder allows.
    const std::string program = folder + "/velmora";
    writeFile(program, contentOf(VELMORA_PROGRAM));
    ASSERT_EQ(::chmod(program.c_str(), 0755), 0);
    const Outcome o = runProgram(writing(in("w.pdf")), {}, nobody, "/dev/null", {}, program.c_str());
    EXPECT_EQ(exitCode(o), 1) << o.err;
    EXPECT_NE(o.err.find("cannot replace " + in("w-answers.pdf")), std::string::npos) << o.err;
    expectKeptAndNothingLeft();
}

TEST_F(OutputFault, SpecialAndUnwritableTargetsAreRefusedUntouched)
{
    struct Case {
        const char* what;
        std::function<std::string(OutputFault&)> make;  // makes the target, returns its path
        const char* message;
        mode_t type;  // what the target still is afterwards; 0: does not exist
    };
    const Case cases[]{
        {"a FIFO",
         [](OutputFault& t) {
             ::mkfifo(t.in("pipe.pdf").c_str(), 0644);
             return t.in("pipe.pdf");
         },
         "is not a regular file", S_IFIFO},
        {"a device",
         [](OutputFault& t) {
             // As root a device node of our own; otherwise the system's.
             if (isRoot() && ::mknod(t.in("null").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0)
                 return t.in("null");
             return std::string("/dev/null");
         },
         "is not a regular file", S_IFCHR},
        {"a name too long once -answers is added",
         [](OutputFault& t) {
             const std::string name = t.in(std::string(250, 'n') + ".pdf");
             t.keep(name, "the sheet under the long name");
             return name;
         },
         "File name too long", S_IFREG},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string target = c.make(*this);
        const Outcome o = runProgram(writing(target));
        EXPECT_EQ(exitCode(o), 1) << o.err;
        EXPECT_NE(o.err.find(c.message), std::string::npos) << o.err;
        EXPECT_EQ(std::count(o.err.begin(), o.err.end(), '\n'), 1) << "one line: " << o.err;
        struct stat info {};
        ASSERT_EQ(::lstat(target.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & S_IFMT, c.type);
        expectKeptAndNothingLeft();
    }
}

TEST_F(OutputFault, NameThatIsNotTextIsWrittenUnderItsOwnBytes)
{
    const std::string name = "bad\xff\xfe.pdf";
    const Outcome o = runProgram({"--worksheet", "hard-division", "--output", in(name)});
    EXPECT_EQ(exitCode(o), 0) << o.err;
    EXPECT_EQ(namesIn(folder), std::vector<std::string>{name});
    EXPECT_EQ(contentOf(in(name)).rfind("%PDF-", 0), 0u);
}

TEST_F(OutputFault, StopSignalWhileWritingRemovesTheTemporaryFiles)
{
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(strsignal(signal));
        keep(in("w.pdf"), "last week's sheet");
        const Outcome o = runProgram(writing(in("w.pdf")), [&](pid_t child) {
            EXPECT_TRUE(leftTemporaries(folder)) << "the program stopped before writing";
            ::kill(child, signal);
        });
        EXPECT_TRUE(WIFSIGNALED(o.status) && WTERMSIG(o.status) == signal) << o.status << " " << o.err;
        expectKeptAndNothingLeft();
        EXPECT_FALSE(std::ifstream(in("w-answers.pdf")).good());
    }
}

// The answer sheet's name is taken by a folder after every check: its rename fails, and the
// sheet that already had its new name gets its old content back.
TEST_F(OutputFault, FailedSecondRenamePutsTheFirstSheetBack)
{
    keep(in("w.pdf"), "last week's sheet");
    writeFile(in("w-answers.pdf"), "last week's answers");
    const Outcome o = runProgram(writing(in("w.pdf")), [&](pid_t) {
        ::unlink(in("w-answers.pdf").c_str());
        ::mkdir(in("w-answers.pdf").c_str(), 0755);
        writeFile(in("w-answers.pdf/inside"), "keeps the folder from being replaced");
    });
    EXPECT_EQ(exitCode(o), 1) << o.err;
    EXPECT_NE(o.err.find("cannot write " + in("w-answers.pdf") + ": "), std::string::npos) << o.err;
    expectKeptAndNothingLeft();
}

// Help and version that cannot be written are a failure, not a success.
TEST(OutputToAFullDevice, HelpAndVersionFail)
{
    for (const char* option : {"--help", "--version"}) {
        const Outcome o = runProgram({option}, {}, 0, "/dev/full");
        EXPECT_EQ(exitCode(o), 1) << option << ": " << o.err;
        EXPECT_EQ(runProgram({option}).status, 0) << option;
    }
}

// Without the Japanese faces a sheet would be boxes: the command line refuses and names the
// package; the window warns and opens. Without a display the window says what to do instead.
TEST_F(OutputFault, MissingFacesAndMissingDisplayAreSaid)
{
    writeFile(in("fonts.conf"), "<?xml version=\"1.0\"?><fontconfig><dir>/usr/share/fonts/truetype/dejavu</dir>"
                                "<cachedir>" + in("cache") + "</cachedir></fontconfig>");
    const Environment noFaces{{"FONTCONFIG_FILE", in("fonts.conf")}};
    Outcome o = runProgram({"--worksheet", "times-tables", "--output", in("t.pdf")}, {}, 0, "/dev/null", noFaces);
    EXPECT_EQ(exitCode(o), 1) << o.err;
    EXPECT_NE(o.err.find("install fonts-ipafont-gothic"), std::string::npos) << o.err;
    EXPECT_FALSE(std::ifstream(in("t.pdf")).good());

    Environment window = noFaces;
    window["VELMORA_REPORT_FIRST_FRAME"] = "1";
    window["QT_QPA_PLATFORM"] = "offscreen";
    o = runProgram({}, {}, 0, "/dev/null", window);
    EXPECT_EQ(exitCode(o), 0) << o.err;
    EXPECT_NE(o.err.find("velmora: The Japanese faces are missing"), std::string::npos) << o.err;

    // A display that cannot exist: a socket in this case's own fresh folder, where no server
    // listens (a libxcb that takes no socket path gives up on the name without connecting).
    for (const Environment& noDisplay : {Environment{{"QT_QPA_PLATFORM", {}}, {"DISPLAY", {}}, {"WAYLAND_DISPLAY", {}}},
                                         Environment{{"QT_QPA_PLATFORM", {}}, {"DISPLAY", in("X0")}, {"WAYLAND_DISPLAY", {}}}}) {
        o = runProgram({}, {}, 0, "/dev/null", noDisplay);
        EXPECT_EQ(exitCode(o), 1) << o.err;
        EXPECT_EQ(o.err.rfind("velmora: the window ", 0), 0u) << o.err;
        EXPECT_NE(o.err.find("--worksheet"), std::string::npos) << o.err;
        EXPECT_EQ(std::count(o.err.begin(), o.err.end(), '\n'), 1) << o.err;
    }
}
