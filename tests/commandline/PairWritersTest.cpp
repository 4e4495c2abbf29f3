// SPDX-License-Identifier: MIT
// The sheet and its answer sheet as a pair under faults around the renames: two programs writing
// one pair, a writer killed between its two renames, a file system without hard links, a folder
// whose fsync fails and an old file that cannot be removed. The real program, with system calls
// slowed down or failed by a preloaded library of the test's own.
#include "FileFaultHelpers.h"
#include "ProgramRun.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/mount.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <thread>
#include <vector>

namespace {

class PairWriters : public ::testing::Test {
public:
    void SetUp() override
    {
        ASSERT_TRUE(scratch.isValid());
        folder = scratch.path().toStdString();
    }
    std::string in(const std::string& name) const { return folder + "/" + name; }

    ProgramRun pair(const std::string& seed, const std::string& target) const
    {
        ProgramRun run;
        run.arguments = {"--worksheet", "times-tables", "--answers", "--seed", seed, "--output", target};
        run.environment["LD_PRELOAD"] = FAULT_SHIM;
        return run;
    }

    // The texts of the pair the program writes for this seed, made in a folder of their own.
    std::pair<std::string, std::string> reference(const std::string& seed)
    {
        const std::string base = scratch.path().toStdString() + "/ref" + seed;
        ::mkdir(base.c_str(), 0755);
        EXPECT_EQ(runProgram(pair(seed, base + "/r.pdf")).exitCode(), 0);
        return {textOf(base + "/r.pdf"), textOf(base + "/r-answers.pdf")};
    }

    QTemporaryDir scratch;
    std::string folder;
};

// Waits until a file exists, a few seconds at most.
bool appears(const std::string& path)
{
    for (int i = 0; i < 500; ++i, ::usleep(10000))
        if (::access(path.c_str(), F_OK) == 0)
            return true;
    return false;
}

} // namespace

// The first writer is slow to give the answer sheet its name; the second writes the same pair
// meanwhile. The pair that stands must be one run's sheet and that run's answers.
TEST_F(PairWriters, TwoWritersOfOnePairDoNotInterleave)
{
    const auto five = reference("5"), six = reference("6");
    ASSERT_NE(five.first, six.first);
    const std::string target = in("out/w.pdf");
    ::mkdir(in("out").c_str(), 0755);
    ProgramRun slow = pair("5", target);
    slow.environment["VELMORA_SLOW_RENAME"] = "w-answers.pdf";
    ProgramEnd second;
    const ProgramEnd first = runProgram(slow, [&](pid_t) {
        ASSERT_TRUE(appears(target)) << "the first writer gave the sheet no name";
        second = runProgram(pair("6", target));
    });
    EXPECT_EQ(first.exitCode(), 0) << first.err;
    EXPECT_EQ(second.exitCode(), 0) << second.err;
    const std::pair<std::string, std::string> standing{textOf(target), textOf(in("out/w-answers.pdf"))};
    EXPECT_TRUE(standing == five || standing == six) << "a sheet of one run beside the answers of the other";
    EXPECT_FALSE(leftTemporaries(in("out")));
}

// Killed between its two renames, a writer leaves its temporary files; the next writer of the
// pair removes them.
TEST_F(PairWriters, NextWriterRemovesWhatAKilledWriterLeft)
{
    writeFile(in("w.pdf"), "old sheet");
    writeFile(in("w-answers.pdf"), "old answers");
    ProgramRun slow = pair("5", in("w.pdf"));
    slow.environment["VELMORA_SLOW_RENAME"] = "w-answers.pdf";
    const ProgramEnd killed = runProgram(slow, [&](pid_t child) {
        for (int i = 0; i < 500 && contentOf(in("w.pdf")) == "old sheet"; ++i)
            ::usleep(10000);
        ::kill(child, SIGKILL);
    });
    ASSERT_TRUE(WIFSIGNALED(killed.status)) << killed.err;
    ASSERT_TRUE(leftTemporaries(folder)) << "the writer was killed too late to leave anything";
    const ProgramEnd next = runProgram(pair("6", in("w.pdf")));
    EXPECT_EQ(next.exitCode(), 0) << next.err;
    EXPECT_FALSE(leftTemporaries(folder));
    EXPECT_TRUE(isPdf(in("w.pdf")) && isPdf(in("w-answers.pdf")));
}

