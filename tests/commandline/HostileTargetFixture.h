// SPDX-License-Identifier: MIT
// Each case of the program's files against a hostile target in a scratch folder of its own.
#pragma once

#include "FileFaultHelpers.h"
#include "ProgramRun.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/xattr.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>

// Builds the paths and arguments a test hands to runProgram; in() follows the current folder, so
// looping tests repoint folder at a fresh directory before building each run.
class HostileTarget : public ::testing::Test {
public:
    void SetUp() override
    {
        // A fatal failure here skips the test body; with an empty folder, in("w.pdf") would name
        // /w.pdf in the root.
        ASSERT_TRUE(scratch.isValid());
        folder = scratch.path().toStdString();
    }
    std::string in(const std::string& name) const { return folder + "/" + name; }

    ProgramRun writing(const std::string& target, bool answers) const
    {
        ProgramRun run;
        run.arguments = {"--worksheet", "times-tables", "--seed", "5", "--output", target};
        if (answers)
            run.arguments.push_back("--answers");
        return run;
    }

    QTemporaryDir scratch;
    std::string folder;
};

// Uses lstat, so a link reports S_IFLNK even when dangling; 0 means the path could not be
// examined, as when nothing is there.
inline mode_t kindOf(const std::string& path)
{
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 ? info.st_mode & S_IFMT : 0;
}
