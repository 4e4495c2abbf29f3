// SPDX-License-Identifier: MIT
#include "records/ClassFolder.h"

#include "records/PupilFile.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>

namespace {

namespace fs = std::filesystem;

// Reads real folders made on disk for each test and checks which files become pupils and which are
// passed over with a reason. SetUp makes an empty temporary folder, a test fills it through write
// and pupil or with links and special files, and readClassFolder then walks it. TearDown removes
// it all again. listing is taken before and after a read to show that the read changed nothing.
class ClassFolderRead : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp writes the real name over the six X's, so this must be an array of its own and
        // not a pointer to a literal.
        char name[] = "/tmp/velmora-class-XXXXXX";
        ASSERT_NE(::mkdtemp(name), nullptr);
        folder_ = name;
    }
    void TearDown() override
    {
        // With an error code remove_all reports a failure instead of throwing, so the clean-up
        // cannot end the test run with an exception.
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }
    void write(const std::string& relative, const std::string& text)
    {
        // ofstream makes no folders, so the parents of a path such as a/b/c/d/deep.csv must exist
        // first.
        fs::create_directories((folder_ / relative).parent_path());
        std::ofstream(folder_ / relative, std::ios::binary) << text;
    }
    // Her nine answers of the 段, a minute apart, `hours` after a morning's start.
    static std::string pupil(const std::string& name, std::int32_t table, std::int32_t hours = 0)
    {
        // The moments tell the answers apart: with hours = 3 the same pupil's second file starts
        // 10,800,000 ms later, so none of its answers coincide with the first file's.
        std::vector<RecordedAnswer> answers;
        for (std::int32_t m = 1; m <= 9; ++m)
            answers.push_back({1797294605000 + hours * 3600000LL + m * 60000, table, m, "product", "rising", true, "", 1500, 0, "", false});
        return pupilRecordFile(name, answers, {});
    }
    // Every path under the folder with its kind, size and time of change.
    std::map<std::string, std::string> listing() const
    {
        std::map<std::string, std::string> seen;
        // The iterator does not enter linked folders by default, so the link back to the class
        // folder cannot make this walk endless.
        for (auto i = fs::recursive_directory_iterator(folder_); i != fs::recursive_directory_iterator(); ++i) {
            // lstat describes a link itself and not its target, so the link that points to itself
            // gets an entry too. The time of last access is not kept, as reading a file may change
            // it.
            struct stat about {};
            ::lstat(i->path().c_str(), &about);
            seen[i->path().string()] = std::to_string(about.st_mode) + " " + std::to_string(about.st_size) + " " +
                                       std::to_string(about.st_mtim.tv_sec) + "." + std::to_string(about.st_mtim.tv_nsec);
        }
        return seen;
    }
    fs::path folder_;
};

}  // namespace

// What a teacher's folder may hold besides her pupils' files: each is passed over with its line,
// nothing waits, nothing is written.
TEST_F(ClassFolderRead, PupilsAreReadAndEverythingElseIsPassedOverWithItsLine)
{
    write("2年1組/あおい.csv", pupil("あおい", 2));
    write("2年1組/sub/いつき.CSV", pupil("いつき", 3));
    write("2年1組/あおい-2.csv", pupil("あおい", 4, 3));  // the afternoon, at another machine
    write("note.txt", "hello");
    write("a/b/c/d/deep.csv", pupil("ふかい", 5));
    // Opening a pipe to read waits until someone writes to it, so a reader that opened this one
    // would hang the test.
    ASSERT_EQ(::mkfifo((folder_ / "pipe.csv").c_str(), 0600), 0);
    fs::create_symlink("loop.csv", folder_ / "loop.csv");
    fs::create_directory_symlink(folder_, folder_ / "2年1組/back");
    fs::create_symlink(folder_ / "2年1組/あおい.csv", folder_ / "link.csv");
    {
        // The inner block closes the stream, so the empty file exists before it is resized.
        std::ofstream huge(folder_ / "huge.csv");
    }
    fs::resize_file(folder_ / "huge.csv", 2LL * 1024 * 1024 * 1024);  // sparse: takes no room
    const auto before = listing();

    std::vector<std::pair<std::int32_t, std::int32_t>> progress;
    const ClassFolder read = readClassFolder(folder_.string(), asWritten, [&](std::int32_t done, std::int32_t total) { progress.emplace_back(done, total); });
    EXPECT_TRUE(read.error.empty());
    EXPECT_FALSE(read.cancelled);
    ASSERT_EQ(read.pupils.size(), 2u);
    EXPECT_EQ(read.pupils[0].name, "あおい");
    EXPECT_EQ(read.pupils[0].files.size(), 3u) << "her two files, and the link to one of them, whose answers count once";
    // Nine answers of the 2の段 and nine of the 4の段; the link repeats the first nine and adds none.
    EXPECT_EQ(read.pupils[0].answers, 18);
    EXPECT_EQ(read.pupils[1].name, "いつき");
    std::map<std::string, std::string> skipped;
    // The temporary folder has a new name in each run, so the paths are compared relative to it.
    for (const SkippedFile& s : read.skipped)
        skipped[fs::path(s.file).lexically_relative(folder_).string()] = s.reason;
    EXPECT_EQ(skipped, (std::map<std::string, std::string>{
                           {"2年1組/back", "a link to a folder is not followed"},
                           {"a/b/c/d", "a folder too deep in the class folder"},
                           {"huge.csv", "this file is larger than a pupil's record can be (64 MiB)"},
                           {"loop.csv", "a link that leads nowhere or round in a loop"},
                           {"note.txt", "this is not a pupil's record (not a .csv file)"},
                           {"pipe.csv", "this is not a regular file"},
                       }));
    ASSERT_FALSE(progress.empty());
    // loop.csv and deep.csv are not among the six: the one leads nowhere, the other lies in a
    // folder that was not entered.
    EXPECT_EQ(progress.back(), std::make_pair(6, 6)) << "every .csv the walk found: the three pupils' files, the link, the big file and the pipe";
    EXPECT_EQ(listing(), before) << "nothing is written in the pupils' folder";

    // The flag is set before the read begins, so the result must be marked cancelled and hold no
    // pupil, not a part of the class.
    const std::atomic<bool> cancel{true};
    const ClassFolder stopped = readClassFolder(folder_.string(), asWritten, {}, &cancel);
    EXPECT_TRUE(stopped.cancelled);
    EXPECT_TRUE(stopped.pupils.empty());

    EXPECT_EQ(readClassFolder((folder_ / "none").string()).error, "this folder does not exist");
    EXPECT_EQ(readClassFolder((folder_ / "note.txt").string()).error, "this is not a folder");
}

// A folder of 10,000 files that are no records, and a pupil's file among them: each is named once,
// and the pupil is read.
TEST_F(ClassFolderRead, AFolderOfTenThousandFilesIsReadThrough)
{
    for (int n = 0; n < 10000; ++n)
        std::ofstream(folder_ / ("f" + std::to_string(n) + ".csv")) << "id,score\r\n";
    write("あおい.csv", pupil("あおい", 2));
    const ClassFolder read = readClassFolder(folder_.string());
    ASSERT_EQ(read.pupils.size(), 1u);
    EXPECT_EQ(read.skipped.size(), 10000u);
    // These files have the right ending, unlike note.txt above, so it is their contents that are
    // refused, with another reason.
    EXPECT_EQ(read.skipped.front().reason, "this is not a pupil's record");
}