// The renames and the steps after them are checked: the answer sheet's rename failing after the
// sheet's, a folder that cannot be flushed to disk and an old file that cannot be removed fail the
// write and leave the old pair as it was. A fault is set to 1 unless its row gives a value.
TEST_F(PairWriters, FailedFolderFsyncOrOldFileRemovalIsAFailure)
{
    for (const std::string fault : {"VELMORA_FAIL_FOLDER_FSYNC", "VELMORA_FAIL_OLD_REMOVAL",
                                    "VELMORA_FAIL_SECOND_RENAME=EIO", "VELMORA_FAIL_SECOND_RENAME=ENOSPC"}) {
        SCOPED_TRACE(fault);
        writeFile(in("w.pdf"), "old sheet");
        writeFile(in("w-answers.pdf"), "old answers");
        ProgramRun run = pair("5", in("w.pdf"));
        const std::size_t equals = fault.find('=');
        run.environment[fault.substr(0, equals)] = equals == std::string::npos ? "1" : fault.substr(equals + 1);
        const ProgramEnd end = runProgram(run);
        EXPECT_EQ(end.exitCode(), 1) << end.err;
        EXPECT_NE(end.err.find("cannot write " + in("w")), std::string::npos) << end.err;
        EXPECT_TRUE(contentOf(in("w.pdf")) == "old sheet" && contentOf(in("w-answers.pdf")) == "old answers")
            << "the old pair was not kept";
        EXPECT_FALSE(leftTemporaries(folder));
    }
}

// Replacing a pair, and putting the first sheet back when the second rename fails, on a tmpfs and
// on a file system without hard links (exFAT through FUSE, or FAT on a loop device).
TEST_F(PairWriters, ReplacingAPairOnEachFileSystem)
{
    if (!isRoot())
        GTEST_SKIP() << "mounting file systems needs root";
    struct FileSystem {
        const char* what;
        const char* folder;
        std::string mount;  // the shell command that mounts it on $1 (an image at $2); empty: tmpfs
    };
    const FileSystem systems[]{
        {"tmpfs", "mnt-tmpfs", ""},
        {"exFAT (FUSE)", "mnt-exfat", "mkfs.exfat \"$2\" >/dev/null && d=$(losetup -f --show \"$2\") && mount.exfat-fuse \"$d\" \"$1\" >/dev/null"},
        {"FAT (loop device)", "mnt-fat", "mkfs.vfat \"$2\" >/dev/null && mount -o loop \"$2\" \"$1\""},
    };
    for (const FileSystem& fs : systems) {
        SCOPED_TRACE(fs.what);
        const std::string mnt = in(fs.folder);
        ::mkdir(mnt.c_str(), 0755);
        const std::string image = mnt + ".img";
        bool mounted = false;
        if (fs.mount.empty()) {
            mounted = ::mount("tmpfs", mnt.c_str(), "tmpfs", 0, "size=4m") == 0;
        } else {
            EXPECT_EQ(::truncate((writeFile(image, ""), image).c_str(), 8 << 20), 0);
            mounted = std::system(("sh -c '" + fs.mount + "' sh '" + mnt + "' '" + image + "'").c_str()) == 0;
        }
        if (!mounted) {
            std::cout << "[ SKIPPED  ] " << fs.what << ": cannot be mounted here (packages exfat-fuse, exfatprogs, dosfstools)\n";
            continue;
        }
        folder = mnt;
        writeFile(in("w.pdf"), "old sheet");
        writeFile(in("w-answers.pdf"), "old answers");
        ProgramEnd end = runProgram(pair("5", in("w.pdf")));
        EXPECT_EQ(end.exitCode(), 0) << end.err;
        EXPECT_TRUE(isPdf(in("w.pdf")) && isPdf(in("w-answers.pdf")));

        writeFile(in("w.pdf"), "old sheet");
        ProgramRun paused = pair("6", in("w.pdf"));
        paused.environment["VELMORA_PAUSE_BEFORE_RENAME"] = "1";
        end = runProgram(paused, [&](pid_t child) {
            int status = 0;
            ::waitpid(child, &status, WUNTRACED);
            ::unlink(in("w-answers.pdf").c_str());
            ::mkdir(in("w-answers.pdf").c_str(), 0755);
            writeFile(in("w-answers.pdf/inside"), "keeps the folder from being replaced");
            ::kill(child, SIGCONT);
        });
        EXPECT_EQ(end.exitCode(), 1) << end.err;
        EXPECT_TRUE(contentOf(in("w.pdf")) == "old sheet") << "the first sheet was not put back";
        EXPECT_FALSE(leftTemporaries(folder));
        folder = scratch.path().toStdString();
        ::umount2(mnt.c_str(), MNT_DETACH);
        if (!fs.mount.empty()) {
            EXPECT_EQ(std::system(("losetup -j '" + image + "' | cut -d: -f1 | xargs -r -n1 losetup -d").c_str()), 0);
        }
    }
}

