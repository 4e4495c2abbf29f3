// SPDX-License-Identifier: MIT
#pragma once

#include <sys/types.h>

#include <string>
#include <utility>
#include <vector>

// A pair of sheets takes its new files by several renames; a writer killed between them would
// leave the new sheet beside the old answer sheet. So before the first rename the writer leaves a
// small journal in the first sheet's folder: for each file its folder, its name, the temporary
// file that becomes it and the name its old file is kept under meanwhile, and whether every name
// is given yet. A writer that dies leaves the journal behind; the next writer of that folder
// finds it and puts the pair back as it was (not every name given) or removes the old files
// (every name given), before it does anything else. An old file is removed only once its pair is
// whole again.

struct ReplacedFile {
    std::string folderPath;  // absolute, for a later run
    int folder = -1;         // open while this run writes
    std::string name;        // the file's name in its folder
    std::string temporary;   // the new content, until it takes the name
    std::string kept;        // the old file's second name while the names change; empty: no old file
};

class ReplaceJournal {
public:
    ReplaceJournal() = default;
    ReplaceJournal(const ReplaceJournal&) = delete;
    ReplaceJournal& operator=(const ReplaceJournal&) = delete;
    ~ReplaceJournal();

    // Writes the journal into `folder` and flushes it to disk, before any name changes. False
    // with errno set when it cannot.
    bool begin(int folder, const std::vector<ReplacedFile>& files);
    // Says in the journal, on disk, whether every file has its new name.
    bool markReplaced(bool replaced);
    // Removes the journal: the replace is over, done or undone.
    void end();

private:
    int folder_ = -1;
    int fd_ = -1;
    std::string name_;
};

// Puts the old files back under their names and removes the new ones and the temporaries.
void rollBack(const std::vector<ReplacedFile>& files);
// Removes the old files kept aside and any temporary left: the new pair is whole.
void finishReplace(const std::vector<ReplacedFile>& files);

// Completes or undoes every replace whose writer died, journalled in `folder`, which the caller has
// locked. A replace that also touches a folder neither in `locked` (device, inode) nor free to lock
// at once is left for a later run.
void recoverInterruptedReplaces(int folder, const std::vector<std::pair<dev_t, ino_t>>& locked);
