// SPDX-License-Identifier: MIT
// The worksheet window after a save, sent a hang-up: one that was ignored when the program
// started (nohup) stays ignored and the window runs on; one that was not ends it, as it would
// have before the save. The window is the probe's, saving without its dialogs.
#include "ProgramRun.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <thread>

namespace {

std::string contentOf(const std::string& path)
{
    std::stringstream content;
    content << std::ifstream(path).rdbuf();
    return content.str();
}

struct HangUpCase {
    const char* what;
    bool ignoredAtStart;
};

std::ostream& operator<<(std::ostream& out, const HangUpCase& c) { return out << c.what; }

class SavedWindowHangUp : public ::testing::TestWithParam<HangUpCase> {};

} // namespace

TEST_P(SavedWindowHangUp, EndsTheWindowOnlyWhenNotIgnoredAtStart)
{
    const HangUpCase& c = GetParam();
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const std::string said = scratch.filePath("said").toStdString();
    ProgramRun run;
    run.arguments = {"save", scratch.filePath("sheet.pdf").toStdString(), "3"};
    run.standardOutput = said;
    if (c.ignoredAtStart)
        run.ignoredSignals = {SIGHUP};
    bool hungUp = false;
    const ProgramEnd end = runProgram(run, [&](pid_t child) {
        for (int i = 0; i < 600 && contentOf(said).find("saved") == std::string::npos; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        hungUp = contentOf(said).find("saved") != std::string::npos && ::kill(child, SIGHUP) == 0;
    });
    ASSERT_TRUE(hungUp) << "the window did not save: " << end.err;
    if (c.ignoredAtStart) {
        EXPECT_EQ(end.exitCode(), 0) << "status " << end.status << ": " << end.err;
        EXPECT_NE(contentOf(said).find("still running"), std::string::npos) << contentOf(said);
    } else {
        EXPECT_TRUE(WIFSIGNALED(end.status) && WTERMSIG(end.status) == SIGHUP) << "status " << end.status;
    }
    EXPECT_EQ(contentOf(scratch.filePath("sheet.pdf").toStdString()).rfind("%PDF-", 0), 0u);
}

INSTANTIATE_TEST_SUITE_P(Rows, SavedWindowHangUp, ::testing::Values(
    HangUpCase{"IgnoredUnderNohupStaysIgnored", true},
    HangUpCase{"NotIgnoredEndsTheWindow", false}),
    [](const ::testing::TestParamInfo<HangUpCase>& info) { return std::string(info.param.what); });
