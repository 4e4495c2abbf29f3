// SPDX-License-Identifier: MIT
#pragma once

#include "worksheets/SheetJob.h"

#include <QString>

#include <optional>
#include <string>
#include <vector>

// What the command line asks for, once it has been read and found sound.
struct WorksheetRequest {
    SheetChoice choice;
    std::optional<std::string> output;       // nothing: print
    QString printer;                         // empty: the default printer
    std::optional<std::string> names;        // the class list's file
    std::optional<std::string> child;        // the child of a sheet of a child's にがて
    std::optional<std::string> classFolder;  // the folder of a class's にがてプリント
};

// A child's record written out for the teacher: whose, and the file ("-": standard output).
struct RecordExport {
    std::string child;
    std::string output;
};

// The arguments read: help or version asked for, a request, or a usage error's message (English,
// said in the user's language where it is shown).
struct ParsedArguments {
    bool help = false;
    bool version = false;
    WorksheetRequest request;
    std::optional<RecordExport> recordExport;  // asked for instead of a worksheet
    std::string error;
};

// Reads the arguments (arguments[0] is the program's name) and checks that they go together.
ParsedArguments parseArguments(const std::vector<std::string>& arguments);
