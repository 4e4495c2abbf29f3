// SPDX-License-Identifier: MIT
#pragma once

#include "records/Answers.h"
#include "records/ClassRecord.h"
#include "records/Kentei.h"
#include "worksheets/SheetSteps.h"

#include <QString>

#include <optional>
#include <string>
#include <utility>
#include <vector>

// Every child of the record at path, in the record's order of names, each with the facts a sheet
// of the child's にがて takes (see ChildFacts). The record is only read where there is one: where
// there is no file yet, or an empty one, nothing is created; a file that is no SQLite database is
// left as it is. False, with why set (one line in the language installed, in English where none
// is, as the command line speaks then), when there is no record to read.
bool readChildren(const QString& path, std::vector<ChildFacts>& children, std::string& why);

// The facts of a child with this many answers, from each fact's latest answers (oldest first), as
// readChildren gives them.
ChildFacts childFactsOf(const std::string& name, std::int64_t answers, const std::vector<RecordedAnswer>& latest);

// The child of that name among the children as the record looks a name up (see
// RecordStore::nameAmong: がく typed with か and a combining ゛ finds がく), or null.
const ChildFacts* childNamed(const std::vector<ChildFacts>& children, const std::string& name);

// One child's whole record, as the teacher's file of it holds it (PupilFile.h): her name as the
// record keeps it, every answer (oldest first) and her けんてい stamps.
struct ChildRecordCopy {
    std::string name;
    std::vector<RecordedAnswer> answers;
    std::vector<KenteiStamp> stamps;
};

// Reads the named child's record at path, only where there is one, as readChildren does, the name
// looked up as childNamed looks it up. False, with why set, when there is no record to read; true
// with `copy` empty and `names` the record's names when the record holds no such child.
bool readChildRecord(const QString& path, const std::string& name, std::optional<ChildRecordCopy>& copy,
                     std::vector<std::string>& names, std::string& why);

// A class's にがてプリント: the pupils read from a class's folder who get a sheet, in the order of
// the class list (its names found as childNamed finds them) where it holds names, else by name.
struct ClassChildren {
    std::vector<ChildFacts> children;      // a sheet each, in order
    std::vector<std::string> notInFolder;  // the class list's names no pupil of the folder has
    // The pupils whose record makes no sheet, in the same order, and why (whyNoSheetOf).
    std::vector<std::pair<std::string, const char*>> withoutSheet;
};
ClassChildren classChildrenOf(const std::vector<PupilSummary>& pupils, const std::vector<std::string>& classList);
