// SPDX-License-Identifier: MIT
#pragma once

#include "records/Answers.h"
#include "worksheets/SheetSteps.h"

#include <QString>

#include <string>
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
