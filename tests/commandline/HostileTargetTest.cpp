// SPDX-License-Identifier: MIT
// The command line's PDF output against targets a hostile or unlucky machine offers: links to
// files, devices and nothing, special files, standard output, a kept mode, a small file-size limit,
// a hang-up signal the caller ignored, no /proc, names that a terminal would obey. The real program,
// each case in a scratch folder of its own, within a time limit.
#include "HostileTargetFixture.h"

// Each kind of target, as the sheet's name and as the answer sheet's: what is written where, and
// what is left as it was.
TEST_F(HostileTarget, EachKindOfTargetAsSheetOrAnswers)
{
    struct Kind {
        const char* what;
        std::function<void(HostileTarget&, const std::string&)> make;  // makes the target at this path
        bool written;            // the program writes (exit 0) or refuses (exit 1)
        const char* pdfLandsIn;  // where the PDF ends up, in the folder; the target itself when empty
    };
    const Kind kinds[]{
        {"a regular file", [](HostileTarget&, const std::string& p) { writeFile(p, "old"); }, true, ""},
        {"a link to a regular file",
         [](HostileTarget& t, const std::string& p) {
             writeFile(t.in("real.pdf"), "old");
             EXPECT_EQ(::symlink("real.pdf", p.c_str()), 0);
         },
         true, "real.pdf"},
        {"a link into a device folder",
         [](HostileTarget&, const std::string& p) { EXPECT_EQ(::symlink("/dev/stdout", p.c_str()), 0); }, false, nullptr},
        {"a dangling link",
         [](HostileTarget& t, const std::string& p) {
             ::mkdir(t.in("sub").c_str(), 0755);
             EXPECT_EQ(::symlink("sub/new.pdf", p.c_str()), 0);
         },
         true, "sub/new.pdf"},
        {"a FIFO", [](HostileTarget&, const std::string& p) { ::mkfifo(p.c_str(), 0644); }, false, nullptr},
        {"a socket",
         [](HostileTarget&, const std::string& p) {
             sockaddr_un address{};
             address.sun_family = AF_UNIX;
             std::strncpy(address.sun_path, p.c_str(), sizeof address.sun_path - 1);
             const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
             ::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address);
             ::close(s);
         },
         false, nullptr},
        {"a device",
         [](HostileTarget&, const std::string& p) {
             if (!isRoot() || ::mknod(p.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0) {
                 EXPECT_EQ(::symlink("/dev/null", p.c_str()), 0);
             }
         },
         false, nullptr},
    };
    for (const Kind& kind : kinds) {
        for (const bool answers : {false, true}) {
            SCOPED_TRACE(std::string(kind.what) + (answers ? " as the answer sheet" : " as the sheet"));
            QTemporaryDir caseDir(scratch.filePath(QStringLiteral("case")));
            folder = caseDir.path().toStdString();
            const std::string target = in(answers ? "w-answers.pdf" : "w.pdf");
            kind.make(*this, target);
            const mode_t before = kindOf(target);
            const ProgramEnd end = runProgram(writing(in("w.pdf"), answers));
            ASSERT_FALSE(end.killedForTime);
            EXPECT_EQ(end.exitCode(), kind.written ? 0 : 1) << end.err;
            EXPECT_EQ(kindOf(target), before) << "the target itself changed kind";
            if (kind.written) {
                EXPECT_TRUE(isPdf(in(*kind.pdfLandsIn ? kind.pdfLandsIn : (answers ? "w-answers.pdf" : "w.pdf"))));
            } else {
                EXPECT_NE(end.err.find("is not a regular file; it is left as it is"), std::string::npos) << end.err;
                EXPECT_EQ(kindOf(in("w.pdf")), answers ? 0 : before) << "the sheet was written beside a refused answer sheet";
            }
            EXPECT_FALSE(leftTemporaries(folder));
        }
    }
}

// "-" is standard output, for a single sheet; a link to standard output (as /dev/stdout is) means
// the file standard output goes to. (The system's own /dev/stdout is not used: a program that
// replaced the link would harm the machine.)
TEST_F(HostileTarget, StandardOutputTakesOneSheet)
{
    ProgramRun run = writing("-", false);
    run.standardOutput = in("out.pdf");
    ProgramEnd end = runProgram(run);
    EXPECT_EQ(end.exitCode(), 0) << end.err;
    EXPECT_NE(textOf(in("out.pdf")).find("×"), std::string::npos) << "standard output holds no sheet";
    EXPECT_EQ(namesIn(folder), std::vector<std::string>{"out.pdf"});

    end = runProgram(writing("-", true));
    EXPECT_EQ(end.exitCode(), 2) << end.err;

    ASSERT_EQ(::symlink("/proc/self/fd/1", in("stdout").c_str()), 0);
    run = writing(in("stdout"), false);
    run.standardOutput = in("redirected.pdf");
    end = runProgram(run);
    EXPECT_EQ(end.exitCode(), 0) << end.err;
    EXPECT_TRUE(isPdf(in("redirected.pdf")));
    EXPECT_EQ(kindOf(in("stdout")), S_IFLNK);
    EXPECT_FALSE(leftTemporaries(folder));
}

// A replaced file keeps its mode, and its owner where the program may set it (as root).
TEST_F(HostileTarget, ReplacedFileKeepsModeAndOwner)
{
    writeFile(in("w.pdf"), "private");
    ASSERT_EQ(::chmod(in("w.pdf").c_str(), 0600), 0);
    const uid_t owner = isRoot() ? 65534 : ::getuid();
    if (isRoot()) {
        ASSERT_EQ(::chown(in("w.pdf").c_str(), owner, owner), 0);
    }
    const ProgramEnd end = runProgram(writing(in("w.pdf"), false));
    EXPECT_EQ(end.exitCode(), 0) << end.err;
    struct stat info {};
    ASSERT_EQ(::stat(in("w.pdf").c_str(), &info), 0);
    EXPECT_TRUE(isPdf(in("w.pdf")));
    EXPECT_EQ(info.st_mode & 07777, 0600u);
    EXPECT_EQ(info.st_uid, owner);
}