// A writer killed at any step of replacing a pair, with hard links or without (the old file then
// moved aside): after the next writer of the folder has run, the pair is wholly old or wholly new,
// and nothing of the killed writer is left.
TEST_F(PairWriters, KilledAtEachStepOfAReplaceLeavesAWholePair)
{
    const auto five = reference("5");
    struct Stop {
        const char* hook;
        const char* value;
    };
    std::vector<Stop> stops{{"VELMORA_PAUSE_BEFORE_RENAME", "between"}};
    static const char* const steps[]{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
    for (const char* step : steps)
        stops.push_back({"VELMORA_STOP_AT_STEP", step});
    for (const bool hardLinks : {true, false}) {
        for (const Stop& stop : stops) {
            SCOPED_TRACE(std::string(hardLinks ? "hard links, " : "moved aside, ") + stop.hook + "=" + stop.value);
            QTemporaryDir caseDir(scratch.filePath(QStringLiteral("case")));
            folder = caseDir.path().toStdString();
            writeFile(in("w.pdf"), "old sheet");
            writeFile(in("w-answers.pdf"), "old answers");
            ProgramRun run = pair("5", in("w.pdf"));
            run.environment[stop.hook] = stop.value;
            if (!hardLinks)
                run.environment["VELMORA_NO_HARD_LINKS"] = "1";
            bool stopped = false;
            runProgram(run, [&](pid_t child) {
                siginfo_t info{};
                // Stopped at the step, or ended before reaching it; left to be waited for.
                if (::waitid(P_PID, static_cast<id_t>(child), &info, WSTOPPED | WEXITED | WNOWAIT) == 0 &&
                    info.si_code == CLD_STOPPED) {
                    stopped = true;
                    ::kill(child, SIGKILL);
                }
            });
            // Every step but the last row's, which lies past the replace's end, is reached.
            EXPECT_TRUE(stopped || std::string(stop.value) == "10") << "the writer did not stop at the step";
            ProgramRun next = pair("6", in("z.pdf"));
            next.arguments.erase(std::find(next.arguments.begin(), next.arguments.end(), "--answers"));
            const ProgramEnd end = runProgram(next);
            EXPECT_EQ(end.exitCode(), 0) << end.err;
            const bool old = contentOf(in("w.pdf")) == "old sheet" && contentOf(in("w-answers.pdf")) == "old answers";
            const bool renewed = textOf(in("w.pdf")) == five.first && textOf(in("w-answers.pdf")) == five.second;
            EXPECT_TRUE(old || renewed) << (stopped ? "killed" : "not stopped") << "; the pair is mixed or lost";
            EXPECT_FALSE(leftTemporaries(folder));
        }
    }
}

// A writer slow to lock its new temporary file: a second writer into the same folder, removing
// the temporaries of the dead meanwhile, must not take it for a dead writer's.
TEST_F(PairWriters, TemporaryIsNeverSeenUnlocked)
{
    ProgramRun slow = pair("5", in("a.pdf"));
    slow.environment["VELMORA_SLOW_FILE_LOCK"] = "1";
    ProgramEnd second;
    const ProgramEnd first = runProgram(slow, [&](pid_t) {
        for (int i = 0; i < 500 && !leftTemporaries(folder); ++i)
            ::usleep(5000);
        second = runProgram(pair("6", in("b.pdf")));
    });
    EXPECT_EQ(first.exitCode(), 0) << first.err;
    EXPECT_EQ(second.exitCode(), 0) << second.err;
    EXPECT_TRUE(isPdf(in("a.pdf")) && isPdf(in("b.pdf")));
}

// Two writers whose sheet and answer sheet lie in each other's folders (the answer sheet's name a
// link into the other folder) take the two folders' locks in one order, and neither waits for
// the other in a circle.
TEST_F(PairWriters, CrossedFoldersDoNotDeadlock)
{
    ::mkdir(in("A").c_str(), 0755);
    ::mkdir(in("B").c_str(), 0755);
    ASSERT_EQ(::symlink("../B/a-answers.pdf", in("A/a-answers.pdf").c_str()), 0);
    ASSERT_EQ(::symlink("../A/b-answers.pdf", in("B/b-answers.pdf").c_str()), 0);
    ProgramRun a = pair("5", in("A/a.pdf")), b = pair("6", in("B/b.pdf"));
    for (ProgramRun* run : {&a, &b})
        run->environment["VELMORA_SLOW_FOLDER_LOCK"] = "1";
    ProgramEnd second;
    const ProgramEnd first = runProgram(a, [&](pid_t) { second = runProgram(b); });
    EXPECT_EQ(first.exitCode(), 0) << first.err;
    EXPECT_EQ(second.exitCode(), 0) << second.err;
    EXPECT_LT(std::max(first.seconds, second.seconds), 10.0) << "a writer waited for the other's lock";
    EXPECT_TRUE(isPdf(in("A/a.pdf")) && isPdf(in("B/a-answers.pdf")) && isPdf(in("B/b.pdf")) && isPdf(in("A/b-answers.pdf")));
}
