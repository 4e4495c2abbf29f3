// SPDX-License-Identifier: MIT
// The command line's files when the machine gets in the way: the faces a sheet needs, the stale
// files of dead writers, each fault said by its cause, and a pipe that will not take the sheet at once.
#include "HostileTargetFixture.h"

#include <algorithm>
#include <cstdlib>

// The faces a sheet needs: with none at all, or without the digits' face, the command line says
// which package to install and writes nothing; with all of them it writes the sheet.
TEST_F(HostileTarget, FacesTheSheetNeeds)
{
    struct Fonts {
        const char* what;
        const char* folders;  // <dir> entries of the font configuration
        const char* missing;  // the package the message names; nullptr: the sheet is written
    };
    const Fonts cases[]{
        {"no faces at all", "", "fonts-ipafont-gothic"},
        {"no digit face", "<dir>/usr/share/fonts/opentype/ipafont-gothic</dir><dir>/usr/share/fonts/truetype/dejavu</dir>",
         "fonts-klee"},
        {"every face", "<dir>/usr/share/fonts</dir>", nullptr},
    };
    for (const Fonts& fonts : cases) {
        SCOPED_TRACE(fonts.what);
        const std::string conf = in(std::string(fonts.what) + ".conf");
        writeFile(conf, std::string("<?xml version=\"1.0\"?><fontconfig>") + fonts.folders + "<cachedir>" + in("cache") +
                            "</cachedir></fontconfig>");
        ProgramRun run = writing(in("faces.pdf"), false);
        run.environment["FONTCONFIG_FILE"] = conf;
        const ProgramEnd end = runProgram(run);
        EXPECT_EQ(end.exitCode(), fonts.missing ? 1 : 0) << end.err;
        if (fonts.missing) {
            EXPECT_NE(end.err.find(fonts.missing), std::string::npos) << end.err;
        }
        EXPECT_EQ(isPdf(in("faces.pdf")), !fonts.missing);
        ::unlink(in("faces.pdf").c_str());
    }
}