// A replaced file keeps its access list (another user may read it, the group may not write it) and
// its other extended attributes, sheet and answer sheet alike.
TEST_F(HostileTarget, ReplacedFileKeepsAccessListAndAttributes)
{
    // The access list as the kernel stores it: version 2, then (tag, permissions, id) sorted by tag:
    // owner rw, user 65534 r, owning group r, mask r, others nothing; entries without an id have -1.
    constexpr std::uint32_t none = 0xffffffff;
    const std::uint32_t acl[11]{2, 0x01 | 6u << 16, none, 0x02 | 4u << 16, 65534, 0x04 | 4u << 16, none,
                                0x10 | 4u << 16, none, 0x20, none};
    const std::map<std::string, std::string> attributes{
        {"system.posix_acl_access", std::string(reinterpret_cast<const char*>(acl), sizeof acl)},
        {"user.velmora.class", "3-2"}};
    const auto attribute = [](const std::string& path, const std::string& name) {
        char value[256];
        const ssize_t size = ::getxattr(path.c_str(), name.c_str(), value, sizeof value);
        return size < 0 ? std::string("(none)") : std::string(value, static_cast<std::size_t>(size));
    };
    for (const char* name : {"w.pdf", "w-answers.pdf"}) {
        writeFile(in(name), "old");
        ASSERT_EQ(::chmod(in(name).c_str(), 0640), 0);
        for (const auto& [key, value] : attributes)
            if (::setxattr(in(name).c_str(), key.c_str(), value.data(), value.size(), 0) != 0)
                GTEST_SKIP() << "the file system here takes no " << key << ": " << std::strerror(errno);
    }
    const ProgramEnd end = runProgram(writing(in("w.pdf"), true));
    EXPECT_EQ(end.exitCode(), 0) << end.err;
    for (const char* name : {"w.pdf", "w-answers.pdf"}) {
        EXPECT_TRUE(isPdf(in(name))) << name;
        for (const auto& [key, value] : attributes)
            EXPECT_EQ(attribute(in(name), key), value) << name << " lost " << key;
    }
}

// Under `ulimit -f` the write fails and is said; under nohup a hang-up does not end the program.
TEST_F(HostileTarget, FileSizeLimitAndIgnoredHangUp)
{
    writeFile(in("w.pdf"), "old sheet");
    ProgramRun limited = writing(in("w.pdf"), true);
    limited.fileSizeLimit = 4096;
    ProgramEnd end = runProgram(limited);
    EXPECT_EQ(end.exitCode(), 1) << "status " << end.status << ": " << end.err;
    EXPECT_NE(end.err.find("File too large"), std::string::npos) << end.err;
    EXPECT_TRUE(contentOf(in("w.pdf")) == "old sheet") << "the old sheet changed";
    EXPECT_FALSE(leftTemporaries(folder));

    ProgramRun nohup = writing(in("w.pdf"), true);
    nohup.ignoredSignals = {SIGHUP};
    nohup.environment["VELMORA_PAUSE_BEFORE_RENAME"] = "1";
    end = runProgram(nohup, [](pid_t child) {
        int status = 0;
        ::waitpid(child, &status, WUNTRACED);
        ::kill(child, SIGHUP);
        ::kill(child, SIGCONT);
    });
    EXPECT_EQ(end.exitCode(), 0) << "status " << end.status << ": " << end.err;
    EXPECT_TRUE(isPdf(in("w.pdf")) && isPdf(in("w-answers.pdf")));
}

// PDFs are made in memory without /proc; a failure's message names no internal path.
TEST_F(HostileTarget, NoProcNeeded)
{
    if (!isRoot())
        GTEST_SKIP() << "hiding /proc from the program needs root";
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the address sanitizer itself reads /proc";
#endif
    ProgramRun run = writing(in("w.pdf"), true);
    run.withoutProc = true;
    const ProgramEnd end = runProgram(run);
    if (end.exitCode() == 97)
        GTEST_SKIP() << "this machine does not let /proc be hidden";
    EXPECT_EQ(end.exitCode(), 0) << end.err;
    EXPECT_EQ(end.err.find("/proc"), std::string::npos) << end.err;
    EXPECT_TRUE(isPdf(in("w.pdf")) && isPdf(in("w-answers.pdf")));
}

// A name with control characters is shown escaped, in a failure and in a success.
TEST_F(HostileTarget, ControlCharactersInNamesAreEscaped)
{
    const std::string name = "\x1b]0;X\x07\nline.pdf";
    ASSERT_EQ(::mkfifo(in(name).c_str(), 0644), 0);
    ProgramEnd end = runProgram(writing(in(name), false));
    EXPECT_EQ(end.exitCode(), 1) << end.err;
    ProgramRun run = writing(in("ok" + name), false);
    run.standardOutput = in("said");
    const ProgramEnd written = runProgram(run);
    EXPECT_EQ(written.exitCode(), 0) << written.err;
    for (const std::string& said : {end.err, contentOf(in("said"))}) {
        EXPECT_NE(said.find("\\x1b]0;X\\x07\\x0aline.pdf"), std::string::npos) << said;
        EXPECT_EQ(said.find_first_of("\x1b\x07"), std::string::npos) << said;
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    }
}