// The sweep of dead writers' temporary files removes only what a writer of ours made and left
// dead: a name of its exact pattern, of the running user, not locked by a live writer, and never
// the target itself. A user's files that merely begin like ours stay.
TEST_F(HostileTarget, SweepRemovesOnlyDeadWritersOwnFiles)
{
    struct Row {
        const char* what;
        const char* name;   // a file in the output folder, holding "mine"
        uid_t owner;        // 0: the running user
        bool lockedByLiveWriter;
        bool isTarget;      // the run writes this very name, and fails (its folder cannot be flushed)
        bool removed;
    };
    const Row rows[]{
        {"a user's file ending in .old", ".velmora-notes.old", 0, false, false, false},
        {"a user's settings", ".velmora-settings.conf", 0, false, false, false},
        {"the target, named like a temporary, when the write fails", ".velmora-my.pdf", 0, false, true, false},
        {"a temporary of another user", ".velmora-4242-abcdefABCDEF.part", 65534, false, false, false},
        {"a temporary a live writer keeps locked", ".velmora-4242-abcdefABCDEF.part", 0, true, false, false},
        {"a dead writer's temporary", ".velmora-4242-abcdefABCDEF.part", 0, false, false, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        if (row.owner != 0 && !isRoot()) {
            std::cout << "[ SKIPPED  ] " << row.what << ": files of another user need root\n";
            continue;
        }
        QTemporaryDir caseDir(scratch.filePath(QStringLiteral("case")));
        folder = caseDir.path().toStdString();
        writeFile(in(row.name), "mine");
        if (row.owner != 0) {
            ASSERT_EQ(::chown(in(row.name).c_str(), row.owner, row.owner), 0);
        }
        const int held = row.lockedByLiveWriter ? ::open(in(row.name).c_str(), O_RDONLY) : -1;
        if (held >= 0) {
            ASSERT_EQ(::flock(held, LOCK_SH), 0);
        }
        ProgramRun run = writing(in(row.isTarget ? row.name : "w.pdf"), false);
        if (row.isTarget) {
            run.environment["LD_PRELOAD"] = FAULT_SHIM;
            run.environment["VELMORA_FAIL_FOLDER_FSYNC"] = "1";
        }
        const ProgramEnd end = runProgram(run);
        EXPECT_EQ(end.exitCode(), row.isTarget ? 1 : 0) << end.err;
        if (row.removed) {
            EXPECT_EQ(kindOf(in(row.name)), 0u) << "the dead writer's file was left";
        } else {
            EXPECT_EQ(contentOf(in(row.name)), "mine") << "the file was removed or changed";
        }
        if (held >= 0)
            ::close(held);
    }
}

// Each of these faults is said by its cause, and a file whose attributes cannot go with it is
// left as it is; a full pipe that does not block is waited for.
TEST_F(HostileTarget, EachFaultIsSaidByItsCause)
{
    struct Row {
        const char* what;
        std::function<void(HostileTarget&, ProgramRun&)> setUp;
        int exitCode;
        const char* said;  // in the message; nullptr: nothing to check
    };
    const auto failingAttribute = [](const char* name, const char* prefix) {
        return [name, prefix](HostileTarget& t, ProgramRun& run) {
            writeFile(t.in("w.pdf"), "old");
            run.environment["LD_PRELOAD"] = FAULT_SHIM;
            run.environment["VELMORA_FAIL_XATTR"] = prefix;
            // An access list as the kernel stores it (owner rw, user 65534 r, group r, mask r, others
            // nothing), or a word.
            constexpr std::uint32_t none = 0xffffffff;
            const std::uint32_t acl[11]{2, 0x01 | 6u << 16, none, 0x02 | 4u << 16, 65534, 0x04 | 4u << 16, none,
                                        0x10 | 4u << 16, none, 0x20, none};
            const bool isAcl = std::strncmp(name, "system.", 7) == 0;
            if (::setxattr(t.in("w.pdf").c_str(), name, isAcl ? static_cast<const void*>(acl) : "r", isAcl ? sizeof acl : 1, 0) != 0)
                std::cout << "[ SKIPPED  ] " << name << ": " << std::strerror(errno) << "\n";
        };
    };
    const Row rows[]{
        {"standard output closed",
         [](HostileTarget& t, ProgramRun& run) { run = t.writing("-", false), run.standardOutput.clear(); }, 1,
         "standard output is closed"},
        {"standard output a terminal",
         [](HostileTarget& t, ProgramRun& run) {
             const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
             ASSERT_TRUE(master >= 0 && ::grantpt(master) == 0 && ::unlockpt(master) == 0);
             run = t.writing("-", false);
             run.standardOutput = ::ptsname(master);
         },
         1, "standard output is a terminal; redirect it to a file"},
        {"a folder that does not exist", [](HostileTarget& t, ProgramRun& run) { run = t.writing(t.in("nodir/"), false); },
         1, "does not exist"},
        {"a user's attribute that cannot be kept", failingAttribute("user.velmora.class", "user."), 1,
         "its extended attribute user.velmora.class could not be copied"},
        {"an access list that cannot be kept", failingAttribute("system.posix_acl_access", "system.posix_acl_"), 1,
         "its access list could not be copied"},
        {"a write-only drop box",
         [](HostileTarget& t, ProgramRun& run) {
             ::chmod(t.scratch.path().toLocal8Bit().constData(), 0755);
             ::mkdir(t.in("box").c_str(), 0733);
             ::chmod(t.in("box").c_str(), 0733);
             run = t.writing(t.in("box/w.pdf"), false);
             run.user = 65534;
         },
         1, "it must be readable as well as writable"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        if (std::string(row.what) == "a write-only drop box" && !isRoot()) {
            std::cout << "[ SKIPPED  ] " << row.what << ": needs root to run as another user\n";
            continue;
        }
        QTemporaryDir caseDir(scratch.filePath(QStringLiteral("case")));
        ::chmod(caseDir.path().toLocal8Bit().constData(), 0755);
        folder = caseDir.path().toStdString();
        ProgramRun run = writing(in("w.pdf"), false);
        row.setUp(*this, run);
        const ProgramEnd end = runProgram(run);
        EXPECT_EQ(end.exitCode(), row.exitCode) << end.err;
        EXPECT_NE(end.err.find(row.said), std::string::npos) << end.err;
        if (run.environment.count("VELMORA_FAIL_XATTR")) {
            EXPECT_EQ(contentOf(in("w.pdf")), "old") << "the file was replaced without its attributes";
        }
        EXPECT_FALSE(leftTemporaries(folder));
    }
}

// Standard output a pipe that does not block, read slowly: the program waits for it.
TEST_F(HostileTarget, NonBlockingPipeIsWaitedFor)
{
    ASSERT_EQ(::mkfifo(in("pipe").c_str(), 0600), 0);
    const int reader = ::open(in("pipe").c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    ProgramRun run = writing("-", false);
    run.standardOutput = in("pipe");
    run.nonBlockingOutput = true;
    run.arguments.insert(run.arguments.end(), {"--sheets", "50"});  // more than a pipe holds
    std::string pdf;
    const ProgramEnd end = runProgram(run, [&](pid_t) {
        ::usleep(1500000);  // long enough for the pipe to fill
        // Read until the program has closed its end (it has ended), or after a long silence: a
        // slower build on a busy machine may take seconds to draw the sheets that come next.
        const char* scale = std::getenv("VELMORA_TIME_SCALE");
        const int idleLimit = 1000 * std::max(1, scale ? std::atoi(scale) : 1);
        char buffer[4096];
        for (int idle = 0; idle < idleLimit;) {
            const ssize_t n = ::read(reader, buffer, sizeof buffer);
            if (n > 0) {
                pdf.append(buffer, static_cast<std::size_t>(n));
                idle = 0;
            } else if (n == 0 && !pdf.empty()) {
                break;
            } else {
                ++idle;
                ::usleep(10000);
            }
        }
    });
    ::close(reader);
    EXPECT_EQ(end.exitCode(), 0) << end.err;
    EXPECT_GT(pdf.size(), 65536u);
    EXPECT_EQ(pdf.rfind("%PDF-", 0), 0u);
}
